/*
 * Builds the toolbar band that sits above the browser, with the answer-sheet buttons in four
 * groups and a hidden 练习设置 button, all in a wrapping TFlowLayout. Each ToolbarGroup is a
 * zero-margin, zero-spacing row widget. It adds itself to the band's layout when it is
 * constructed, so the groups appear in the order they are built. Buttons are then appended to the
 * group's row. The ToolbarGroup objects are only helpers on the stack: the widgets they create are
 * owned by their Qt parents and outlive them.
 */
#include "AnswerToolbar.h"

#include "FlowLayout.h"
#include "PictureButton.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// One toolbar of the band: buttons of one size, side by side, kept together
// when the band wraps.
class ToolbarGroup {
public:
    // Every group gives its buttons a height of 29 and a picture height of 23, with the picture 7
    // pixels narrower than the button (52/45, 89/82, 111/104).
    ToolbarGroup(QWidget* band, int buttonWidth, int pictureWidth)
        : group_(new QWidget(band))
        , layout_(new QHBoxLayout(group_))
        , buttonSize_(buttonWidth, 29)
        , pictureSize_(pictureWidth, 23) {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        // Needs the band's layout to exist already, which is why the constructor creates the
        // TFlowLayout before the first group.
        band->layout()->addWidget(group_);
    }

    TPictureButton* Add(const QString& picture) {
        // Parented to the group widget, so the button is deleted with it.
        auto* button = new TPictureButton(buttonSize_, pictureSize_, group_);
        button->SetPicture(picture);
        layout_->addWidget(button);
        return button;
    }

private:
    QWidget* group_;
    QHBoxLayout* layout_;
    QSize buttonSize_;
    QSize pictureSize_;
};

} // namespace

TAnswerToolbar::TAnswerToolbar(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CoolBar1"));
    // One row of 40 pixels; on a narrow window the toolbars wrap onto more rows.
    auto* layout = new TFlowLayout(this, 14, 2);
    layout->setContentsMargins(6, 5, 6, 6);

    ToolbarGroup toolBar1(this, 52, 45);
    ToolButton2 = toolBar1.Add(QStringLiteral("tb-zoomin"));
    ToolButton3 = toolBar1.Add(QStringLiteral("tb-zoomout"));

    ToolbarGroup toolBar4(this, 89, 82);
    ToolButton9 = toolBar4.Add(QStringLiteral("tb-fullscreen"));
    ToolButton8 = toolBar4.Add(QStringLiteral("tb-grade"));
    ToolButton5 = toolBar4.Add(QStringLiteral("tb-again"));

    ToolbarGroup toolBar3(this, 111, 104);
    ToolButton1 = toolBar3.Add(QStringLiteral("tb-showanswers"));

    ToolbarGroup toolBar2(this, 89, 82);
    ToolButton4 = toolBar2.Add(QStringLiteral("tb-appearance"));
    ToolButton6 = toolBar2.Add(QStringLiteral("tb-filter"));
    ToolButton7 = toolBar2.Add(QStringLiteral("tb-print"));
    ToolButton10 = toolBar2.Add(QStringLiteral("tb-pdf"));

    // Created last, so it follows the four groups in the band.
    PracticeSettings = new QPushButton(QStringLiteral("练习设置"), this);
    PracticeSettings->setObjectName(QStringLiteral("PracticeSettings"));
    PracticeSettings->setFixedHeight(29);
    PracticeSettings->setToolTip(QStringLiteral("期望记忆率、每日新题数、每日复习上限和考试日期"));
    PracticeSettings->hide();
    layout->addWidget(PracticeSettings);
}
