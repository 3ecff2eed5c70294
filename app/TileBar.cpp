/*
 * Builds the bar of picture tiles, keeps a record of which of its three pictures each tile shows,
 * and lays a count badge over a tile's corner when asked. Each TTileImage reports mouse moves,
 * leaves and clicks to the Act handlers. Those handlers share the TileHot, TileClicked and
 * SelectedTile fields to decide whether a tile shows its normal, hover or selected picture.
 */
#include "TileBar.h"

#include "Pictures.h"
#include "TileImage.h"

#include <QLabel>
#include <algorithm>

TTileBar::TTileBar(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(TileHeight);
    const QSize size(TileWidth, TileHeight);
    const char* const states[] = {"normal", "hover", "selected"};
    // pictures_ is filled as [state][tile] from files named by tile index and state, for example
    // tile-3-hover.png for tile 3's hover picture.
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < TileCount; ++i)
            pictures_[s][i] = LoadPicture(
                QStringLiteral("tile-%1-%2.png").arg(i).arg(QLatin1String(states[s])), size);

    image3_ = new QLabel(this);
    image3_->setScaledContents(true);
    image3_->setPixmap(
        LoadPicture(QStringLiteral("tilebar-background.png"), QSize(64, TileHeight)));

    // Tiles overlap by one pixel: lefts 0, 66, 132, ... 726.
    int x = 0;
    for (int i = 0; i < TileCount; ++i) {
        auto* tile = new TTileImage(i, this);
        tile->setGeometry(x, 0, TileWidth, TileHeight);
        tile->setPixmap(pictures_[Normal][i]);
        connect(tile, &TTileImage::mouseMoved, this, &TTileBar::ActMouseMoveExecute);
        connect(tile, &TTileImage::mouseLeft, this, &TTileBar::ActMouseLeaveExecute);
        connect(tile, &TTileImage::clicked, this, &TTileBar::ActClickExecute);
        tiles_.push_back(tile);
        badges_.push_back(nullptr);
        shown_.push_back(Normal);
        x += tile->width() - 1;
    }
    // Tile 0 starts out selected, matching SelectedTile's starting value of 0.
    showPicture(tiles_[0], Selected);
}

void TTileBar::resizeEvent(QResizeEvent* event) {
    // The background label has scaled contents, so it is stretched over the whole bar again on
    // each resize.
    image3_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TTileBar::ShowCount(int index, int count) {
    // A badge is made on the first call for its tile; the reference into badges_ keeps it for
    // later calls.
    QLabel*& badge = badges_[size_t(index)];
    if (!badge) {
        badge = new QLabel(this);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background:#d93025;color:white;border-radius:8px;"
                                            "font-size:11px;font-weight:bold;padding:0 4px;"));
        // Clicks go through to the tile below.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Zero or a negative count hides the badge and clears its text, so CountOf returns an empty
    // string.
    if (count <= 0) {
        badge->hide();
        badge->clear();
        return;
    }
    badge->setText(count > 999 ? QStringLiteral("999+") : QString::number(count));
    badge->adjustSize();
    // The badge is at least 16 wide and sits 3 pixels in from the tile's right edge. For tile 2
    // (left 132, right() 198) with width 16, its left is 198 - 16 - 3 = 179.
    const int width = std::max(16, badge->width());
    const QRect tile = tiles_[size_t(index)]->geometry();
    badge->setGeometry(tile.right() - width - 3, 3, width, 16);
    badge->show();
    badge->raise();
}

QString TTileBar::CountOf(int index) const {
    const QLabel* badge = badges_[size_t(index)];
    return badge && !badge->isHidden() ? badge->text() : QString();
}

int TTileBar::PictureOf(int index) const {
    return shown_[size_t(index)];
}

void TTileBar::showPicture(TTileImage* tile, Picture picture) {
    shown_[size_t(tile->Tag)] = picture;
    tile->setPixmap(pictures_[picture][tile->Tag]);
    tile->repaint();
}

void TTileBar::ActMouseMoveExecute(TTileImage* sender) {
    // TileHot makes later moves within the same tile skip the repaint. TileClicked keeps the hover
    // picture off a tile that has just been clicked until the mouse leaves it.
    if (TileHot || TileClicked)
        return;
    showPicture(sender, Hover);
    TileHot = true;
}

void TTileBar::ActMouseLeaveExecute(TTileImage* sender) {
    // The resting picture is put back only if hover had been shown; both flags are then reset for
    // the next tile entered.
    if (TileHot && !TileClicked)
        showPicture(sender, sender->Tag == SelectedTile ? Selected : Normal);
    TileHot = false;
    TileClicked = false;
}

void TTileBar::ActClickExecute(TTileImage* sender) {
    // Clicking the tile that is already selected changes no pictures but still asks for its
    // command.
    if (sender->Tag != SelectedTile) {
        showPicture(tiles_[size_t(SelectedTile)], Normal);
        showPicture(sender, Selected);
        SelectedTile = sender->Tag;
        TileClicked = true;
    }
    if (sender->Tag >= 0 && sender->Tag < TileCount)
        emit commandRequested(sender->Tag);
}
