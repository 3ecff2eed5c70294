// The statements of the question search on a real data file: the scope
// entries, the scope of ticked names, and the questions a text finds.

#include "FavouriteSearchTest.h"
#include "QuestionSearch.h"

#include <algorithm>

namespace {

class Search : public ListsTest {
protected:
    // The questions found, ascending.
    std::vector<int> find(const QString& text, const QStringList& names) {
        TDbQuery& query = module->ADOQuery2;
        QuestionSearch::OpenMatches(query, text, QuestionSearch::ScopeNumbers(query, names));
        std::vector<int> found;
        for (; !query.Eof(); query.Next())
            found.push_back(query.FieldAsInteger(QStringLiteral("小题号")));
        std::sort(found.begin(), found.end());
        return found;
    }
};

const QString Chapter1 = QStringLiteral("第1章 基础");
const QString Chapter2 = QStringLiteral("第2章 进阶");
const QString Shared = QStringLiteral("共同章");
const QStringList Everything = {Chapter1, Shared, Chapter2, Shared};

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

TEST_F(Search, ScopeEntriesAreTheCategoriesTwoLevelsBelowTheTop) {
    EXPECT_EQ(QuestionSearch::ScopeEntryNames(module->ADOQuery2), Everything);
}

TEST_F(Search, ScopeIsTheNamedCategoriesAndTheirDirectSubCategories) {
    const struct {
        QStringList names;
        std::vector<int> scope;
    } cases[] = {
        {{Chapter1}, {11, 111}},
        {{Chapter2}, {21}},   // no sub-category
        {{Shared}, {12, 22}}, // every category of that name
        {{Shared, Shared}, {12, 22}},
        {{QStringLiteral("科目一")}, {10, 11, 12}}, // a name of another level
        {{QStringLiteral("1.1 小节")}, {111, 1111}},
        {{Chapter1, Chapter2}, {11, 21, 111}},
        {{QStringLiteral("没有这一章")}, {}},
        {{QStringLiteral("第1章 基础 ")}, {}}, // names match whole
        {{QStringLiteral("第1章%")}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(sorted(QuestionSearch::ScopeNumbers(module->ADOQuery2, c.names)),
                  sorted(c.scope));
    }
}

TEST_F(Search, FindsTheQuestionsWhoseTextContainsTheTextAsTyped) {
    const struct {
        QString text;
        QStringList names;
        std::vector<int> found;
    } cases[] = {
        // An empty text finds every question in scope, never one deeper.
        {QString(), Everything, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {QString(), {Chapter1}, {1, 2, 3, 4}},
        {QString(), {Chapter2}, {7, 8, 9}},
        {QString(), {Shared}, {6, 10}},
        {QStringLiteral("题目"), Everything, {6, 10}},
        {QStringLiteral("题目"), {QStringLiteral("1.1 小节")}, {5}},
        {QStringLiteral("偶数"), Everything, {2}},
        {QStringLiteral("sure"), {Chapter1}, {}},
        // "%" stands for any run of characters, "_" for any one character.
        {QStringLiteral("100%"), Everything, {7, 8}},
        {QStringLiteral("100"), Everything, {7, 8}},
        {QStringLiteral("%"), Everything, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {QStringLiteral("_"), Everything, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {QStringLiteral("I'm%sure"), Everything, {7}},
        {QStringLiteral("1_1"), Everything, {1}},
        {QStringLiteral("共同章_的题目"), Everything, {6, 10}},
        {QStringLiteral("=____"), Everything, {3}},
        {QStringLiteral("=_____"), Everything, {3}},
        {QStringLiteral("=______"), Everything, {}},
        // Every other character, quotes and the backslash too, is itself.
        {QStringLiteral("\\"), Everything, {9}},
        {QStringLiteral("'"), Everything, {7}},
        {QStringLiteral("I'm"), Everything, {7}},
        {QStringLiteral("' OR 1=1 --"), Everything, {}},
        {QStringLiteral("%' OR '1'='1"), Everything, {}},
        // Not trimmed.
        {QStringLiteral(" sure"), Everything, {7, 8}},
        {QStringLiteral("100 sure"), Everything, {8}},
        {QStringLiteral(" 1+1"), Everything, {}},
        {QStringLiteral("1+1"), Everything, {1}},
        // Letter case as SQLite's LIKE compares: ASCII letters alike.
        {QStringLiteral("i'M"), Everything, {7}},
        {QStringLiteral("PERCENT"), Everything, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("[%1] in %2").arg(c.text, c.names.join(QLatin1Char('|'))).toStdString());
        EXPECT_EQ(find(c.text, c.names), c.found);
    }
}

// The bank stores "<" as "&lt;": what the screen shows finds it, and so does
// what the bank stores.
TEST_F(Search, FindsTheTextAsTheScreenShowsIt) {
    sql(QStringLiteral("UPDATE 小题 SET 题目内容='语句 cout &lt;&lt; x 与 a &amp;&amp; b（　）。' "
                       "WHERE 小题号=1"));
    const struct {
        QString text;
        std::vector<int> found;
    } cases[] = {
        {QStringLiteral("<<"), {1}},     {QStringLiteral("cout << x"), {1}},
        {QStringLiteral("a && b"), {1}}, {QStringLiteral("&lt;&lt;"), {1}},
        {QStringLiteral(">>"), {}},      {QStringLiteral("<b>"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.text, {Chapter1}), c.found) << c.text.toStdString();
}

TEST_F(Search, ResultHasEveryColumnOfTheQuestions) {
    TDbQuery& query = module->ADOQuery2;
    QuestionSearch::OpenMatches(query, QStringLiteral("偶数"), {11});
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldNames(),
              (QStringList{
                  QStringLiteral("小题号"), QStringLiteral("大题号"), QStringLiteral("所属编号"),
                  QStringLiteral("题目类型"), QStringLiteral("题目内容"), QStringLiteral("答案"),
                  QStringLiteral("解释"), QStringLiteral("是否单项"), QStringLiteral("是否收藏")}));
    EXPECT_EQ(query.FieldAsString(QStringLiteral("答案")), QStringLiteral("AC"));
}
