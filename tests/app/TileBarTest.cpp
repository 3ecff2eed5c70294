// The tile bar: placement, and the hover, leave and click states.

#include "TileBar.h"
#include "TileImage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Picture numbers as PictureOf reports them; the enum is unnumbered, so they are 0, 1 and 2 in
// this order.
enum { Normal, Hover, Selected };

class Tiles : public ::testing::Test {
protected:
    TTileImage* tile(int i) { return bar.Tile(i); }
    QWidget parent;
    // The bar is built inside a parent widget owned by the same fixture, so each test starts from
    // a freshly made bar.
    TTileBar bar{&parent};
};

} // namespace

TEST_F(Tiles, StandSixtySixPixelsApartWithTheirIndexAsTag) {
    for (int i = 0; i < TTileBar::TileCount; ++i) {
        // Each tile is one pixel wider than the step, so neighbours share a column: tile 2 is
        // QRect(132, 0, 67, 75), whose right edge is x 198, and tile 3 starts at x 198.
        EXPECT_EQ(tile(i)->geometry(), QRect(66 * i, 0, 67, 75));
        EXPECT_EQ(tile(i)->Tag, i);
        EXPECT_FALSE(tile(i)->pixmap().isNull());
        // Only tile 0 starts out selected, which agrees with SelectedTile checked below.
        EXPECT_EQ(bar.PictureOf(i), i == 0 ? Selected : Normal);
    }
    EXPECT_EQ(bar.SelectedTile, 0);
    EXPECT_FALSE(bar.TileHot);
    EXPECT_FALSE(bar.TileClicked);
}

TEST_F(Tiles, HoverFollowsTheMouseFromTileToTile) {
    bar.ActMouseMoveExecute(tile(3));
    EXPECT_EQ(bar.PictureOf(3), Hover);
    EXPECT_TRUE(bar.TileHot);
    bar.ActMouseMoveExecute(tile(3)); // further moves change nothing
    EXPECT_EQ(bar.PictureOf(3), Hover);
    bar.ActMouseLeaveExecute(tile(3));
    EXPECT_EQ(bar.PictureOf(3), Normal);
    bar.ActMouseMoveExecute(tile(4));
    EXPECT_EQ(bar.PictureOf(4), Hover);
    EXPECT_EQ(bar.PictureOf(3), Normal);
    // Leaving the selected tile after hovering it shows it selected again.
    bar.ActMouseLeaveExecute(tile(4));
    // Tile 0 is the selected tile, yet hovering it still shows the hover picture.
    bar.ActMouseMoveExecute(tile(0));
    EXPECT_EQ(bar.PictureOf(0), Hover);
    bar.ActMouseLeaveExecute(tile(0));
    EXPECT_EQ(bar.PictureOf(0), Selected);
    EXPECT_FALSE(bar.TileHot);
}

TEST_F(Tiles, AClickSelectsKeepsTheSelectionUnderTheMouseAndRunsTheCommand) {
    QSignalSpy commands(&bar, &TTileBar::commandRequested);
    bar.ActMouseMoveExecute(tile(5));
    // The move comes first so that TileHot is set before the click, as when the pointer is over
    // the tile.
    bar.ActClickExecute(tile(5));
    EXPECT_EQ(bar.SelectedTile, 5);
    EXPECT_EQ(bar.PictureOf(5), Selected);
    EXPECT_EQ(bar.PictureOf(0), Normal);
    EXPECT_TRUE(bar.TileClicked);
    // While TileClicked is set, moving over the clicked tile keeps the Selected picture instead of
    // switching to Hover.
    bar.ActMouseMoveExecute(tile(5));
    EXPECT_EQ(bar.PictureOf(5), Selected);
    // Leaving is what clears TileClicked and TileHot; the selection itself stays on tile 5.
    bar.ActMouseLeaveExecute(tile(5));
    EXPECT_EQ(bar.PictureOf(5), Selected);
    EXPECT_FALSE(bar.TileClicked);
    EXPECT_FALSE(bar.TileHot);

    // Clicking the selected tile again runs its command without changing anything.
    bar.ActClickExecute(tile(5));
    EXPECT_FALSE(bar.TileClicked);
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0][0].toInt(), 5);
    EXPECT_EQ(commands[1][0].toInt(), 5);
}

TEST_F(Tiles, EveryTileAsksForItsOwnCommand) {
    QSignalSpy commands(&bar, &TTileBar::commandRequested);
    // Clicking every tile in turn moves the selection each time; each click must emit the clicked
    // tile's own index, in click order.
    for (int i = 0; i < TTileBar::TileCount; ++i)
        bar.ActClickExecute(tile(i));
    ASSERT_EQ(commands.size(), TTileBar::TileCount);
    for (int i = 0; i < TTileBar::TileCount; ++i)
        EXPECT_EQ(commands[i][0].toInt(), i);
}
