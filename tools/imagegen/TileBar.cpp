/*
 * Draws the tile bar's pictures through PictureWriter: one background strip and, for each of the
 * twelve tiles in kTiles, a normal, hover and selected version. writeTileBar hands the writer a
 * name, a size and a paint callback per picture. A tile's callback runs paintTile, which lays down
 * the state's card first and then the icon and label in colours chosen by lookFor. All tile
 * pictures share one size and the card rectangle kCard, so a card never reaches the tile's outer
 * columns.
 */
#include "TileBar.h"

#include "Icons.h"
#include "Label.h"
#include "PictureWriter.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// Every tile picture is kTileWidth by kBarHeight; the background shares the height but is only
// kBackgroundWidth columns wide.
constexpr int kTileWidth = 67;
constexpr int kBarHeight = 75;
constexpr int kBackgroundWidth = 64; // stretched sideways, so only the vertical profile matters

enum class State { Normal, Hover, Selected };

// The label is a UTF-16 literal, turned into a QString with QString::fromUtf16 only when the tile
// is painted.
struct Tile {
    Icon icon;
    const char16_t* label;
};

// The array index becomes the number in the picture name, so reordering entries renames the
// pictures.
constexpr std::array<Tile, 12> kTiles{{
    {Icon::Pencil, u"练习模式"},
    {Icon::Exam, u"考试模式"},
    {Icon::Search, u"试题查找"},
    {Icon::Star, u"收藏夹"},
    {Icon::History, u"温故知新"},
    {Icon::Backup, u"数据备份"},
    {Icon::Restore, u"数据还原"},
    {Icon::UserSettings, u"用户设置"},
    {Icon::Courseware, u"课件文档"},
    {Icon::Lightbulb, u"学习技巧"},
    {Icon::Banks, u"题库管理"},
    {Icon::Calendar, u"今日练习"},
}};

// Paints in four layers: the barTop-to-barBottom body, a white sheen fading to nothing by 55% of
// the height (41.25 of 75 px), a light one-pixel line on row 0 and a dark one on row 74.
void paintBackground(QPainter& p) {
    const QRectF bar(0, 0, kBackgroundWidth, kBarHeight);
    QLinearGradient body(0, 0, 0, kBarHeight);
    body.setColorAt(0, theme::barTop);
    body.setColorAt(1, theme::barBottom);
    p.fillRect(bar, body);
    // A soft sheen over the upper half gives the bar some depth.
    QLinearGradient sheen(0, 0, 0, kBarHeight * 0.55);
    sheen.setColorAt(0, theme::withAlpha(Qt::white, 0.10));
    sheen.setColorAt(1, theme::withAlpha(Qt::white, 0));
    p.fillRect(bar, sheen);
    p.fillRect(QRectF(0, 0, kBackgroundWidth, 1), theme::withAlpha(Qt::white, 0.22));
    p.fillRect(QRectF(0, kBarHeight - 1, kBackgroundWidth, 1), theme::withAlpha(theme::deep, 0.9));
}

// Cards stay clear of the tile's outer columns, which neighbouring tiles share.
const QRectF kCard(3.5, 4.5, kTileWidth - 7, kBarHeight - 9);

// The hover card is translucent white (24% at the top, 8% at the bottom) with a 32% white outline,
// so the bar's gradient shows through it.
void paintHoverCard(QPainter& p) {
    QPainterPath card;
    card.addRoundedRect(kCard, 7, 7);
    QLinearGradient fill(0, kCard.top(), 0, kCard.bottom());
    fill.setColorAt(0, theme::withAlpha(Qt::white, 0.24));
    fill.setColorAt(1, theme::withAlpha(Qt::white, 0.08));
    p.fillPath(card, fill);
    p.strokePath(card, QPen(theme::withAlpha(Qt::white, 0.32), 1));
}

void paintSelectedCard(QPainter& p) {
    // A few widening translucent outlines make a cheap soft shadow.
    for (int i = 1; i <= 3; ++i) {
        QPainterPath halo;
        // Step i widens the card by 0.7 px a side, 0.4 px upward and 1.0 px downward; at i = 3
        // that is 2.1, 1.2 and 3 px, so the shadow falls mostly below. The three 16% layers stack,
        // darkening toward the card's edge.
        halo.addRoundedRect(kCard.adjusted(-i * 0.7, -i * 0.4, i * 0.7, i * 1.0), 7 + i, 7 + i);
        p.fillPath(halo, theme::withAlpha(theme::deep, 0.16));
    }
    QPainterPath card;
    card.addRoundedRect(kCard, 7, 7);
    QLinearGradient fill(0, kCard.top(), 0, kCard.bottom());
    fill.setColorAt(0, theme::paper);
    fill.setColorAt(1, theme::frost);
    p.fillPath(card, fill);
    p.strokePath(card, QPen(theme::withAlpha(Qt::white, 0.9), 1));

    QPainterPath underline;
    // kCard ends at y 70.5, so the 28 x 3 bar runs from y 65.5 to 68.5; it is centred on x 33.5,
    // from 19.5 to 47.5.
    underline.addRoundedRect(QRectF(kTileWidth / 2.0 - 14, kCard.bottom() - 5, 28, 3), 1.5, 1.5);
    // The gradient spans the whole tile width, so the underline shows only the middle of the
    // accent-to-accentDeep ramp.
    QLinearGradient warm(0, 0, kTileWidth, 0);
    warm.setColorAt(0, theme::accent);
    warm.setColorAt(1, theme::accentDeep);
    p.fillPath(underline, warm);
}

// Colours of a tile's icon and label: light on the bar, dark on the card.
struct Look {
    IconStyle icon;
    QColor text;
    QColor shadow;
    bool bold = false;
};

// Hover gives white icon and text with a dark shadow; Selected gives dark colours, no shadow
// (transparent) and bold text on the light card. Normal leaves the switch so that every path
// reaches a return.
Look lookFor(State state) {
    const QColor shadow = theme::withAlpha(theme::deep, 0.55);
    switch (state) {
    case State::Hover:
        return {{Qt::white, theme::accent, 1.8}, Qt::white, shadow};
    case State::Selected:
        return {{theme::teal, theme::accentDeep, 1.8}, theme::ink, Qt::transparent, true};
    case State::Normal:
        break;
    }
    return {{theme::tealPale, theme::accentPale, 1.8}, theme::tealPale, shadow};
}

// The card is painted before the icon and label so they sit on top of it. The 27 px icon at x 20
// is centred on x 33.5, the tile's middle; the label row spans y 47 to 61 across the full width.
void paintTile(QPainter& p, const Tile& tile, State state) {
    if (state == State::Hover)
        paintHoverCard(p);
    if (state == State::Selected)
        paintSelectedCard(p);

    const Look look = lookFor(state);
    drawIcon(p, tile.icon, QRectF(20, 10, 27, 27), look.icon);
    const LabelStyle label{theme::uiFont(12, look.bold), look.text, look.shadow};
    drawLabel(p, QString::fromUtf16(tile.label), QRectF(0, 47, kTileWidth, 14), true, label);
}

// The empty string is reached only for a value outside the three enumerators.
QString stateName(State state) {
    switch (state) {
    case State::Normal:
        return QStringLiteral("normal");
    case State::Hover:
        return QStringLiteral("hover");
    case State::Selected:
        return QStringLiteral("selected");
    }
    return {};
}

} // namespace

// Writes 1 background and 12 x 3 = 36 tile pictures; tile 3 in the hover state, for instance,
// becomes "tile-3-hover".
void writeTileBar(PictureWriter& out) {
    out.write(QStringLiteral("tilebar-background"), QSize(kBackgroundWidth, kBarHeight),
              paintBackground);
    for (int n = 0; n < int(kTiles.size()); ++n) {
        for (State state : {State::Normal, State::Hover, State::Selected}) {
            const QString name = QStringLiteral("tile-%1-%2").arg(n).arg(stateName(state));
            out.write(name, QSize(kTileWidth, kBarHeight),
                      [&](QPainter& p) { paintTile(p, kTiles[n], state); });
        }
    }
}
