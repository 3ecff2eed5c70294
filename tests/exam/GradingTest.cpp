// Grading a paper shown in the real browser: right and wrong by the ticked
// options, red titles, tallies by runs of type, scores from 类型说明, the beep
// of a paper without choice questions, the guard, and the report it opens.

#include "Grading.h"
#include "BankFixture.h"
#include "Beep.h"
#include "BrowserError.h"
#include "BrowserHost.h"
#include "DataError.h"
#include "Global.h"
#include "GradingState.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "ScriptedUi.h"
#include "ShowTestResult.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Questions of chapter 11, numbered from 1:
//  1-10 单选题 of four options, keys A B C D A B C D A B;
//  11 多选题 ACD of four, 12 多选题 AB of three, 13 判断题 B of two,
//  14 填空题, 15 主观题, 16 单选题 A of two.
QMap<QString, QString> gradingBank() {
    // Starts from the shared small bank and replaces only the type file and this chapter's bank
    // file, so every other file the fixture reads stays as it was.
    QMap<QString, QString> files = SmallBankFiles();
    // Per-type scores 2, 3, 1, 2 and 5 are what the tallies' Total and Score are built from: ten
    // 单选题 give a Total of 20, and one 多选题 a Total of 3.
    files[QStringLiteral("类型.txt")] =
        QStringLiteral("@类型 单选题\n@分数 2\n@选项 单选\n@说明 只有一个正确选项。\n"
                       "@类型 多选题\n@分数 3\n@选项 多选\n@说明 有多个正确选项。\n"
                       "@类型 判断题\n@分数 1\n@选项 单选\n@说明 判断对错。\n"
                       "@类型 填空题\n@分数 2\n@选项 无\n@说明 填写空白。\n"
                       "@类型 主观题\n@分数 5\n@选项 无\n@说明 写出解答。\n");
    // The four options of questions 1 to 11; questions 12, 13 and 16 spell out fewer of their own.
    const QString four = QStringLiteral("@A 甲\n@B 乙\n@C 丙\n@D 丁\n");
    QString bank = QStringLiteral("@类别 11 10 1 第1章 基础\n@所属 11\n");
    // The keys cycle with i % 4, so question 1 is keyed A, 4 is D, 5 is A again and 10 is B; %1
    // numbers them from 1.
    for (int i = 0; i < 10; ++i)
        bank += QStringLiteral("@题 单选题\n第%1题（　）。\n%2@答案 %3\n@解释 解释。\n")
                    .arg(i + 1)
                    .arg(four)
                    .arg(QChar(u'A' + i % 4));
    // Appends questions 11 to 16 in order, after the ten 单选题, so their numbers follow on.
    bank +=
        QStringLiteral("@题 多选题\n选出三项（　）。\n") + four +
        QStringLiteral("@答案 ACD\n@解释 解释。\n"
                       "@题 多选题\n选出两项（　）。\n@A 甲\n@B 乙\n@C 丙\n@答案 AB\n@解释 解释。\n"
                       "@题 判断题\n地球是平的。\n@A 对\n@B 错\n@答案 B\n@解释 解释。\n"
                       "@题 填空题\n2*3=____。\n@答案 6\n@解释 乘法。\n"
                       "@题 主观题\n写出输出语句。\n@答案 cout\n@解释 解释。\n"
                       "@题 单选题\n最后一题（　）。\n@A 是\n@B 否\n@答案 A\n@解释 解释。\n");
    files[QStringLiteral("题库/10-科目一.txt")] = bank;
    return files;
}

// A tally as the test expects it.
struct Tally {
    // `total` is the score the run could give and `score` is what it gave. `share` is right over
    // questions, not score over total: a run with no type score can have a total of 0 and still a
    // share of 1.
    QString type;
    int questions, right, error;
    float total, score, share;
};

// One row of the report as the browser shows it: the cells' texts joined by "|".
const QString ReportRows = QStringLiteral(
    "Array.from(document.querySelector('table').rows).slice(1).map(function (r) {"
    "  return Array.from(r.cells).map(function (c) { return c.textContent.trim(); }).join('|');"
    "})");

// Each test gets this bank afresh, and counts every beep and every report shown while grading.
class Grading : public BankTest {
protected:
    void SetUp() override {
        useBank(gradingBank());
        // A plain font colour, so titleRed holds only for titles that grading marks red.
        UIFontColor = QStringLiteral("#000000");
        // Counts beeps instead of sounding them; the test that grades a paper without choice
        // questions expects exactly one.
        SetBeepHandler([this] { ++beeps; });
    }

    // Drops the handler, since its lambda captures this fixture and must not outlive it.
    void TearDown() override { SetBeepHandler({}); }

    // Stands in for the user at the report: reads it, then presses "关闭".
    int showReport(QDialog& dialog) {
        // A dialog of any other type throws std::bad_cast, which fails the test.
        auto& report = dynamic_cast<TFrmShowTestResult&>(dialog);
        ++reports;
        reportTitle = report.windowTitle();
        // Reads the report's data rows before closing it, since the browser goes away with the
        // dialog.
        reportRows = report.WebBrowser1->RunScript(ReportRows).toStringList();
        // Presses the close button, whose outcome becomes the dialog's result.
        report.BitBtn1->click();
        return report.result();
    }

    // Builds the paper of these questions and shows it.
    void show(const std::vector<int>& numbers) {
        showPaper(*host, numbers, QStringLiteral("测验"));
    }

    // Ticks these options ("ACD") of a question, as a click would.
    void tick(int number, const QString& letters) {
        // Each letter maps to an option index from 0: "ACD" on question 11 sets the elements with
        // ids 11/0, 11/2 and 11/3. An empty string runs no script.
        for (const QChar letter : letters)
            host->RunScript(QStringLiteral("document.getElementById('%1/%2').checked = true")
                                .arg(number)
                                .arg(letter.unicode() - u'A'));
    }

    // Reads only the inline colour of the title element, whose id repeats the number, as in T2_2.
    bool titleRed(int number) {
        return host->RunScript(
                       QStringLiteral("document.getElementById('T%1_%1').style.color").arg(number))
                   .toString() == QStringLiteral("red");
    }

    // Searches the current paper's answer key by question number; a missing number throws rather
    // than returning a reference to nothing.
    TShiTi& entry(int number) {
        for (const auto& e : CurrentPaper().ShiTiList)
            if (e->XiaoTiHao == number)
                return *e;
        throw std::runtime_error("no answer-key entry");
    }

    void expectTallies(const std::vector<Tally>& expected) {
        // Checks the size first, so the loop below never indexes past either list.
        ASSERT_EQ(CurrentPaper().TestList.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            // Tallies are compared in order, so a paper whose runs come in another order fails.
            const TTest& t = *CurrentPaper().TestList[i];
            EXPECT_EQ(t.TiMuType, expected[i].type);
            EXPECT_EQ(t.NumOfShiTi, expected[i].questions);
            EXPECT_EQ(t.Right, expected[i].right);
            EXPECT_EQ(t.Error, expected[i].error);
            EXPECT_FLOAT_EQ(t.Total, expected[i].total);
            EXPECT_FLOAT_EQ(t.Score, expected[i].score);
            EXPECT_FLOAT_EQ(t.MNPP, expected[i].share);
        }
    }

    // Declared first, so it is built before the other members and destroyed after them.
    GradingStateGuard grading_;
    ScriptedUi ui;
    // Each modal dialog is handed to showReport, which reads it and closes it at once.
    ModalStandIn standIn_{[this](QDialog& dialog) { return showReport(dialog); }};
    int beeps = 0;
    int reports = 0;
    QString reportTitle;
    QStringList reportRows;
    QWidget place;
    // `place` is declared above, so it exists before the host is given it as parent.
    TBrowserHost* host = new TBrowserHost(&place); // freed with its place
};

} // namespace

TEST_F(Grading, RightOnlyWhenExactlyTheKeyedOptionsAreTicked) {
    // A lowercase key still counts as right when ACD is ticked, so the comparison with the ticked
    // letters ignores case.
    sql(QStringLiteral("UPDATE 小题 SET 答案='acd' WHERE 小题号=11")); // a key in lower case
    show({1, 11, 12});
    const struct {
        int question;
        const char16_t* ticked;
        bool right;
    } cases[] = {
        {1, u"A", true},    {1, u"B", false},     {1, u"", false},  {11, u"ACD", true},
        {11, u"AC", false}, {11, u"ABCD", false}, {11, u"", false}, {12, u"AB", true},
        {12, u"B", false},  {12, u"ABC", false},
    };
    for (const auto& c : cases) {
        const QString ticked = QString::fromUtf16(c.ticked);
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(c.question).arg(ticked).toStdString());
        // Resets the page between cases, so ticks from one case do not carry into the next.
        host->RunScript(QStringLiteral("answerAgain()")); // no ticks, titles in their colour
        tick(c.question, ticked);
        ASSERT_TRUE(GradeShownPaper(*host));
        EXPECT_EQ(entry(c.question).IsRight, c.right);
        // A wrong question's title turns red and a right one's does not.
        EXPECT_EQ(titleRed(c.question), !c.right);
    }
}

// Seven right and three wrong give Right 7, Error 3, Total 10 × 2 = 20, Score 7 × 2 = 14 and share
// 7 / 10 = 0.7.
TEST_F(Grading, TalliesCountAndScoreAndGradingAgainGivesTheSame) {
    show({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const QString keys = QStringLiteral("ABCDABCDAB");
    for (int q = 1; q <= 7; ++q)
        tick(q, keys.at(q - 1));
    tick(8, QStringLiteral("A")); // wrong; 9 and 10 have nothing ticked
    // The second round must give the same tallies, so grading again replaces the earlier tallies
    // instead of adding to them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(GradeShownPaper(*host));
        expectTallies({{QStringLiteral("单选题"), 10, 7, 3, 20, 14, 0.7f}});
        for (int q = 1; q <= 10; ++q) {
            EXPECT_EQ(entry(q).IsRight, q <= 7) << q;
            EXPECT_EQ(titleRed(q), q > 7) << q;
        }
    }
    // A paper with choice questions never beeps.
    EXPECT_EQ(beeps, 0);
}

// Grading takes the shown paper and returns what it found; only recording it
// changes the paper, as the grade commands do.
TEST_F(Grading, GradingAPaperReturnsItsTalliesAndRecordsNothing) {
    show({1, 2, 14});
    tick(1, QStringLiteral("A"));
    tick(2, QStringLiteral("C"));
    // Types the key, 6, into question 14's blank, whose name repeats the number.
    host->RunScript(QStringLiteral("document.getElementsByName('14_14')[0].value = '6'"));
    // Grades into a value of its own; the current paper is not touched yet.
    const TGrading graded = GradePaperIn(*host, CurrentPaper());
    ASSERT_EQ(graded.TestList.size(), 1u);
    EXPECT_EQ(graded.TestList[0]->TiMuType, QStringLiteral("单选题"));
    EXPECT_EQ(graded.TestList[0]->Right, 1);
    EXPECT_EQ(graded.TestList[0]->Error, 1);
    EXPECT_FLOAT_EQ(graded.TestList[0]->Score, 2);
    // Only the two choice questions get verdicts; the fill-in answer goes to TextAnswerList.
    ASSERT_EQ(graded.Verdicts.size(), 2u);
    EXPECT_TRUE(graded.Verdicts[0].IsRight);
    EXPECT_FALSE(graded.Verdicts[1].IsRight);
    EXPECT_EQ(graded.Verdicts[1].GivenAnswer, QStringLiteral("C"));
    ASSERT_EQ(graded.TextAnswerList.size(), 1u);
    EXPECT_EQ(graded.TextAnswerList[0].Judged, 1);
    // The wrong title is red, but the paper holds no grading yet.
    EXPECT_TRUE(titleRed(2));
    EXPECT_TRUE(CurrentPaper().TestList.empty());
    EXPECT_TRUE(CurrentPaper().TextAnswerList.empty());
    EXPECT_FALSE(entry(1).IsRight);

    // Grading the shown paper records the same result: one right, one wrong, 2 of a possible 4.
    ASSERT_TRUE(GradeShownPaper(*host));
    expectTallies({{QStringLiteral("单选题"), 2, 1, 1, 4, 2, 0.5f}});
    EXPECT_TRUE(entry(1).IsRight);
    EXPECT_EQ(entry(2).GivenAnswer, QStringLiteral("C"));
    ASSERT_EQ(CurrentPaper().TextAnswerList.size(), 1u);
}

TEST_F(Grading, EachRunOfATypeMakesATallyScoredFromItsType) {
    // Deleting this row leaves 判断题 without a score, so its tally below has a Total and Score of 0
    // and a share of 1.
    sql(QStringLiteral("DELETE FROM 类型说明 WHERE 题目类型='判断题'")); // no score
    // The types run 单 单 多 判 单, so the last 单选题 makes a fourth tally of its own instead of joining
    // the first.
    show({1, 2, 11, 13, 16});
    tick(1, QStringLiteral("A"));
    // Question 2 is keyed B, so ticking A is wrong.
    tick(2, QStringLiteral("A"));
    tick(11, QStringLiteral("ACD"));
    tick(13, QStringLiteral("B"));
    ASSERT_TRUE(GradeShownPaper(*host));
    expectTallies({{QStringLiteral("单选题"), 2, 1, 1, 4, 2, 0.5f},
                   {QStringLiteral("多选题"), 1, 1, 0, 3, 3, 1},
                   {QStringLiteral("判断题"), 1, 1, 0, 0, 0, 1},
                   {QStringLiteral("单选题"), 1, 0, 1, 2, 0, 0}});
    EXPECT_EQ(beeps, 0);
}

TEST_F(Grading, RunsOfTheEmptyTypeCountOnlyWhenLast) {
    // Nothing is ticked, so every question is wrong. The cases put an empty type first, in the
    // middle and last, then give all three the same type.
    const QString one = QStringLiteral("单选题"), many = QStringLiteral("多选题");
    const struct {
        QStringList types; // of questions 1, 2 and 11 in turn
        std::vector<Tally> tallies;
    } cases[] = {
        {{QString(), one, many}, {{one, 1, 0, 1, 2, 0, 0}, {many, 1, 0, 1, 3, 0, 0}}},
        {{one, QString(), many}, {{one, 1, 0, 1, 2, 0, 0}, {many, 1, 0, 1, 3, 0, 0}}},
        {{one, many, QString()},
         {{one, 1, 0, 1, 2, 0, 0}, {many, 1, 0, 1, 3, 0, 0}, {QString(), 1, 0, 1, 0, 0, 0}}},
        {{one, one, one}, {{one, 3, 0, 3, 6, 0, 0}}},
    };
    // Shown once; each case edits the types of the same shown questions, then grades again.
    show({1, 2, 11});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types.join(QLatin1Char(',')).toStdString());
        for (int i = 0; i < 3; ++i)
            EditCurrentPaper([&](TShownPaper& p) { p.ShiTiList[i]->TiMuType = c.types[i]; });
        ASSERT_TRUE(GradeShownPaper(*host));
        expectTallies(c.tallies);
    }
    EXPECT_EQ(beeps, 0);
}

// Fill-in questions are not in the report: case one counts only questions 1 and 11, and its 合计 row
// gives 1 of 2 right, 2.00 of 5.00, and a share of 50.00%.
TEST_F(Grading, TheGradeButtonShowsTheReportOfTheTallies) {
    const struct {
        const char* name;
        std::vector<int> paper;
        QString ticks; // of question 1
        QStringList rows;
        int beeps;
    } cases[] = {
        {"choice and fill-in questions",
         {1, 11, 14},
         QStringLiteral("A"),
         {QStringLiteral("单选题|1|1|2.00|2.00|100.00%"),
          QStringLiteral("多选题|1|0|3.00|0.00|0.00%"),
          QStringLiteral("合计|2|1|5.00|2.00|50.00%")},
         0},
        {"no choice question",
         {14, 15},
         QString(),
         {QStringLiteral("|0|0|0.00|0.00|0.00%"), QStringLiteral("合计|0|0|0.00|0.00|0.00%")},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counters are reset, so each case counts only its own report and beeps.
        reports = beeps = 0;
        show(c.paper);
        // The second paper lacks question 1, but its tick string is empty, so nothing is run
        // against the page.
        tick(1, c.ticks);
        // Scripts the answer No for the message shown as the report closes.
        ui.Answer(MsgResult::No);
        GradePaper(*host);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(reportTitle, QStringLiteral("测试结果"));
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(reportRows, c.rows);
    }
    // One scripted message per report, and no other message is shown.
    ASSERT_EQ(ui.Shown().size(), 2); // the close question of each report
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("保存测试历史"));
}

TEST_F(Grading, WithoutAPaperItAsksForOneAndChangesNothing) {
    // Leaves a tally from earlier and marks no paper as shown, so the test can see that the tally
    // survives.
    EditCurrentPaper([](TShownPaper& p) {
        p.TestList.push_back(std::make_unique<TTest>());
        p.TestList.back()->TiMuType = QStringLiteral("上次");
        p.PaperShown = false;
    });
    GradePaper(*host);
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("请先选择试卷！"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("未选择试卷"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(reports, 0);
    ASSERT_EQ(CurrentPaper().TestList.size(), 1u);
    EXPECT_EQ(CurrentPaper().TestList[0]->TiMuType, QStringLiteral("上次"));
}

TEST_F(Grading, AFailureEndsGradingWithoutAReport) {
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool browserError;
    } cases[] = {
        {"a question the page lacks",
         [] { EditCurrentPaper([](TShownPaper& p) { p.ShiTiList.front()->XiaoTiHao = 999; }); },
         true},
        {"a failing score query", [this] { sql(QStringLiteral("DROP TABLE 类型说明")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({1, 2});
        // Clears the tallies first, so an empty list afterwards shows that the failed grading
        // recorded nothing.
        EditCurrentPaper([](TShownPaper& p) { p.TestList.clear(); });
        c.spoil();
        if (c.browserError)
            EXPECT_THROW(GradePaper(*host), BrowserError);
        else
            EXPECT_THROW(GradePaper(*host), DbError);
        // An exception leaves before the report is opened.
        EXPECT_EQ(reports, 0);
        EXPECT_TRUE(CurrentPaper().TestList.empty());
    }
}

// "2/1" is option B of question 2 and "T2_2" is its title. In both cases question 1 is graded and
// turns red before the failure, and question 3 is never reached.
TEST_F(Grading, AnElementThePageLacksEndsGradingThere) {
    // Nothing is ticked: questions 1 to 3 are all wrong.
    const struct {
        const char* removed;
        std::vector<int> red, notRed;
    } cases[] = {
        {"2/1", {1}, {2, 3}},
        {"T2_2", {1}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        show({1, 2, 3});
        EditCurrentPaper([](TShownPaper& p) { p.TestList.clear(); });
        host->RunScript(
            QStringLiteral("document.getElementById('%1').remove()").arg(QLatin1String(c.removed)));
        try {
            GradePaper(*host);
            ADD_FAILURE() << "no error raised";
        } catch (const BrowserError& e) {
            // The error message names the missing element.
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QLatin1String(c.removed)));
        }
        // The questions before the missing element were graded and coloured.
        for (const int number : c.red)
            EXPECT_TRUE(titleRed(number)) << number;
        for (const int number : c.notRed)
            EXPECT_FALSE(titleRed(number)) << number;
        EXPECT_EQ(reports, 0);
        EXPECT_TRUE(CurrentPaper().TestList.empty());
    }
}

// A decoy checkbox named '2/1' is put first in the page. Grading reads the decoy and not the real
// option B, so question 2 counts as unticked and wrong.
TEST_F(Grading, AnOptionIsTheFirstElementWhoseIdOrNameMatches) {
    show({1, 2});
    // An element named like option B of question 2 that comes first in the page
    // is the one read; the real option is ticked, this one is not.
    host->RunScript(QStringLiteral("var e = document.createElement('input');"
                                   "e.type = 'checkbox'; e.setAttribute('name', '2/1');"
                                   "document.body.insertBefore(e, document.body.firstChild)"));
    tick(1, QStringLiteral("A"));
    tick(2, QStringLiteral("B"));
    ASSERT_TRUE(GradeShownPaper(*host));
    EXPECT_TRUE(entry(1).IsRight);
    EXPECT_FALSE(entry(2).IsRight);
    // Ticking the decoy makes question 2 right, although the real option is also ticked.
    host->RunScript(QStringLiteral("document.getElementsByName('2/1')[0].checked = true"));
    ASSERT_TRUE(GradeShownPaper(*host));
    EXPECT_TRUE(entry(2).IsRight);
}

TEST_F(Grading, TheReportLaidOutWhileThePaperIsReadIsTheOneWrittenAtOnce) {
    // The load state followed by the whole markup; "complete" at its start shows that the page
    // finished loading.
    const QString page = QStringLiteral("document.readyState + document.documentElement.outerHTML");
    const struct {
        const char* name;
        QString ticks; // of questions 1, 2, 11 and 13, in turn
        TReportOptions options;
    } cases[] = {
        {"nothing ticked", QStringLiteral("   "), {}},
        {"some right, a mock exam's time", QStringLiteral("A C AC B"), {754, false}},
        {"all right", QStringLiteral("A B ACD B"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs of five types, a fill-in and a subjective question below.
        show({1, 2, 11, 12, 13, 14, 15, 16, 3});
        // Splitting "   " gives four empty strings, and value() returns an empty string for any
        // index beyond the list, so a question with no entry gets no tick.
        const QStringList ticks = c.ticks.split(u' ');
        const int numbers[] = {1, 2, 11, 13};
        for (int i = 0; i < 4; ++i)
            tick(numbers[i], ticks.value(i));
        host->RunScript(QStringLiteral("document.getElementsByName('14_14')[0].value = '6'"));
        // Grades and lays out the report with these options; an empty result means grading failed.
        const auto graded = GradeIntoReport(*host, nullptr, c.options);
        ASSERT_TRUE(graded);
        const QString prepared = graded->WebBrowser1->RunScript(page).toString();
        // Built after grading has been recorded, with the same options. Its page must be
        // identical, markup and state, to the one prepared during grading.
        TFrmShowTestResult atOnce(nullptr, c.options);
        EXPECT_EQ(prepared, atOnce.WebBrowser1->RunScript(page).toString());
        EXPECT_TRUE(prepared.startsWith(QLatin1String("complete<html")));
        // The report mentions the fill-in type, even though it has no tally row.
        EXPECT_TRUE(prepared.contains(QStringLiteral("填空题")));
    }
}
