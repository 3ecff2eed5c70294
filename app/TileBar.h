#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

class QLabel;
class TTileImage;

// The tiles by their place on the bar, which is also the tag each one's click
// hands to commandRequested. Both tips tiles open the tips catalogue.
enum TileIndex : int {
    PracticeTile = 0,     // 练习模式: the question-bank catalogue
    MockExamTile = 1,     // 考试模式
    SearchTile = 2,       // 试题查找
    FavouritesTile = 3,   // 收藏夹
    ReviewTile = 4,       // 温故知新
    BackupTile = 5,       // 数据备份
    RestoreTile = 6,      // 数据还原
    UserSettingsTile = 7, // 用户设置
    CoursewareTile = 8,   // 课件文档: the tips catalogue
    StudyTipsTile = 9,    // 学习技巧: the tips catalogue
    BankManagerTile = 10, // 题库管理
    DailyPaperTile = 11,  // 今日练习: today's paper; shows how many are due
};

// The bar of twelve picture tiles across the top of the main window. A tile shows
// its hover picture under the mouse and its selected picture while it is the
// chosen one; a click chooses it and asks for its command.
class TTileBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int TileCount = DailyPaperTile + 1;
    static constexpr int TileWidth = 67;
    static constexpr int TileHeight = 75;

    explicit TTileBar(QWidget* parent);

    void ActMouseMoveExecute(TTileImage* sender);
    void ActMouseLeaveExecute(TTileImage* sender);
    void ActClickExecute(TTileImage* sender);

    TTileImage* Tile(int index) const { return tiles_[size_t(index)]; }
    // Which picture a tile shows: 0 normal, 1 hover, 2 selected.
    int PictureOf(int index) const;
    // A number in a badge at the tile's upper right corner; none for 0.
    void ShowCount(int index, int count);
    // The badge's text, empty when it is hidden.
    QString CountOf(int index) const;

    int SelectedTile = 0;
    bool TileHot = false;
    bool TileClicked = false;

signals:
    // A tile was clicked; `tag` names the command to run.
    void commandRequested(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Picture { Normal, Hover, Selected };
    void showPicture(TTileImage* tile, Picture picture);

    QLabel* image3_; // the bar's background, stretched
    std::vector<TTileImage*> tiles_;
    std::vector<QLabel*> badges_;
    std::vector<Picture> shown_;
    QPixmap pictures_[3][TileCount]; // ImageList1, ImageList2, ImageList3
};
