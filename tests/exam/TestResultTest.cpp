// The result report: its page lines and numbers, the window, and storing the
// test in the history on close (all or nothing).

#include "BankFixture.h"
#include "BrowserHost.h"
#include "Global.h"
#include "Grading.h"
#include "GradingState.h"
#include "PaperList.h"
#include "ScriptedUi.h"
#include "ShowTestResult.h"
#include "StatementText.h"
#include "TestReport.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Error is derived as `questions - right`, and MNPP is `right / questions`, or 0 for no questions.
// For example, `tally("X", 10, 7, 20, 14)` gives Error 3 and MNPP 0.7.
std::unique_ptr<TTest> tally(const QString& type, int questions, int right, float total,
                             float score) {
    auto t = std::make_unique<TTest>();
    t->TiMuType = type;
    t->NumOfShiTi = questions;
    t->Right = right;
    t->Error = questions - right;
    t->Total = total;
    t->Score = score;
    t->MNPP = questions == 0 ? 0.0f : float(double(right) / questions);
    return t;
}

// Type X: 10 questions, 7 right, 20 points of which 14 earned; type Y: 5 of 5, 15 of 15.
void twoTallies() {
    // Replaces rather than appends, so each case in a loop starts from these two rows alone.
    EditCurrentPaper([](TShownPaper& paper) {
        paper.TestList.clear();
        paper.TestList.push_back(tally(QStringLiteral("X"), 10, 7, 20, 14));
        paper.TestList.push_back(tally(QStringLiteral("Y"), 5, 5, 15, 15));
    });
}

// The tally of a paper without choice questions.
void zeroTally() {
    // A default TTest, whose row the window shows with a blank type and zeros.
    EditCurrentPaper([](TShownPaper& paper) {
        paper.TestList.clear();
        paper.TestList.push_back(std::make_unique<TTest>());
    });
}

// Replaces the paper's questions with bare ones carrying only a number and whether it was answered
// right. These are what the close stores as `测试题目` rows.
void answerKey(const QList<std::pair<int, bool>>& questions) {
    EditCurrentPaper([&](TShownPaper& paper) {
        paper.ShiTiList.clear();
        for (const auto& [number, right] : questions) {
            paper.ShiTiList.push_back(std::make_unique<TShiTi>());
            paper.ShiTiList.back()->XiaoTiHao = number;
            paper.ShiTiList.back()->IsRight = right;
        }
    });
}

// Opens a centred `table1` cell. The closing `</td>` is left to the caller, because not every line
// of a row has one.
QString cell(const QString& width, const QString& text) {
    return QStringLiteral("<td width=\"%1%\" align=\"center\" class=\"table1\">").arg(width) + text;
}

// The six lines of a row of the table.
QStringList rowLines(const QString& type, const QString& questions, const QString& right,
                     const QString& total, const QString& score, const QString& rate) {
    const QString end = QStringLiteral("</td>");
    // The first three cells close with `</td>` and the last three do not, with `</tr>` after the
    // rate. This matches the lines `TestReportLines` emits.
    return {QStringLiteral("<tr>") + cell(QStringLiteral("28"), type) + end,
            cell(QStringLiteral("15"), questions) + end,
            cell(QStringLiteral("12"), right) + end,
            cell(QStringLiteral("15"), total),
            cell(QStringLiteral("15"), score),
            cell(QStringLiteral("15"), rate) + QStringLiteral("</tr>")};
}

// Each table row, header included, as its trimmed cell texts joined with '|'.
const QString ReportRows = QStringLiteral(
    "Array.from(document.querySelector('table').rows).map(function (r) {"
    "  return Array.from(r.cells).map(function (c) { return c.textContent.trim(); }).join('|');"
    "})");

class TestResult : public BankTest {
protected:
    void SetUp() override { useBank(); }

    // The tests split these on '|': field 0 is the stored test's number.
    QStringList storedTests() {
        return rows(QStringLiteral("SELECT 编号, 试题数, 答对, 总分, 得分, 正确率 FROM 测试结果 "
                                   "ORDER BY 编号"));
    }

    // Ordering by `rowid` keeps the order the question rows were inserted.
    QStringList storedQuestions() {
        return rows(QStringLiteral("SELECT 测试编号, 小题号, 回答正确 FROM 测试题目 "
                                   "ORDER BY rowid"));
    }

    // Makes a report of TestList and closes it with its button, answering `answer`.
    void closeReport(MsgResult answer) {
        // The answer is queued before the click, because the close asks its question while the
        // button's click is being handled.
        TFrmShowTestResult report;
        ui.Answer(answer);
        bool finished = false;
        // Ensures the click really ends the dialog rather than only asking.
        QObject::connect(&report, &QDialog::finished, [&finished] { finished = true; });
        report.BitBtn1->click();
        EXPECT_TRUE(finished);
    }

    GradingStateGuard grading_;
    ScriptedUi ui;
};

} // namespace

// The cases check rounding half up and float input. 0.125 becomes "0.13", and `double(0.7f) * 100`
// is just under 70 yet prints "70.00".
TEST(TestReportNumbers, TwoDecimalsRoundedAndPercentSign) {
    const struct {
        double value;
        const char* fixed;
    } cases[] = {{20, "20.00"},
                 {0.5, "0.50"},
                 {0, "0.00"},
                 {14.0f, "14.00"},
                 {2.0 / 3 * 100, "66.67"},
                 {1234567.5, "1234567.50"},
                 {0.125, "0.13"},
                 {double(0.7f) * 100, "70.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed2(c.value), QLatin1String(c.fixed)) << c.value;
        EXPECT_EQ(FormatPercent(c.value), QLatin1String(c.fixed) + QLatin1Char('%')) << c.value;
    }
}

TEST(TestReportLines, ThePageListsEveryTallyAndTheTotals) {
    twoTallies();
    TTestTotals totals;
    // A stale value that must be overwritten, showing the totals are summed afresh rather than
    // added to.
    totals.SumRight = 99; // computed anew
    const QStringList lines = TestReportLines(CurrentPaper().TestList, totals);
    QStringList expected{
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"),
        QStringLiteral("<META http-equiv=\"MSThemeCompatible\" content=\"yes\" >"),
        QStringLiteral("<title>测试结果</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral(".TestBody{background-color:#EFF8FF;color:Red;FONT-SIZE:28px;"
                       "font-family:宋体,宋体;LINE-HEIGHT:140%;}"),
        QStringLiteral(".TestCaption{font-weight:bold;font-size:18px;font-family:宋体, serif;"
                       "LINE-HEIGHT:140%;text-align:center;margin-top:4px;margin-bottom:8px;}"),
        QStringLiteral(".table3{font-weight:bold;background-color:#c9e9f9;color:#000000;"
                       "border:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(".table4{font-weight:bold;background-color:#c9e9f9;color:#000000;"
                       "border-bottom:#7F9DB9 1px solid;border-top:#7F9DB9 1px solid;"
                       "border-left:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(".table1{background-color:#eff8ff;color:#000000;border-left:#7F9DB9 1px "
                       "solid;border-right:#7F9DB9 1px solid;border-bottom:#7F9DB9 1px solid;"
                       "cursor:hand;}"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body class=\"TestBody\">"),
        QStringLiteral("<div align=\"center\"><span class=\"TestCaption\">本次测试结果</span>"
                       "</div></div>"),
        QStringLiteral("<table width=\"532\" align=\"center\" cellspacing=\"0\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width=\"28%\" align=\"center\" class=\"table4\">题型</td>"),
        QStringLiteral("<td width=\"15%\" align=\"center\" class=\"table4\">试题数</td>"),
        QStringLiteral("<td width=\"12%\" align=\"center\" class=\"table4\">答对</td>"),
        QStringLiteral("<td width=\"15%\" align=\"center\" class=\"table4\">总分</td>"),
        QStringLiteral("<td width=\"15%\" align=\"center\" class=\"table4\">得分</td>"),
        QStringLiteral("<td width=\"15%\" align=\"center\" class=\"table3\">正确率</td>"),
        QStringLiteral("</tr>"),
    };
    // Each type's rate is right over questions, so the total row's 80.00% is 12/15, not the 29/35
    // of points.
    expected << rowLines(QStringLiteral("X"), QStringLiteral("10"), QStringLiteral("7"),
                         QStringLiteral("20.00"), QStringLiteral("14.00"), QStringLiteral("70.00%"))
             << rowLines(QStringLiteral("Y"), QStringLiteral("5"), QStringLiteral("5"),
                         QStringLiteral("15.00"), QStringLiteral("15.00"),
                         QStringLiteral("100.00%"))
             << rowLines(QStringLiteral("合计"), QStringLiteral("15"), QStringLiteral("12"),
                         QStringLiteral("35.00"), QStringLiteral("29.00"), QStringLiteral("80.00%"))
             << QStringLiteral("</table></body></html>");
    // The whole page, line for line, including the charset and the style lines.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(totals.SumNumOfShiTi, 15);
    EXPECT_EQ(totals.SumRight, 12);
    EXPECT_FLOAT_EQ(totals.SumTotal, 35);
    EXPECT_FLOAT_EQ(totals.SumScore, 29);
}

// The table read back from the rendered page, not the generated lines. Each case rebuilds the
// tallies first.
TEST_F(TestResult, TheWindowShowsTheTableInItsBrowser) {
    const struct {
        const char* name;
        void (*tallies)();
        QStringList rows;
    } cases[] = {
        {"two tallies",
         twoTallies,
         {QStringLiteral("题型|试题数|答对|总分|得分|正确率"),
          QStringLiteral("X|10|7|20.00|14.00|70.00%"), QStringLiteral("Y|5|5|15.00|15.00|100.00%"),
          QStringLiteral("合计|15|12|35.00|29.00|80.00%")}},
        {"no choice question",
         zeroTally,
         {QStringLiteral("题型|试题数|答对|总分|得分|正确率"),
          QStringLiteral("|0|0|0.00|0.00|0.00%"), QStringLiteral("合计|0|0|0.00|0.00|0.00%")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.tallies();
        TFrmShowTestResult report;
        EXPECT_EQ(report.parent(), nullptr);
        EXPECT_EQ(report.windowTitle(), QStringLiteral("测试结果"));
        // Fixed at 688×406, since the minimum size equals the maximum.
        EXPECT_EQ(report.size(), QSize(688, 406));
        EXPECT_EQ(report.minimumSize(), report.maximumSize());
        EXPECT_EQ(report.BitBtn1->text(), QStringLiteral("关闭"));
        EXPECT_EQ(report.BitBtn1->geometry(), QRect(591, 351, 89, 25));
        EXPECT_FALSE(report.BitBtn1->icon().isNull());
        EXPECT_EQ(report.WebBrowser1->RunScript(ReportRows).toStringList(), c.rows);
        EXPECT_EQ(report.WebBrowser1->RunScript(QStringLiteral("document.title")).toString(),
                  QStringLiteral("测试结果"));
    }
    // Opening and reading the report asks nothing; only closing does.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// A paper whose types change every few questions has thousands of rows; the
// shown report lays out only those near the view, yet looks as the table does.
TEST_F(TestResult, ALongReportLooksAsItsTableDoes) {
    // 600 rows alternate 判断题 (even `i`) and 单选题 (odd `i`), with `i % 4` right out of 3.
    EditCurrentPaper([](TShownPaper& paper) {
        paper.TestList.clear();
        for (int i = 0; i < 600; ++i)
            paper.TestList.push_back(
                tally(i % 2 ? QStringLiteral("单选题") : QStringLiteral("判断题"), 3, i % 4, 3,
                      float(i % 4)));
    });
    TFrmShowTestResult report;
    report.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
    // Left edge, width and height of each cell of the first rows, in pixels.
    const QString cells = QStringLiteral(
        "Array.from(document.querySelector('table').rows).slice(0, 4).map(function (r) {"
        "  return Array.from(r.cells).map(function (c) {"
        "    var b = c.getBoundingClientRect();"
        "    return [b.left, b.width, b.height].map(Math.round);"
        "  });"
        "})");
    const QVariantList shown = report.WebBrowser1->RunScript(cells).toList();
    const QStringList texts = report.WebBrowser1->RunScript(ReportRows).toStringList();
    // With the page's adopted style sheets dropped, the same rows are measured in the plain table
    // layout to compare against.
    report.WebBrowser1->RunScript(QStringLiteral("document.adoptedStyleSheets = []"));
    const QVariantList asTable = report.WebBrowser1->RunScript(cells).toList();

    // 602 is the header, 600 tallies and the 合计 row.
    ASSERT_EQ(texts.size(), 602);
    // `texts[1]` is `i` = 0: 判断题 with 0 right. `texts[600]` is `i` = 599: odd, so 单选题, with 599 %
    // 4 = 3 right, giving 3.00 and 100.00%.
    EXPECT_EQ(texts[1], QStringLiteral("判断题|3|0|3.00|0.00|0.00%"));
    EXPECT_EQ(texts[600], QStringLiteral("单选题|3|3|3.00|3.00|100.00%"));
    ASSERT_EQ(shown.size(), asTable.size());
    for (qsizetype r = 0; r < shown.size(); ++r) {
        const QVariantList row = shown[r].toList(), tableRow = asTable[r].toList();
        ASSERT_EQ(row.size(), 6);
        ASSERT_EQ(tableRow.size(), 6);
        for (qsizetype c = 0; c < row.size(); ++c)
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(
                    QStringLiteral("row %1 cell %2 measure %3").arg(r).arg(c).arg(k).toStdString());
                // Each cell's left edge, width and height must agree within one pixel.
                EXPECT_NEAR(row[c].toList()[k].toDouble(), tableRow[c].toList()[k].toDouble(), 1.0);
            }
    }
    report.BitBtn1->click();
}

TEST_F(TestResult, YesStoresTheTestWithARowPerQuestion) {
    twoTallies();
    answerKey({{5, true}, {7, false}, {9, true}});
    // `TimeText` writes zero-padded `yyyy-MM-dd hh:mm:ss` (checked below). String order is
    // therefore time order, and before/after bracket the stored time.
    const QString before = StatementText::TimeText(QDateTime::currentDateTime());
    closeReport(MsgResult::Yes);
    const QString after = StatementText::TimeText(QDateTime::currentDateTime());

    // The save question and then the success notice.
    ASSERT_EQ(ui.Shown().size(), 2);
    const MessageRequest& question = ui.Shown()[0];
    EXPECT_EQ(question.text, QStringLiteral("是否将本次测试结果保存到测试历史中？(Y/N)"));
    EXPECT_EQ(question.caption, QStringLiteral("保存测试历史"));
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.Shown()[1].text, QStringLiteral("已经成功地保存到测试历史中！"));
    EXPECT_EQ(ui.Shown()[1].caption, QStringLiteral("保存成功"));
    EXPECT_EQ(ui.Shown()[1].icon, MsgIcon::Information);

    // 正确率 is the share of points, 29/35, not the share of right answers.
    ASSERT_EQ(storedTests().size(), 1);
    const QStringList test = storedTests()[0].split(QLatin1Char('|'));
    // The stored rate, 0.828571428571429, is 29/35 of points, unlike the 80.00% total row on the
    // page.
    EXPECT_EQ(test.mid(1),
              QStringList({QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("35"),
                           QStringLiteral("29"), QStringLiteral("0.828571428571429")}));
    const QString& number = test[0];
    // `回答正确` holds -1 for a right answer and 0 for a wrong one, one row per question in
    // `ShiTiList` order.
    EXPECT_EQ(storedQuestions(),
              QStringList({number + QStringLiteral("|5|-1"), number + QStringLiteral("|7|0"),
                           number + QStringLiteral("|9|-1")}));
    const QString time = rows(QStringLiteral("SELECT 测试时间 FROM 测试结果")).value(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(time)
                    .hasMatch())
        << time.toStdString();
    EXPECT_TRUE(before <= time && time <= after) << time.toStdString();

    // A second test gets a number of its own.
    answerKey({{5, false}});
    closeReport(MsgResult::Yes);
    const QStringList tests = storedTests();
    ASSERT_EQ(tests.size(), 2);
    const QString second = tests[1].section(QLatin1Char('|'), 0, 0);
    EXPECT_NE(second, number);
    EXPECT_EQ(storedQuestions().mid(3), QStringList({second + QStringLiteral("|5|0")}));
}

TEST_F(TestResult, APaperWithoutChoiceQuestionsStoresRateZeroAndNoQuestionRows) {
    zeroTally();
    answerKey({});
    closeReport(MsgResult::Yes);
    ASSERT_EQ(storedTests().size(), 1);
    // No division by zero: with 0 points the stored rate is 0, as are the counts.
    EXPECT_EQ(storedTests()[0].section(QLatin1Char('|'), 1), QStringLiteral("0|0|0|0|0"));
    EXPECT_TRUE(storedQuestions().isEmpty());
    EXPECT_EQ(ui.Texts().value(1), QStringLiteral("已经成功地保存到测试历史中！"));
}

TEST_F(TestResult, NoStoresNothing) {
    twoTallies();
    answerKey({{5, true}});
    closeReport(MsgResult::No);
    EXPECT_EQ(ui.Shown().size(), 1);
    EXPECT_TRUE(storedTests().isEmpty());
    EXPECT_TRUE(storedQuestions().isEmpty());
}

// The first trigger refuses the test row itself. The second refuses only question 7, after
// question 5's row and the test row have been written. In both cases nothing must remain, and the
// message names the table that failed.
TEST_F(TestResult, AFailureStoresNothingAndSaysWhatFailed) {
    const struct {
        const char* table;
        const char* when;
        QString message;
    } cases[] = {
        {"测试结果", "1", QStringLiteral("保存测试结果到测试历史中出错，请重新操作！")},
        {"测试题目", "NEW.小题号=7", QStringLiteral("保存测试题目到测试历史中出错，请重新操作！")},
    };
    twoTallies();
    answerKey({{5, true}, {7, false}, {9, true}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN %2 "
                           "BEGIN SELECT RAISE(ABORT, '拒绝写入'); END")
                .arg(QString::fromUtf8(c.table), QLatin1String(c.when)));
        // The index of this round's first message, so only the messages added since are checked.
        const qsizetype first = ui.Shown().size();
        closeReport(MsgResult::Yes); // the window closes all the same
        const QList<MessageRequest> shown = ui.Shown().mid(first);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].text, c.message);
        EXPECT_EQ(shown[1].caption, QStringLiteral("保存失败"));
        EXPECT_EQ(shown[1].icon, MsgIcon::Warning);
        EXPECT_TRUE(storedTests().isEmpty());
        EXPECT_TRUE(storedQuestions().isEmpty());
        sql(QStringLiteral("DROP TRIGGER refuse"));
    }
    // Nothing was left open: the next test is stored whole.
    closeReport(MsgResult::Yes);
    EXPECT_EQ(storedTests().size(), 1);
    EXPECT_EQ(storedQuestions().size(), 3);
}

// Each way of closing must ask the save question exactly once. "No" stores nothing, and the report
// ends hidden.
TEST_F(TestResult, EveryWayOfClosingAsksOnce) {
    const struct {
        const char* name;
        void (*close)(TFrmShowTestResult&);
    } cases[] = {
        {"button", [](TFrmShowTestResult& r) { r.BitBtn1->click(); }},
        {"close box", [](TFrmShowTestResult& r) { r.close(); }},
        {"Esc", [](TFrmShowTestResult& r) { QTest::keyClick(&r, Qt::Key_Escape); }},
        {"Esc in the page",
         [](TFrmShowTestResult& r) {
             // Esc goes to the view's focus proxy, the widget that takes keys inside the page. The
             // page must pass it on to close the window.
             QWidget* page = r.WebBrowser1->View()->focusProxy();
             page->setFocus();
             QTest::keyClick(page, Qt::Key_Escape);
         }},
    };
    zeroTally();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype first = ui.Shown().size();
        ui.Answer(MsgResult::No);
        TFrmShowTestResult report;
        report.show();
        c.close(report);
        EXPECT_FALSE(report.isVisible());
        EXPECT_EQ(ui.Texts().mid(first),
                  QStringList({QStringLiteral("是否将本次测试结果保存到测试历史中？(Y/N)")}));
    }
}
