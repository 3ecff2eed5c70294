/*
 * Test support for the review dialog. It builds a question bank of 30 numbered questions, writes
 * stored tests straight into the history tables, and scripts the modal dialog. It also reads the
 * dialog's grid back as text, widths and row numbers. SetUp installs the bank before any test
 * stores tests, and storeTest writes the test row before its question rows so they can refer to
 * the new 编号. standInForUser must be called before the code that runs the dialog modally.
 */
#include "ReviewTest.h"

#include "Global.h"
#include "WGZX.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

// Starts from the small bank and replaces its subject file, so the category line and the questions
// below are all that file holds.
QMap<QString, QString> ReviewBank() {
    QMap<QString, QString> files = SmallBankFiles();
    QString questions = QStringLiteral("@类别 11 10 1 第1章 基础\n@所属 11\n");
    for (int n = 1; n <= 28; ++n)
        questions += QStringLiteral("@题 单选题\n第%1题：%1+1 等于（　）。\n@A %2\n@B %1\n"
                                    "@答案 A\n@解释 加一。\n")
                         .arg(n)
                         .arg(n + 1);
    // These two questions carry tags, entities and a newline inside <pre>, which the grid text
    // must remove or fold.
    questions += QStringLiteral(
        "@题 多选题\n下列<b>成立</b>的是（　）。\n@A 1 &lt; 2\n@B 2 &gt; 1\n@C 1 &gt; 2\n"
        "@答案 AB\n@解释 比较大小。\n"
        "@题 填空题\n<p>阅读程序：</p><pre>int a = 3;\nint b = a &amp; 1;</pre>b 的值是____。\n"
        "@答案 1\n@解释 按位与。\n");
    files[QStringLiteral("题库/10-科目一.txt")] = questions;
    return files;
}

void ReviewTest::SetUp() {
    useBank(ReviewBank());
}

int ReviewTest::storeTest(const QString& time, int questions, int right, double total, double score,
                          double rate, const std::vector<int>& numbers) {
    TDbQuery& q = module->ADOQuery1;
    // Bound parameters carry the time string and the doubles exactly as given, with no text
    // formatting.
    q.SetLines({QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                               "VALUES(?,?,?,?,?,?)")});
    q.Bind(1, questions);
    q.Bind(2, right);
    q.Bind(3, total);
    q.Bind(4, score);
    q.Bind(5, rate);
    q.Bind(6, time);
    q.ExecSQL();
    // The new test's 编号 is read right after the insert, before any other statement can change the
    // last insert id.
    const int test = int(q.LastInsertId());
    // Stores 回答正确 as -1 for even numbers and 0 for odd ones. The dialog lists both kinds alike.
    for (const int number : numbers)
        sql(QStringLiteral("INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES(%1,%2,%3)")
                .arg(test)
                .arg(number)
                .arg(number % 2 == 0 ? -1 : 0));
    return test;
}

void ReviewTest::standInForUser(const std::function<void(TFrmWGZX&)>& user) {
    standIn_.emplace(ActingUser<TFrmWGZX>(user));
}

QStringList GridRow(const TFrmWGZX& dialog, int row) {
    QStringList texts;
    for (int c = 0; c < dialog.StringGrid1->columnCount(); ++c) {
        const QTableWidgetItem* item = dialog.StringGrid1->item(row, c);
        // An empty cell may have no item at all and reads as an empty string.
        texts << (item ? item->text() : QString());
    }
    return texts;
}

QStringList GridHeaders(const TFrmWGZX& dialog) {
    QStringList texts;
    for (int c = 0; c < dialog.StringGrid1->columnCount(); ++c)
        texts << dialog.StringGrid1->horizontalHeaderItem(c)->text();
    return texts;
}

std::vector<int> ColumnWidths(const TFrmWGZX& dialog) {
    std::vector<int> widths;
    widths.reserve(size_t(dialog.StringGrid1->columnCount()));
    for (int c = 0; c < dialog.StringGrid1->columnCount(); ++c)
        widths.push_back(dialog.StringGrid1->columnWidth(c));
    return widths;
}

std::vector<int> RowNumbers(const TFrmWGZX& dialog) {
    std::vector<int> numbers;
    for (const TFrmWGZX::TBH& entry : dialog.Rows())
        numbers.push_back(entry.XiaoTiHao);
    return numbers;
}

// Scrolls first so that rows below the visible area, such as row 24, have a rect that can be
// clicked. The single click makes the row current and selected before the double click, as a
// user's first press would.
void DoubleClickRow(TFrmWGZX& dialog, int row) {
    QTableWidget* grid = dialog.StringGrid1;
    grid->scrollToItem(grid->item(row, 0));
    const QPoint at = grid->visualItemRect(grid->item(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Returns an empty vector when first > last.
std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}
