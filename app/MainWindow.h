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
class TUserMemory;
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
    Q_DISABLE_COPY_MOVE(TFrmMain)

    // The start-up sequence: opens the data file, loads the parameters and builds
    // the window's contents. False when the program must end at once (the data
    // file could not be opened); the user has been told why.
    bool FormCreate();

    // Catalogues.
    void ActShiTiKuExecute();     // shows the question-bank catalogue and the first node's paper
    void ActShiTiJiQiaoExecute(); // shows the tips catalogue and its first tip
    void TreeViewLoadFromDB();    // reads the question-bank nodes (题目类别)
    void TreeViewLoadFromDB_JQ(); // reads the tip nodes (试题技巧)
    void CreateTree(QTreeWidgetItem* PreTreeNode); // adds the children of a node
    void TreeView1Click();    // a node was chosen: its paper or its tip, if the exam may be left
    void ActSCSTKSTExecute(); // builds and shows the paper of the chosen bank node
    void ActSCSTJQExecute();  // shows the chosen tip
    void BitBtn1Click();      // collapses or restores the catalogue panel

    // Dialogs of the tiles.
    void ActMLKCExecute();          // mock exam: draws a paper, shows it and starts the clock
    void ActSTCZExecute();          // question search
    void ActSCJSTExecute();         // favourite questions
    void ActWGZXExecute();          // review of stored tests
    void ActYHSZExecute();          // score settings
    void ActUISetExecute();         // appearance settings, then the shown paper reloaded
    void ActShuJuBeiFenExecute();   // backup of the data file
    void ActShuJuHuanYuanExecute(); // restore of the data file, then reopened
    void ActTKGLExecute();          // the bank manager

    // Closes the open bank and opens `bank` through the opening sequence, with
    // everything the window takes from a bank; false, with the user told why,
    // when it cannot be opened: the bank of before is open again then.
    bool SwitchToBank(const QString& bank);
    void ActDailyPaperExecute(); // 今日练习: today's paper
    // The daily tile's count of questions due today, again after anything
    // that may have stored answers or changed the data file.
    void ShowDueCount();
    void ActPracticeSettingsExecute(); // 练习设置 of the bank, from today's paper

    // Answer-sheet commands.
    void ToolButton1Click(); // shows or hides every answer of the paper
    void ToolButton2Click(); // larger page font
    void ToolButton3Click(); // smaller page font
    void ToolButton5Click(); // 重新答题: clears the given answers after a question
    void ToolButton7Click(); // print preview of the paper
    void ExportPdfClick();   // the paper as a PDF file (ToolButton10)
    void ToolButton8Click(); // grades the paper (hands in a running exam)
    void ToolButton6Click(); // narrows the shown paper by type
    void ToolButton4Click(); // appearance settings, as the tile
    void ToolButton9Click(); // the paper alone (tiles and catalogue hidden), or back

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
    std::unique_ptr<TUserMemory> Memory; // what is kept between runs

    // The catalogue panel's width; while it is collapsed, the width it opens to.
    int CatalogueWidth() const;
    void SetCatalogueWidth(int width);
    std::unique_ptr<TExternalContainer> f;

    std::vector<std::unique_ptr<TTreeNodeInfo>> RootInfos;
    std::vector<std::unique_ptr<TTreeNodeInfo>> ChildInfos;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FormCloseQuery();
    bool openDataFile();
    bool openStartBank();
    QString openBank();
    void takeBankIn();
    void showBankCatalogue();
    void dropCurrentPaper();
    void buildLayout();
    void buildToolbarCommands();
    void runTileCommand(int tag);
    void connectPracticeCommands();
    void loadCatalogue(const QString& table);
    void buildTree();
    void selectNodeAt(int position);
    TTreeNodeInfo* infoOf(QTreeWidgetItem* node) const;
    bool nodeShowsPage(const QTreeWidgetItem* node) const;
    void selectShownNode();
    bool paperGuard();
    void runPageFunction(const QString& statement);

    TTileBar* tileBar_ = nullptr;
    QSplitter* splitter2_ = nullptr;
    int shownNodeId_ = -1; // the catalogue node whose command ran last
};
