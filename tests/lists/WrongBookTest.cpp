// The wrong-answer book: mastery from the stored outcomes, the list and its
// filters, the papers made from it with the answers given earlier beside the
// keys, and the answers of a stored test on its reopened paper.

#include "AnswerHistory.h"
#include "BrowserHost.h"
#include "CTB.h"
#include "Global.h"
#include "ModalStandIn.h"
#include "ReviewCommand.h"
#include "ReviewTest.h"
#include "WGZX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>

namespace {

// A stored outcome: the question, right or not, the answer given.
struct Answer {
    // The question number; store treats 30 as the fill-in question and every other number as a
    // choice question.
    int number;
    // Stored as -1 or 0 in 回答正确 for choice questions, and as 1 or 0 in 评判 for question 30.
    bool right;
    // Goes into 所给答案 as typed; an empty answer shows as （未作答） on a reopened paper, as the last
    // test checks.
    QString given;
};

class WrongBook : public ReviewTest {
protected:
    // Stores a test at `time`; choice questions go to 测试题目, question 30
    // (the fill-in question) only to 测试作答 with its judgement.
    int store(const QString& time, const std::vector<Answer>& answers) {
        // The test row comes first because both inserts below need its number.
        const int test = storeTest(time, 0, 0, 0, 0, 0, {});
        for (const Answer& a : answers) {
            // Question 30 gets no 测试题目 row, so its outcome comes only from 评判. Choice questions
            // get a NULL 评判 and take their outcome from 回答正确.
            if (a.number != 30)
                sql(QStringLiteral(
                        "INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES(%1,%2,%3)")
                        .arg(test)
                        .arg(a.number)
                        .arg(a.right ? -1 : 0));
            // Every answer, question 30's too, gets a 测试作答 row holding the answer given, which the
            // papers later show beside the key.
            sql(QStringLiteral("INSERT INTO 测试作答(测试编号,小题号,所给答案,评判) "
                               "VALUES(%1,%2,'%3',%4)")
                    .arg(test)
                    .arg(a.number)
                    .arg(a.given, a.number == 30 ? QString::number(a.right ? 1 : 0)
                                                 : QStringLiteral("NULL")));
        }
        return test;
    }

    // Question 1 wrong once, then right three times: mastered. Question 3 wrong
    // twice, right once since. Question 2 always right. Question 30 (fill-in)
    // wrong once. Question 29 right, then wrong in the last test.
    void knownHistory() {
        // The tests are a day apart and stored in time order, so the last mistakes checked later
        // follow from these times: question 3 on the second day, 29 on the fourth, 30 on the
        // second.
        store(QStringLiteral("2026-01-01 08:00:00"), {{1, false, QStringLiteral("B")},
                                                      {2, true, QStringLiteral("A")},
                                                      {3, false, QStringLiteral("B")},
                                                      {29, true, QStringLiteral("AB")}});
        store(QStringLiteral("2026-01-02 08:00:00"), {{1, true, QStringLiteral("A")},
                                                      {3, false, QStringLiteral("")},
                                                      {30, false, QStringLiteral("２")}});
        store(QStringLiteral("2026-01-03 08:00:00"),
              {{1, true, QStringLiteral("A")}, {3, true, QStringLiteral("A")}});
        store(QStringLiteral("2026-01-04 08:00:00"),
              {{1, true, QStringLiteral("A")}, {29, false, QStringLiteral("A")}});
    }

    // Keeps the book's order, so comparisons check the ascending order as well as which questions
    // are listed.
    static std::vector<int> numbers(const std::vector<TWrongQuestion>& questions) {
        std::vector<int> n;
        n.reserve(questions.size());
        for (const TWrongQuestion& q : questions)
            n.push_back(q.XiaoTiHao);
        return n;
    }
};

} // namespace

// The cases show that mastery needs at least one mistake and three rights after the last one.
// Never wrong stays unmastered even with a streak of 3. A later mistake resets the streak to 0 but
// keeps counting toward wrong.
TEST(Mastery, ThreeRightInARowAfterTheLastMistake) {
    const struct {
        std::vector<bool> outcomes;
        int wrong, streak;
        bool mastered;
    } cases[] = {
        {{}, 0, 0, false},
        {{true, true, true}, 0, 3, false}, // never wrong: not in the book at all
        {{false}, 1, 0, false},
        {{false, true, true}, 1, 2, false},
        {{false, true, true, true}, 1, 3, true},
        {{false, true, true, true, false}, 2, 0, false}, // a new mistake starts again
        {{false, true, true, true, false, true, true, true}, 2, 3, true},
        {{true, true, true, false, true}, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcomes.size());
        const TMastery m = MasteryOf(c.outcomes);
        EXPECT_EQ(m.wrong, c.wrong);
        EXPECT_EQ(m.rightStreak, c.streak);
        EXPECT_EQ(m.mastered, c.mastered);
    }
}

// Traced from knownHistory: 1 is false, true, true, true, giving 1 wrong and mastered. 3 is false,
// false, true, giving 2 wrong. 29 is true, false and 30 is false, each giving 1 wrong. Question 2
// was never wrong and is absent.
TEST_F(WrongBook, ListsEveryQuestionEverWrongWithCountsAndLastMistake) {
    knownHistory();
    const std::vector<TWrongQuestion> book = ReadWrongQuestions();
    ASSERT_EQ(numbers(book), std::vector<int>({1, 3, 29, 30}));
    const struct {
        int wrong;
        const char* last;
        bool mastered;
    } expected[] = {{1, "2026-01-01 08:00:00", true},
                    {2, "2026-01-02 08:00:00", false},
                    {1, "2026-01-04 08:00:00", false},
                    {1, "2026-01-02 08:00:00", false}};
    for (size_t i = 0; i < book.size(); ++i) {
        SCOPED_TRACE(book[i].XiaoTiHao);
        EXPECT_EQ(book[i].mastery.wrong, expected[i].wrong);
        EXPECT_EQ(book[i].lastWrong, QString::fromUtf8(expected[i].last));
        EXPECT_EQ(book[i].mastery.mastered, expected[i].mastered);
        EXPECT_EQ(book[i].chapterName, QStringLiteral("第1章 基础"));
    }
}

// Only question 1 is mastered, so it alone is hidden until ShowMastered is ticked.
TEST_F(WrongBook, MasteredQuestionsLeaveTheListUntilTheFilterShowsThem) {
    knownHistory();
    TFrmCTB book;
    EXPECT_EQ(numbers(book.Listed()), std::vector<int>({3, 29, 30}));
    book.ShowMastered->setChecked(true);
    EXPECT_EQ(numbers(book.Listed()), std::vector<int>({1, 3, 29, 30}));
    // A new mistake brings question 1 back.
    store(QStringLiteral("2026-01-05 08:00:00"), {{1, false, QStringLiteral("C")}});
    // A newly built form reads the history again. After the fifth test, question 1's streak is 0,
    // so it is listed without the filter.
    TFrmCTB again;
    EXPECT_EQ(numbers(again.Listed()), std::vector<int>({1, 3, 29, 30}));
}

// The paper takes the unmastered listed questions. EarlierAnswers holds each question's latest
// answer whatever its outcome: 3 has the right "A" from the third day, not its wrong answers.
// Question 1 is not on the paper, so it has no entry.
TEST_F(WrongBook, APaperHoldsExactlyTheListedQuestionsWithTheirLastAnswers) {
    knownHistory();
    TFrmCTB book;
    book.MakeWholePaper();
    EXPECT_EQ(book.result(), QDialog::Accepted);
    const TPaperRequest& paper = book.Paper();
    EXPECT_EQ(paper.Numbers(), std::vector<int>({3, 29, 30}));
    EXPECT_EQ(paper.EarlierAnswers.value(3), QStringLiteral("A"));
    EXPECT_EQ(paper.EarlierAnswers.value(29), QStringLiteral("A"));
    EXPECT_EQ(paper.EarlierAnswers.value(30), QStringLiteral("２"));
    EXPECT_FALSE(paper.EarlierAnswers.contains(1));
}

// With mastered questions shown, the picker gets the list size 4 and the spin box value 2. The
// indices it returns, 0 and 3, pick the first and fourth listed questions, 1 and 30. The spin
// box's maximum follows the list size.
TEST_F(WrongBook, ARandomPaperTakesTheChosenNumberOfListedQuestions) {
    knownHistory();
    TFrmCTB book;
    book.ShowMastered->setChecked(true);
    size_t asked = 0;
    book.SetPicker([&](size_t size, size_t count) {
        asked = count;
        EXPECT_EQ(size, 4u);
        return std::vector<size_t>{0, 3};
    });
    book.RandomCount->setValue(2);
    book.RandomButton->click();
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(book.Paper().Numbers(), std::vector<int>({1, 30}));
    EXPECT_EQ(book.RandomCount->maximum(), 4);
}

// The new chapter 22 sits under 20, and its section 221 under 22. Question 2 is moved into 221,
// then answered wrong, so it joins the book under 第2章 提高 while the other wrong questions stay
// under 第1章 基础.
TEST_F(WrongBook, TheChapterChoiceListsOneChaptersQuestions) {
    knownHistory();
    // Question 2 moves to a section of another chapter and is then answered wrong.
    sql(QStringLiteral(
        "INSERT INTO 题目类别(编号,名称,父级编号,属性) VALUES(22,'第2章 提高',20,'1'),"
        "(221,'2.1 小节',22,'1')"));
    sql(QStringLiteral("UPDATE 小题 SET 所属编号=221 WHERE 小题号=2"));
    store(QStringLiteral("2026-01-05 08:00:00"), {{2, false, QStringLiteral("B")}});
    TFrmCTB book;
    // Each chapter with a wrong question gets its own entry after the all-chapters entry.
    ASSERT_EQ(book.ChapterBox->count(), 3); // 全部章节, 第1章, 第2章
    EXPECT_EQ(book.ChapterBox->itemText(0), QStringLiteral("全部章节"));
    EXPECT_EQ(numbers(book.Listed()), std::vector<int>({2, 3, 29, 30}));
    book.ChapterBox->setCurrentIndex(book.ChapterBox->findText(QStringLiteral("第2章 提高")));
    EXPECT_EQ(numbers(book.Listed()), std::vector<int>({2}));
    book.MakeWholePaper();
    EXPECT_EQ(book.Paper().Numbers(), std::vector<int>({2}));
}

TEST_F(WrongBook, ThePaperFromTheBookShowsYourAnswerBesideEachKey) {
    knownHistory();
    QWidget place;
    place.resize(800, 600);
    auto* browser = new TBrowserHost(&place);
    const ModalStandIn standIn([](QDialog& d) {
        d.show();
        if (auto* review = dynamic_cast<TFrmWGZX*>(&d))
            review->WrongBookButton->click();
        else if (auto* book = dynamic_cast<TFrmCTB*>(&d))
            book->WholeButton->click();
        return d.result();
    });
    ShowReview(*browser, nullptr);
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 6);
    EXPECT_EQ(CurrentPaper().Request.PaperKind, QStringLiteral("错题本"));
    EXPECT_EQ(browser->RunScript(QStringLiteral("document.title")).toString(),
              QStringLiteral("错题本"));
    const QStringList shown =
        browser
            ->RunScript(QStringLiteral("Array.from(document.querySelectorAll('.EarlierAnswer'))"
                                       ".map(function (e) { return e.textContent; })"))
            .toStringList();
    // One line per question, in the paper's order 3, 29, 30, with the answers traced in
    // knownHistory.
    EXPECT_EQ(shown, QStringList({QStringLiteral("你的答案：A"), QStringLiteral("你的答案：A"),
                                  QStringLiteral("你的答案：２")}));
    // They belong to that paper only: the next one built shows none.
    showPaper(*browser, {3, 29, 30}, QStringLiteral("第1章 基础"));
    EXPECT_TRUE(CurrentPaper().Request.EarlierAnswers.isEmpty());
    EXPECT_EQ(
        browser->RunScript(QStringLiteral("document.querySelectorAll('.EarlierAnswer').length"))
            .toInt(),
        0);
}

TEST_F(WrongBook, AReopenedTestShowsTheAnswersGivenInIt) {
    const int test =
        store(QStringLiteral("2026-01-01 08:00:00"), {{1, false, QStringLiteral("B")},
                                                      {2, true, QStringLiteral("A")},
                                                      {29, false, QStringLiteral("")}});
    QWidget place;
    auto* browser = new TBrowserHost(&place);
    standInForUser([&](TFrmWGZX& d) {
        DoubleClickRow(d, 0);
        d.BitBtn2->click();
    });
    ShowReview(*browser, nullptr);
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 5);
    ASSERT_GT(test, 0);
    // In page order, inside each question's answer, before the key.
    const QStringList shown =
        browser
            ->RunScript(QStringLiteral(
                "Array.from(document.querySelectorAll('span[id^=Answer] .EarlierAnswer'))"
                ".map(function (e) { return e.textContent; })"))
            .toStringList();
    // Question 29 was answered with an empty string, so it shows the unanswered text instead of an
    // answer.
    EXPECT_EQ(shown, QStringList({QStringLiteral("你的答案：B"), QStringLiteral("你的答案：A"),
                                  QStringLiteral("你的答案：（未作答）")}));
}
