/*
 * Registers the main window's keyboard commands as QActions added to the window, each calling the
 * same handler as its button or tile. It also adds a "快捷键" button to the toolbar band. The help
 * page is rich text built from the KeyRows table, and the table is not derived from the registered
 * keys, so the two are kept in step by hand.
 */
#include "KeyboardCommands.h"

#include "AnswerToolbar.h"
#include "DialogLook.h"
#include "MainWindow.h"
#include "ModalRunner.h"
#include "TileBar.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

struct KeyRow {
    const char16_t* keys;
    const char16_t* action;
};

// What the help page lists, in the order a candidate meets it.
constexpr KeyRow KeyRows[] = {
    {u"A–H 或 1–8", u"选中当前试题的第 1–8 个选项（单选题改选，多选题选中或取消）"},
    {u"J / Ctrl+↓ / Ctrl+→", u"转到下一题"},
    {u"K / Ctrl+↑ / Ctrl+←", u"转到上一题"},
    {u"M", u"标记或取消标记当前试题"},
    {u"Ctrl+Enter", u"批阅试卷（考试中为交卷）"},
    {u"Ctrl+F", u"试题查找"},
    {u"F11", u"全屏显示 / 退出全屏"},
    {u"Ctrl+P", u"打印试题"},
    {u"Ctrl+加号 / Ctrl+减号", u"放大 / 缩小文字"},
    {u"F1", u"显示本页"},
};

// Each row puts the keys in a bold cell and the action beside it.
QString helpHtml() {
    QString rows;
    for (const KeyRow& row : KeyRows)
        rows += QStringLiteral("<tr><td style='padding:3px 14px 3px 4px'><b>%1</b></td>"
                               "<td style='padding:3px 4px'>%2</td></tr>")
                    .arg(QString::fromUtf16(row.keys), QString::fromUtf16(row.action));
    return QStringLiteral("<p>当前试题：最近单击或转到的试题；它移出窗口后，"
                          "是窗口中最上面的一道题。在填空题的输入框中输入文字时，"
                          "字母和数字键照常输入。</p><table>%1</table>")
        .arg(rows);
}

void addKey(TFrmMain& window, const QList<QKeySequence>& keys, std::function<void()> command) {
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    // WindowShortcut lets a key work while any widget of the main window has focus, the browser
    // included.
    action->setShortcutContext(Qt::WindowShortcut);
    // The window is the context object, so the connection ends when the window is destroyed; the
    // action is parented to it as well.
    QObject::connect(action, &QAction::triggered, &window, std::move(command));
    window.addAction(action);
}

} // namespace

void ShowShortcutHelp(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("快捷键"));
    dialog.setFont(DialogFont());
    auto* text = new QLabel(helpHtml(), &dialog);
    text->setObjectName(QStringLiteral("ShortcutList"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setMinimumWidth(520);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    RunModal(dialog);
}

void AddKeyboardCommands(TFrmMain& w) {
    // Both the main Return key and the keypad Enter key grade.
    addKey(w, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
           [&w] { w.ToolButton8Click(); });
    addKey(w, {QKeySequence(Qt::CTRL | Qt::Key_F)},
           [&w] { w.TileBar()->ActClickExecute(w.TileBar()->Tile(SearchTile)); });
    addKey(w, {QKeySequence(Qt::Key_F11)}, [&w] { w.ToolButton9Click(); });
    addKey(w, {QKeySequence(Qt::CTRL | Qt::Key_P)}, [&w] { w.ToolButton7Click(); });
    // Ctrl+= and Ctrl+Shift+Plus cover keyboards on which plus needs Shift.
    addKey(w,
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
           [&w] { w.ToolButton2Click(); });
    addKey(w, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [&w] { w.ToolButton3Click(); });
    addKey(w, {QKeySequence(Qt::Key_F1)}, [&w] { ShowShortcutHelp(&w); });

    // Appended to the band's layout when it has one, so it follows whatever the band already
    // holds.
    auto* help = new QPushButton(QStringLiteral("快捷键"), w.CoolBar1);
    help->setObjectName(QStringLiteral("ShortcutHelp"));
    help->setFixedHeight(29);
    help->setFocusPolicy(Qt::NoFocus);
    help->setToolTip(QStringLiteral("键盘答题和其他快捷键 (F1)"));
    QObject::connect(help, &QPushButton::clicked, &w, [&w] { ShowShortcutHelp(&w); });
    if (w.CoolBar1->layout())
        w.CoolBar1->layout()->addWidget(help);
}
