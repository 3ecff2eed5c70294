// The narrowing of a paper by scope and type, and the reasons the filter gives
// when nothing is left, on a real data file.

#include "DataError.h"
#include "FilterTest.h"
#include "PaperList.h"
#include "QuestionFilter.h"

#include <functional>

namespace {

// Question 21 is in chapter 21, off the paper, so on paper 1-20 the favourite scope keeps only 2,
// 9 and 17.
const QString Favourite = QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(2,9,17,21)");
// Tests 1 and 2: 3 and 12 answered wrong (3 twice), 4 right, 22 wrong but off the paper.
const QString History =
    QStringLiteral("INSERT INTO 测试题目 VALUES(1,3,0),(1,4,-1),(2,3,0),(2,12,0),(2,22,0)");

// The second field is the count of types offered, always FilterTypes().size() here. The cases show
// its role: with 0 offered, an empty tick list passes and the scope alone decides. With 5 offered,
// an empty tick list is refused with the no-type message.
FilterSettings choose(FilterScope scope, const QStringList& types = FilterTypes()) {
    return {scope, int(FilterTypes().size()), types};
}

// FilterTypes() without one type, in table order.
QStringList allBut(const QString& type) {
    QStringList types = FilterTypes();
    types.removeAll(type);
    return types;
}

struct KeepCase {
    const char* name;
    QStringList data; // statements run on the data file first
    std::vector<int> paper;
    FilterSettings settings;
    std::vector<int> kept; // ascending
};

class Keeps : public FilterTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(Keeps, OnlyQuestionsOfThePaperInScopeAndOfATickedType) {
    const KeepCase& c = GetParam();
    for (const QString& statement : c.data)
        sql(statement);
    // FilterPaper returns either kept numbers or a refusal. The streamed refusal text is only
    // evaluated when the assertion fails, that is, when a refusal is present.
    const FilterOutcome outcome = FilterPaper(c.paper, c.settings, module->ADOQuery2);
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->text.toStdString();
    EXPECT_EQ(Sorted(outcome.numbers), c.kept);
    // The filter must leave the query it used closed.
    EXPECT_FALSE(module->ADOQuery2.Active());
}

// Worked cases. Unticking 单选题 drops 1-8. Question 5 moved to 判断题, a type not in the list, is
// dropped even with all types ticked. A quote in a type name must still match. {19,2,9,2} yields
// {2,9,19}, each number once. 999 is not in the file and is dropped without a refusal. From
// History, 3 and 12 were once wrong; 22 is off the paper. With 多选题 ticked only 12 remains, since 3
// is a 单选题.
INSTANTIATE_TEST_SUITE_P(
    Scopes, Keeps,
    ::testing::Values(
        KeepCase{"all_types_all_questions",
                 {},
                 Numbers(1, 20),
                 choose(FilterScope::All),
                 Numbers(1, 20)},
        KeepCase{"last_type_unticked",
                 {},
                 Numbers(1, 20),
                 choose(FilterScope::All, allBut(QStringLiteral("主观题"))),
                 Numbers(1, 18)},
        KeepCase{"first_type_unticked",
                 {},
                 Numbers(1, 20),
                 choose(FilterScope::All, allBut(QStringLiteral("单选题"))),
                 Numbers(9, 20)},
        KeepCase{"two_types",
                 {},
                 Numbers(1, 20),
                 choose(FilterScope::All, {QStringLiteral("多选题"), QStringLiteral("填空题")}),
                 Joined(Numbers(9, 12), Numbers(16, 18))},
        KeepCase{"type_missing_from_the_type_list",
                 {QStringLiteral("UPDATE 小题 SET 题目类型='判断题' WHERE 小题号=5")},
                 Numbers(1, 20),
                 choose(FilterScope::All),
                 Joined(Numbers(1, 4), Numbers(6, 20))},
        KeepCase{"type_with_a_quote",
                 {QStringLiteral("UPDATE 类型说明 SET 题目类型='单''选' WHERE 题目类型='单选题'"),
                  QStringLiteral("UPDATE 小题 SET 题目类型='单''选' WHERE 题目类型='单选题'")},
                 Numbers(1, 20),
                 choose(FilterScope::All, {QStringLiteral("单'选")}),
                 Numbers(1, 8)},
        KeepCase{
            "unsorted_paper_with_repeats", {}, {19, 2, 9, 2}, choose(FilterScope::All), {2, 9, 19}},
        KeepCase{"numbers_gone_from_the_file", {}, {3, 999}, choose(FilterScope::All), {3}},
        KeepCase{"favourites_of_the_paper",
                 {Favourite},
                 Numbers(1, 20),
                 choose(FilterScope::Favourites),
                 {2, 9, 17}},
        KeepCase{"favourites_of_a_ticked_type",
                 {Favourite},
                 Numbers(1, 20),
                 choose(FilterScope::Favourites, {QStringLiteral("单选题")}),
                 {2}},
        KeepCase{"once_wrong_in_any_test",
                 {History},
                 Numbers(1, 20),
                 choose(FilterScope::OnceWrong),
                 {3, 12}},
        KeepCase{"once_wrong_of_a_ticked_type",
                 {History},
                 Numbers(1, 20),
                 choose(FilterScope::OnceWrong, {QStringLiteral("多选题")}),
                 {12}},
        // A data file without types offers none to tick: the scope alone decides.
        KeepCase{"no_types_offered_all", {}, {5, 19, 7}, {FilterScope::All, 0, {}}, {5, 7, 19}},
        KeepCase{"no_types_offered_favourites",
                 {Favourite},
                 Numbers(1, 20),
                 {FilterScope::Favourites, 0, {}},
                 {2, 9, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QStringList data;
    std::vector<int> paper;
    FilterSettings settings;
    QString text;
    QString caption;
    MsgIcon icon;
};

class Refuses : public FilterTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal carries its message and no numbers at all.
TEST_P(Refuses, WithItsMessage) {
    const RefusalCase& c = GetParam();
    for (const QString& statement : c.data)
        sql(statement);
    const FilterOutcome outcome = FilterPaper(c.paper, c.settings, module->ADOQuery2);
    // A fatal assertion, so an absent refusal is never dereferenced below.
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->text, c.text);
    EXPECT_EQ(outcome.refusal->caption, c.caption);
    EXPECT_EQ(outcome.refusal->icon, c.icon);
    EXPECT_TRUE(outcome.numbers.empty());
}

const QString NoType = QStringLiteral(" 必须至少选择一种题型!");
const QString NoQuestion = QStringLiteral("没有可以过滤的题目！");
const QString NoneInScope = QStringLiteral("没有符合试题范围的试题!");

// Builds a case for the "none in scope" refusal, which always has caption 无试题 and the question
// icon.
RefusalCase noneInScope(const char* name, QStringList data, std::vector<int> paper,
                        FilterSettings settings) {
    return {name,        std::move(data),          std::move(paper), std::move(settings),
            NoneInScope, QStringLiteral("无试题"), MsgIcon::Question};
}

// An empty paper is refused as empty even when no types are offered. Favourites 21 and 22 are off
// the paper, so nothing is in scope. Rows stored with -1 count as right (see History), so none is
// once wrong. 998 and 999 are missing from the file: the paper is not empty but nothing of it
// remains, giving the "none in scope" message.
INSTANTIATE_TEST_SUITE_P(
    Checks, Refuses,
    ::testing::Values(
        RefusalCase{"no_type_ticked",
                    {},
                    Numbers(1, 20),
                    choose(FilterScope::All, {}),
                    NoType,
                    QStringLiteral("选择题型"),
                    MsgIcon::Warning},
        // The ticks are checked before the paper.
        RefusalCase{"no_type_ticked_on_an_empty_paper",
                    {},
                    {},
                    choose(FilterScope::All, {}),
                    NoType,
                    QStringLiteral("选择题型"),
                    MsgIcon::Warning},
        RefusalCase{"empty_paper",
                    {},
                    {},
                    choose(FilterScope::All),
                    NoQuestion,
                    QStringLiteral("没有题目"),
                    MsgIcon::Question},
        RefusalCase{"empty_paper_without_types",
                    {},
                    {},
                    {FilterScope::Favourites, 0, {}},
                    NoQuestion,
                    QStringLiteral("没有题目"),
                    MsgIcon::Question},
        noneInScope("no_favourite", {}, Numbers(1, 20), choose(FilterScope::Favourites)),
        noneInScope("favourites_only_off_the_paper",
                    {QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(21,22)")},
                    Numbers(1, 20), choose(FilterScope::Favourites)),
        noneInScope("empty_test_history", {}, Numbers(1, 20), choose(FilterScope::OnceWrong)),
        noneInScope("every_stored_answer_right",
                    {QStringLiteral("INSERT INTO 测试题目 VALUES(1,3,-1),(1,12,-1)")},
                    Numbers(1, 20), choose(FilterScope::OnceWrong)),
        noneInScope("ticked_types_not_on_the_paper", {}, Numbers(1, 8),
                    choose(FilterScope::All, {QStringLiteral("填空题"), QStringLiteral("主观题")})),
        noneInScope("favourites_of_other_types", {Favourite}, Numbers(1, 20),
                    choose(FilterScope::Favourites, {QStringLiteral("主观题")})),
        noneInScope("paper_gone_from_the_file", {}, {998, 999}, choose(FilterScope::All))),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// LoadFilterTypes follows the table's row order. Deleting and re-inserting 单选题 moves it to the
// end, and an empty table gives an empty list.
TEST_F(FilterTest, TypesAreOfferedInTableOrder) {
    EXPECT_EQ(LoadFilterTypes(module->ADOQuery2), FilterTypes());
    sql(QStringLiteral("DELETE FROM 类型说明 WHERE 题目类型='单选题'"));
    sql(QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) VALUES('单选题','',1)"));
    QStringList moved = allBut(QStringLiteral("单选题"));
    moved << QStringLiteral("单选题");
    EXPECT_EQ(LoadFilterTypes(module->ADOQuery2), moved);
    sql(QStringLiteral("DELETE FROM 类型说明"));
    EXPECT_TRUE(LoadFilterTypes(module->ADOQuery2).isEmpty());
}

// The fixture is not rebuilt inside the loop, so the drops accumulate: the second case runs with
// 测试题目 already gone. Each failing filter must throw DbError and leave the shown paper as it was.
TEST_F(FilterTest, AFailingStatementRaisesAndChangesNothing) {
    struct Case {
        const char* name;
        QString drop;
        FilterScope scope;
    };
    const Case cases[] = {
        {"history", QStringLiteral("DROP TABLE 测试题目"), FilterScope::OnceWrong},
        {"questions", QStringLiteral("DROP TABLE 小题"), FilterScope::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(c.drop);
        SetPaper({1, 2});
        EXPECT_THROW(FilterPaper({1, 2}, choose(c.scope), module->ADOQuery2), DbError);
        EXPECT_EQ(PaperNumbers(), (std::vector<int>{1, 2}));
    }
    // Once 类型说明 is gone, loading the types throws as well.
    sql(QStringLiteral("DROP TABLE 类型说明"));
    EXPECT_THROW(LoadFilterTypes(module->ADOQuery2), DbError);
}

// ShownPaperNumbers keeps the list's order and repeats, unlike the filter's output, which holds
// each number once.
TEST_F(FilterTest, ShownPaperNumbersFollowTheList) {
    SetPaper({7, 3, 3, 12});
    EXPECT_EQ(ShownPaperNumbers(), (std::vector<int>{7, 3, 3, 12}));
    SetPaper({});
    EXPECT_TRUE(ShownPaperNumbers().empty());
}
