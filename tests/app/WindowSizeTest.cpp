// The main window on a small screen: everything within 1024 × 768, and a
// usable size when it leaves the maximized state.

#include "AnswerToolbar.h"
#include "MainWindowFixture.h"
#include "PictureButton.h"

#include <QApplication>
#include <QScreen>

TEST_F(MainWindowTest, FitsASmallScreenWithEveryToolbarButtonShown) {
    ASSERT_TRUE(start());
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1024, 768));
    TAnswerToolbar* band = window->CoolBar1;
    for (TPictureButton* button :
         {band->ToolButton1, band->ToolButton2, band->ToolButton3, band->ToolButton4,
          band->ToolButton5, band->ToolButton6, band->ToolButton7, band->ToolButton8,
          band->ToolButton9, band->ToolButton10}) {
        const QRect shown(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(shown)) << button->Picture().toStdString();
    }
    // The band wraps instead of widening the window, and takes its rows' height.
    EXPECT_GT(band->height(), 40);
    // On a wide window it is one row of 40 pixels.
    window->resize(1600, 900);
    QApplication::processEvents();
    EXPECT_EQ(band->height(), 40);
}

TEST_F(MainWindowTest, LeavesTheMaximizedStateAtMostOfTheScreen) {
    window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    const QSize available = window->screen()->availableGeometry().size();
    EXPECT_GE(window->width(), available.width() * 3 / 4);
    EXPECT_GE(window->height(), available.height() * 3 / 4);
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
}
