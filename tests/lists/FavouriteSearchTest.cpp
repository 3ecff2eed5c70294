/*
 * Implements the list-test fixture. It supplies a small bank, keeps count of the dialogs that
 * would run modally and stands in for their loops, and reads back the favourites and the page the
 * browser shows. SetUp loads the bank, drops any current paper and blanks the browser. Each test
 * registers its user actions with onDialogs before the code under test opens a dialog. runDialog
 * then plays those actions instead of a real loop.
 */
#include "FavouriteSearchTest.h"

#include "Global.h"

#include <QTableView>
#include <QTest>

namespace {

// A single-choice question in the bank's text format, answered A, with the given text.
QString choice(const QString& text) {
    return QStringLiteral("@题 单选题\n%1\n@A 是\n@B 否\n@答案 A\n@解释 解释。\n").arg(text);
}

} // namespace

QMap<QString, QString> ListsBank() {
    // Starts from the small bank and replaces its catalogue and two subject files.
    QMap<QString, QString> files = SmallBankFiles();
    files[QStringLiteral("目录.txt")] =
        QStringLiteral("@类别 1 0 1 测试考试\n@类别 10 1 0 科目一\n@类别 20 1 0 科目二\n");
    files[QStringLiteral("题库/10-科目一.txt")] =
        QStringLiteral("@类别 11 10 1 第1章 基础\n@类别 111 11 1 1.1 小节\n"
                       "@类别 1111 111 1 1.1.1 细目\n@类别 12 10 1 共同章\n"
                       "@所属 11\n") +
        choice(QStringLiteral("1+1 等于（　）。")) +
        QStringLiteral("@题 多选题\n下列是偶数的是（　）。\n@A 2\n@B 3\n@C 4\n@答案 AC\n"
                       "@解释 2 和 4 是偶数。\n"
                       "@所属 111\n"
                       "@题 填空题\n2*3=____。\n@答案 6\n@解释 乘法。\n"
                       "@题 主观题\n写出 C++ 的输出语句。\n@答案 cout &lt;&lt; x;\n"
                       "@解释 用插入运算符。\n"
                       "@所属 1111\n") +
        choice(QStringLiteral("更深一层的题目（　）。")) + QStringLiteral("@所属 12\n") +
        choice(QStringLiteral("共同章甲的题目（　）。"));
    files[QStringLiteral("题库/20-科目二.txt")] =
        QStringLiteral("@类别 21 20 1 第2章 进阶\n@类别 22 20 1 共同章\n@所属 21\n") +
        choice(QStringLiteral("I'm 100% sure（　）。")) +
        choice(QStringLiteral("Percent 100 sure（　）。")) +
        choice(QStringLiteral("路径 C:\\题库 中的反斜杠（　）。")) + QStringLiteral("@所属 22\n") +
        choice(QStringLiteral("共同章乙的题目（　）。"));
    return files;
}

void ListsTest::SetUp() {
    useBank(ListsBank());
    DropCurrentPaper();
    browser->Navigate(QStringLiteral("about:blank"));
}

// Records the title, shows the dialog and runs the user's actions. The result is whatever the
// actions left set, or the dialog's own result when no actions were given.
int ListsTest::runDialog(QDialog& dialog) {
    dialogsRun << dialog.windowTitle();
    dialog.show();
    if (user_)
        user_(dialog);
    const int result = dialog.result();
    dialog.hide(); // the loop ends as the real one does
    return result;
}

std::vector<int> ListsTest::favourites() {
    return numbers(QStringLiteral("SELECT 小题号 FROM 小题 WHERE 是否收藏=1 ORDER BY 小题号"));
}

void ListsTest::setFavourites(const std::vector<int>& questions) {
    // Every flag is cleared first, so only the given questions end up favourites.
    sql(QStringLiteral("UPDATE 小题 SET 是否收藏=0"));
    for (const int n : questions)
        sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号=%1").arg(n));
}

void ListsTest::onDialogs(std::function<void(QDialog&)> user) {
    user_ = std::move(user);
}

QString ListsTest::pageTitle() {
    return browser->RunScript(QStringLiteral("document.title")).toString();
}

std::vector<int> ListsTest::pageQuestions() {
    // Each question's title is the span "T<小题号>_<position>".
    const QVariantList ids =
        browser
            ->RunScript(QStringLiteral(
                "Array.from(document.querySelectorAll('span.TestContent'), s => s.id)"))
            .toList();
    std::vector<int> result;
    for (const QVariant& id : ids)
        result.push_back(id.toString().mid(1).section(QLatin1Char('_'), 0, 0).toInt());
    return result;
}

QStringList GridColumn(const QTableView* grid, int column) {
    QStringList texts;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

void DoubleClickRow(QTableView* grid, int row) {
    // The point is the centre of the row's content cell. A single click precedes the double click,
    // as a real mouse gives.
    const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}
