#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TAnswerToolbar;
class TBrowserHost;
class TExamRoom;
class TQuestionMap;
class TExternalContainer;
class TTileBar;

// Reopens DataModule1's connection on the program's data file through the
// opening sequence; false when that failed. The user is not told.
bool ReopenDataFile();

// The payload of a catalogue node.
class TTreeNodeInfo {
public:
    int ID = 0;      // 编号
    QString Name;    // 名称, also the node's caption
    int PreNode = 0; // 父级编号, 0 for a top node
};

// The main window: the tile bar across the top; below it the catalogue panel
// with one tree at a time, and the browser with the answer-sheet toolbar.
class TFrmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The start-up sequence: opens the data file, loads the parameters and builds
    // the window's contents. False when the program must end at once (the data
    // file could not be opened); the user has been told why.
    bool FormCreate();

    // Catalogues.
    void ActShiTiKuExecute();
    void ActShiTiJiQiaoExecute();
    void TreeViewLoadFromDB();
    void TreeViewLoadFromDB_JQ();
    void CreateTree(QTreeWidgetItem* PreTreeNode);
    void TreeView1Click();
    void ActSCSTKSTExecute();
    void ActSCSTJQExecute();
    void BitBtn1Click();

    // Dialogs of the tiles.
    void ActMLKCExecute();
    void ActSTCZExecute();
    void ActSCJSTExecute();
    void ActWGZXExecute();
    void ActYHSZExecute();
    void ActUISetExecute();
    void ActShuJuBeiFenExecute();
    void ActShuJuHuanYuanExecute();

    // Answer-sheet commands.
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton5Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton6Click();
    void ToolButton4Click();
    void ToolButton9Click();

    TTileBar* TileBar() const { return tileBar_; }
    QTreeWidget* TreeView1 = nullptr;
    int TreeView1Tag = 0; // catalogue mode: 0 question bank, 1 tips
    QLabel* Header1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    int BitBtn1Tag = 0;
    QWidget* Panel1 = nullptr;
    QWidget* Panel6 = nullptr;
    int Panel6Tag = 0;
    TAnswerToolbar* CoolBar1 = nullptr;
    TBrowserHost* WebBrowser1 = nullptr;
    TExamRoom* ExamRoom = nullptr;       // the mock exam's clock and rules
    TQuestionMap* QuestionMap = nullptr; // the cells of the shown paper's questions
    std::unique_ptr<TExternalContainer> f;

    std::vector<std::unique_ptr<TTreeNodeInfo>> RootInfos;
    std::vector<std::unique_ptr<TTreeNodeInfo>> ChildInfos;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormCloseQuery();
    bool openDataFile();
    void buildLayout();
    void buildToolbarCommands();
    void runTileCommand(int tag);
    void loadCatalogue(const QString& table);
    void buildTree();
    void selectNodeAt(int position);
    TTreeNodeInfo* infoOf(QTreeWidgetItem* node) const;
    bool paperGuard();
    void runPageFunction(const QString& statement);

    TTileBar* tileBar_ = nullptr;
    QSplitter* splitter2_ = nullptr;
};
