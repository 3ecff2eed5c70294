#include "AnswerToolbar.h"

#include "PictureButton.h"

#include <QHBoxLayout>

namespace {

// One toolbar of the band: buttons of one size, side by side.
class ToolbarGroup {
public:
    ToolbarGroup(QWidget* band, QHBoxLayout* layout, int buttonWidth, int pictureWidth)
        : band_(band)
        , layout_(new QHBoxLayout)
        , buttonSize_(buttonWidth, 29)
        , pictureSize_(pictureWidth, 23) {
        layout_->setSpacing(0);
        layout->addLayout(layout_);
    }

    TPictureButton* Add(const QString& picture) {
        auto* button = new TPictureButton(buttonSize_, pictureSize_, band_);
        button->SetPicture(picture);
        layout_->addWidget(button);
        return button;
    }

private:
    QWidget* band_;
    QHBoxLayout* layout_;
    QSize buttonSize_;
    QSize pictureSize_;
};

} // namespace

TAnswerToolbar::TAnswerToolbar(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(40);
    setObjectName(QStringLiteral("CoolBar1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(14);

    ToolbarGroup toolBar1(this, layout, 52, 45);
    ToolButton2 = toolBar1.Add(QStringLiteral("tb-zoomin"));
    ToolButton3 = toolBar1.Add(QStringLiteral("tb-zoomout"));

    ToolbarGroup toolBar4(this, layout, 89, 82);
    ToolButton9 = toolBar4.Add(QStringLiteral("tb-fullscreen"));
    ToolButton8 = toolBar4.Add(QStringLiteral("tb-grade"));
    ToolButton5 = toolBar4.Add(QStringLiteral("tb-again"));

    ToolbarGroup toolBar3(this, layout, 111, 104);
    ToolButton1 = toolBar3.Add(QStringLiteral("tb-showanswers"));

    ToolbarGroup toolBar2(this, layout, 89, 82);
    ToolButton4 = toolBar2.Add(QStringLiteral("tb-appearance"));
    ToolButton6 = toolBar2.Add(QStringLiteral("tb-filter"));
    ToolButton7 = toolBar2.Add(QStringLiteral("tb-print"));
    layout->addStretch(1);
}
