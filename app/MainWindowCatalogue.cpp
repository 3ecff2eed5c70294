// The two catalogues of the main window and what a click on a node shows.

#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "ExamRoom.h"
#include "MainWindow.h"
#include "PaperDisplay.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "ProgramFolders.h"
#include "ShownPaper.h"
#include "UserMemory.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

int levelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

// Folders for the top two levels, pages from level 2 on; deeper levels keep the
// tree's default picture.
QIcon pictureForLevel(int level) {
    const QSize size(16, 16);
    QIcon icon;
    switch (level) {
    case 0:
        icon.addPixmap(LoadPicture(QStringLiteral("tree-folder.png"), size));
        break;
    case 1:
        icon.addPixmap(LoadPicture(QStringLiteral("tree-folder-open.png"), size));
        break;
    case 2:
        icon.addPixmap(LoadPicture(QStringLiteral("tree-page.png"), size));
        icon.addPixmap(LoadPicture(QStringLiteral("tree-page-selected.png"), size),
                       QIcon::Selected);
        break;
    default:
        icon.addPixmap(LoadPicture(QStringLiteral("tree-folder.png"), size));
        break;
    }
    return icon;
}

} // namespace

void TFrmMain::loadCatalogue(const QString& table) {
    TreeView1->clear();
    RootInfos.clear();
    ChildInfos.clear();
    TDbQuery& query = DataModule1->ADOQuery1;
    query.OpenLines({QStringLiteral("SELECT * FROM %1 ").arg(table)});
    for (; !query.Eof(); query.Next()) {
        auto info = std::make_unique<TTreeNodeInfo>();
        info->Name = query.FieldAsString(QStringLiteral("名称"));
        info->ID = query.FieldAsInteger(QStringLiteral("编号"));
        info->PreNode = query.FieldAsInteger(QStringLiteral("父级编号"));
        (info->PreNode != 0 ? ChildInfos : RootInfos).push_back(std::move(info));
    }
    query.Close();
}

void TFrmMain::TreeViewLoadFromDB() {
    loadCatalogue(QStringLiteral("题目类别"));
}

void TFrmMain::TreeViewLoadFromDB_JQ() {
    loadCatalogue(QStringLiteral("试题技巧"));
}

TTreeNodeInfo* TFrmMain::infoOf(QTreeWidgetItem* node) const {
    return node ? static_cast<TTreeNodeInfo*>(node->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void TFrmMain::CreateTree(QTreeWidgetItem* PreTreeNode) {
    const int parentId = infoOf(PreTreeNode)->ID;
    for (const auto& info : ChildInfos) {
        if (info->PreNode != parentId)
            continue;
        auto* node = new QTreeWidgetItem(PreTreeNode, {info->Name});
        node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(info.get())));
        CreateTree(node);
        node->setIcon(0, pictureForLevel(levelOf(node)));
    }
}

void TFrmMain::buildTree() {
    for (const auto& info : RootInfos) {
        auto* node = new QTreeWidgetItem(TreeView1, {info->Name});
        node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(info.get())));
        node->setIcon(0, pictureForLevel(0));
        CreateTree(node);
    }
}

// Selects the node at a depth-first position, or the first node when the tree
// is shorter, or nothing when it is empty.
void TFrmMain::selectNodeAt(int position) {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        nodes << *it;
    QTreeWidgetItem* node = nodes.size() > position ? nodes[position] : nodes.value(0, nullptr);
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToTop();
}

void TFrmMain::ActShiTiKuExecute() {
    showBankCatalogue();
    TreeView1Click();
}

void TFrmMain::showBankCatalogue() {
    Header1->setText(QStringLiteral("试题库(官网：%1)").arg(CurrentDeployment().publisherAddress));
    TreeViewLoadFromDB();
    buildTree();
    TreeView1->expandAll();
    if (!Memory->SelectRememberedNode(*TreeView1))
        selectNodeAt(2);
    TreeView1Tag = 0;
    // Clears the page shown before; at start-up nothing shows yet, and the
    // first paper comes sooner without a blank page loaded ahead of it.
    if (WebBrowser1->HasShownPage())
        WebBrowser1->Navigate(QStringLiteral("about:blank"));
    CoolBar1->setVisible(true);
}

void TFrmMain::ActShiTiJiQiaoExecute() {
    Header1->setText(QStringLiteral("官网：%1").arg(CurrentDeployment().publisherAddress));
    TreeViewLoadFromDB_JQ();
    buildTree();
    selectNodeAt(1);
    DropCurrentPaper();
    TreeView1Tag = 1;
    WebBrowser1->Navigate(QStringLiteral("about:blank"));
    TreeView1Click();
}

// Whether the command of a node replaces what the browser shows: every tip
// does, a node of the question bank from level 2 on.
bool TFrmMain::nodeShowsPage(const QTreeWidgetItem* node) const {
    return TreeView1Tag == 1 || levelOf(node) >= 2;
}

// Selects again the node whose command ran last, as the user left it.
void TFrmMain::selectShownNode() {
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (infoOf(*it)->ID == shownNodeId_) {
            TreeView1->setCurrentItem(*it);
            return;
        }
}

void TFrmMain::TreeView1Click() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    // A node that shows nothing leaves the paper, and an exam on it, as it is.
    if (!node || !nodeShowsPage(node))
        return;
    if (!ExamRoom->MayLeave()) {
        selectShownNode();
        return;
    }
    shownNodeId_ = infoOf(node)->ID;
    if (TreeView1Tag == 0)
        ActSCSTKSTExecute();
    else if (TreeView1Tag == 1)
        ActSCSTJQExecute();
}

void TFrmMain::ActSCSTKSTExecute() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node || levelOf(node) < 2)
        return;
    TDbQuery& query = DataModule1->ADOQuery1;
    query.OpenLines({QStringLiteral("SELECT * FROM 小题 "),
                     QStringLiteral("WHERE 所属编号=%1").arg(infoOf(node)->ID),
                     QStringLiteral(" ORDER BY 小题号")});
    std::vector<int> numbers;
    for (; !query.Eof(); query.Next())
        numbers.push_back(query.FieldAsInteger(QStringLiteral("小题号")));
    CoolBar1->ToolButton1->Tag = 0;
    CoolBar1->ToolButton1->SetPicture(QStringLiteral("tb-showanswers"));
    BuildAndShowPaper(*WebBrowser1, PaperRequest(TPageMode::Catalogue, node->text(0), numbers));
    Memory->NodeShown(infoOf(node)->ID);
}

void TFrmMain::ActSCSTJQExecute() {
    WebBrowser1->Navigate(QStringLiteral("about:blank"));
    TDbQuery& query = DataModule1->ADOQuery1;
    query.OpenLines(
        {QStringLiteral("SELECT * FROM 技巧说明 "),
         QStringLiteral("WHERE 所属编号=%1").arg(infoOf(TreeView1->currentItem())->ID)});
    if (query.Eof())
        return;
    // A missing article is left to the browser's own error page.
    WebBrowser1->ShowFile(ArticlePath(query.FieldAsString(QStringLiteral("技巧内容"))));
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
    // Any click on the tree, on the selected node or on blank space, runs the
    // command of the selected node once the tree has handled the click.
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &TFrmMain::TreeView1Click, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}
