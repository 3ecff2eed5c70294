// The drawing of a mock exam paper, driven directly with chosen settings and
// seeds: scope, sources, quantities per type and the random choice.

#include "DataError.h"
#include "Global.h"
#include "MockExamTest.h"
#include "PaperDrawing.h"
#include "PaperList.h"
#include "QuestionPage.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

const QString Single = QStringLiteral("单选题");
const QString Multiple = QStringLiteral("多选题");
// 综合题 questions come in groups, and a group counts by its lead question.
const QString Reading = QStringLiteral("综合题");
const QString Blank = QStringLiteral("填空题");
const QString Essay = QStringLiteral("主观题");

// Settings as the dialog makes them: four source boxes, one quantity per type.
MockExamSettings settings(const QStringList& sources, const QMap<QString, int>& asked,
                          MockScope scope = MockScope::All) {
    MockExamSettings s;
    s.scope = scope;
    // The dialog makes four source boxes; here only the names in `sources` count as ticked.
    s.sourceBoxes = 4;
    s.sources = sources;
    // One quantity per type in MockTypes order; a type not asked for gets 0.
    for (const QString& type : MockTypes())
        s.quantities.push_back({type, asked.value(type, 0)});
    return s;
}

const QStringList BothSources = {QStringLiteral("科目一"), QStringLiteral("科目二")};

// Enough of every type to take all candidates.
QMap<QString, int> everything() {
    QMap<QString, int> asked;
    // 300 is the fields' maximum and more than any type has, so every candidate is taken.
    for (const QString& type : MockTypes())
        asked[type] = 300;
    return asked;
}

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool distinct(const std::vector<int>& numbers) {
    return std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

class DrawingTest : public MockExamTest {
protected:
    PaperDraw draw(const MockExamSettings& s, unsigned seed = 1) {
        // A seeded generator, so a draw can be repeated exactly.
        std::mt19937 random(seed);
        return DrawPaper(s, module->ADOQuery2, random);
    }

    // The paper's numbers; fails the test when the draw was refused.
    std::vector<int> paper(const MockExamSettings& s, unsigned seed = 1) {
        const PaperDraw d = draw(s, seed);
        // Prints the refusal's text, then still returns the numbers so the caller's checks go on.
        EXPECT_FALSE(d.refusal) << (d.refusal ? d.refusal->text.toStdString() : std::string());
        return d.numbers;
    }

    QString typeOf(int number) {
        TDbQuery q(module->ADOConnection1);
        // The number is formatted into the statement.
        q.AddLine(QStringLiteral("SELECT 题目类型 FROM 小题 WHERE 小题号=%1").arg(number));
        q.Open();
        return q.FieldAsString(QStringLiteral("题目类型"));
    }
};

} // namespace

TEST_F(DrawingTest, TheBankIsNumberedAsTheTestsExpect) {
    // The layout the other tests rely on: 50 单选题 in category 111, and groups led by 56 and 65,
    // whose members are 57, 58 and 66.
    EXPECT_EQ(leadsIn(QStringLiteral("111"), Single).size(), 50u);
    EXPECT_EQ(leadsIn(QStringLiteral("111"), Reading), std::vector<int>{56});
    EXPECT_EQ(leadsIn(QStringLiteral("211"), Reading), std::vector<int>{65});
    EXPECT_EQ(numbers(QStringLiteral("SELECT 大题号 FROM 小题 WHERE 小题号 IN(57,58,66)")),
              (std::vector<int>{56, 56, 65}));
    EXPECT_EQ(leadsIn(QStringLiteral("11"), Single), std::vector<int>{1});
    EXPECT_EQ(leadsIn(QStringLiteral("31"), Single), std::vector<int>{67});
}

// Scope: which of the candidates a paper may take.
struct ScopeCase {
    const char* name;
    MockScope scope;
    QStringList setup;
    // Empty means every candidate of 111, 112 and 211.
    std::vector<int> expected;
};

class ScopeTest : public DrawingTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(ScopeTest, TakesTheCandidatesOfTheScope) {
    for (const QString& statement : GetParam().setup)
        sql(statement);
    const std::vector<int> expected =
        GetParam().expected.empty() ? leadsIn(QStringLiteral("111,112,211")) : GetParam().expected;
    const std::vector<int> drawn = paper(settings(BothSources, everything(), GetParam().scope));
    EXPECT_TRUE(distinct(drawn));
    // Sorted before comparing, since the draw comes back in random order.
    EXPECT_EQ(sorted(drawn), expected);
}

// Favourites and wrong answers outside the candidates (a chapter's question, a
// group member that does not lead, a question of a source left out) do not count.
INSTANTIATE_TEST_SUITE_P(
    Scopes, ScopeTest,
    ::testing::Values(
        ScopeCase{"all", MockScope::All, {}, {}},
        ScopeCase{"favourites",
                  MockScope::Favourites,
                  {QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(1,2,57,60,64,67)")},
                  {2, 60, 64}},
        ScopeCase{"once_wrong",
                  MockScope::OnceWrong,
                  {QStringLiteral("INSERT INTO 测试题目 VALUES(1,3,0),(1,4,-1),(1,5,1),(2,3,0),"
                                  "(2,65,0),(2,66,0),(2,1,0),(3,67,0)")},
                  {3, 65}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, TakesFromTheSectionsOfTheChosenSources) {
    struct Case {
        QStringList sources;
        // nullopt puts no limit on subjects. A list keeps only the sections under those subject
        // numbers, such as 20 for 科目二.
        std::optional<std::vector<int>> subjects;
        QString categories;
    };
    const Case cases[] = {
        {{QStringLiteral("科目一")}, std::nullopt, QStringLiteral("111,112")},
        {{QStringLiteral("科目二")}, std::nullopt, QStringLiteral("211")},
        {BothSources, std::nullopt, QStringLiteral("111,112,211")},
        // 科目三 has a chapter but no section: its question is never drawn.
        {{QStringLiteral("科目一"), QStringLiteral("科目三")},
         std::nullopt,
         QStringLiteral("111,112")},
        // Unticked subjects narrow the draw to the ticked ones.
        {BothSources, std::vector<int>{10, 30}, QStringLiteral("111,112")},
        {BothSources, std::vector<int>{20}, QStringLiteral("211")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources.join(QLatin1Char(',')).toStdString() + " / " +
                     c.categories.toStdString());
        MockExamSettings s = settings(c.sources, everything());
        // Overrides the subjects that settings() leaves as they are.
        s.subjects = c.subjects;
        EXPECT_EQ(sorted(paper(s)), leadsIn(c.categories));
    }
}

TEST_F(DrawingTest, TakesAsManyOfEachTypeAsAskedInTheOrderOfTheFields) {
    struct Case {
        const char* name;
        QMap<QString, int> asked;
        // Per type in field order: how many the paper holds, and which when all are taken.
        std::vector<std::pair<QString, std::vector<int>>> expected;
    };
    // A list of zeros only checks how many of a type are drawn, for types with more candidates
    // than asked. Otherwise the list gives the exact numbers in query order.
    const Case cases[] = {
        {"fewer available than asked", {{Multiple, 10}}, {{Multiple, {52, 53, 54, 55}}}},
        {"exactly as many as asked", {{Multiple, 4}}, {{Multiple, {52, 53, 54, 55}}}},
        {"a type left at zero takes nothing", {{Single, 0}, {Blank, 5}}, {{Blank, {59, 60}}}},
        {"groups count by their lead", {{Reading, 5}}, {{Reading, {56, 65}}}},
        {"grouped by type in field order",
         {{Essay, 1}, {Blank, 9}, {Multiple, 2}, {Single, 3}},
         {{Single, {0, 0, 0}}, {Multiple, {0, 0}}, {Blank, {59, 60}}, {Essay, {64}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> drawn = paper(settings(BothSources, c.asked));
        EXPECT_TRUE(distinct(drawn));
        size_t at = 0;
        for (const auto& [type, numbers] : c.expected) {
            SCOPED_TRACE(type.toStdString());
            // Keeps the slice below inside the drawn paper, even when it holds fewer questions
            // than expected.
            ASSERT_LE(at + numbers.size(), drawn.size());
            const std::vector<int> part(drawn.begin() + at, drawn.begin() + at + numbers.size());
            const std::vector<int> candidates = leadsIn(QStringLiteral("111,112,211"), type);
            for (const int n : part) {
                EXPECT_EQ(typeOf(n), type);
                EXPECT_NE(std::find(candidates.begin(), candidates.end(), n), candidates.end());
            }
            if (numbers.front() != 0) { // all candidates, in the order the query returns them
                EXPECT_EQ(part, numbers);
            }
            at += numbers.size();
        }
        // The paper holds no questions beyond those of the expected types.
        EXPECT_EQ(at, drawn.size());
    }
}

TEST_F(DrawingTest, DrawsDistinctQuestionsAtRandom) {
    // Ten of the 50 单选题 of 科目一.
    const MockExamSettings tenOfFifty = settings({QStringLiteral("科目一")}, {{Single, 10}});
    const std::vector<int> candidates = leadsIn(QStringLiteral("111"), Single);
    ASSERT_EQ(candidates.size(), 50u);

    std::set<std::vector<int>> papers;
    std::set<int> everDrawn;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const std::vector<int> drawn = paper(tenOfFifty, seed);
        ASSERT_EQ(drawn.size(), 10u);
        ASSERT_TRUE(distinct(drawn));
        for (const int n : drawn)
            ASSERT_TRUE(std::binary_search(candidates.begin(), candidates.end(), n)) << n;
        papers.insert(sorted(drawn));
        everDrawn.insert(drawn.begin(), drawn.end());
    }
    // 200 seeds give 200 papers, and at least 191 of them must differ.
    EXPECT_GT(papers.size(), 190u); // different seeds give different papers
    // Every candidate can be drawn, the first and the last returned included.
    EXPECT_EQ(std::vector<int>(everDrawn.begin(), everDrawn.end()), candidates);
}

TEST_F(DrawingTest, TheSameSeedDrawsTheSamePaper) {
    const MockExamSettings s = settings(BothSources, {{Single, 10}, {Reading, 1}, {Multiple, 2}});
    for (const unsigned seed : {1u, 42u, 4096u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(paper(s, seed), paper(s, seed));
    }
    std::mt19937 a = ClockSeededGenerator();
    // Copying a std::mt19937 copies its state, so both generators give the same draw.
    std::mt19937 b = a;
    EXPECT_EQ(DrawPaper(s, module->ADOQuery2, a).numbers,
              DrawPaper(s, module->ADOQuery2, b).numbers);
}

TEST_F(DrawingTest, LeavesThePaperAloneAndMakesTheMockExamPaper) {
    SetPaper({999});
    const PaperDraw d = draw(settings(BothSources, {{Multiple, 10}}));
    ASSERT_FALSE(d.refusal);
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    // Wraps the numbers as a mock exam paper without changing the current one; an empty draw gives
    // an empty paper.
    const TPaperRequest drawn = MockExamPaper(d.numbers);
    EXPECT_EQ(drawn.Numbers(), (std::vector<int>{52, 53, 54, 55}));
    EXPECT_EQ(drawn.PageMode, TPageMode::MockExam);
    EXPECT_EQ(drawn.PaperTitle, QStringLiteral("模拟考场"));
    EXPECT_TRUE(MockExamPaper({}).XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
}

// The paper reads in the usual exam order: the types by pinyin, the groups last.
TEST_F(DrawingTest, APaperShowsItsTypesInPinyinOrder) {
    BuildQuestionPage(MockExamPaper(paper(settings(BothSources, everything()))));
    const QString page =
        GbkLines(ReadAll(folder->File(QStringLiteral("css/Question.html")))).join(u'\n');
    static const QRegularExpression typeOfBlock(QStringLiteral("name=\"da\" lx=\"([^\"]+)\""));
    QStringList types;
    for (auto it = typeOfBlock.globalMatch(page); it.hasNext();) {
        const QString type = it.next().captured(1);
        // Adds a type only when it differs from the one before, so the list gives the order of the
        // runs.
        if (types.isEmpty() || types.last() != type)
            types << type;
    }
    EXPECT_EQ(types, (QStringList{Single, Multiple, Blank, Essay, Reading}));
}

TEST_F(DrawingTest, AFailingStatementRaisesDbError) {
    sql(QStringLiteral("DROP TABLE 测试题目"));
    // Only the 错题重做 scope reads the dropped table; the full scope draws without it and is not
    // refused.
    EXPECT_THROW(draw(settings(BothSources, {{Single, 1}}, MockScope::OnceWrong)), DbError);
    EXPECT_FALSE(draw(settings(BothSources, {{Single, 1}})).refusal);
}

TEST_F(DrawingTest, NamesAreBoundNotSplicedIntoStatements) {
    // A source name with a quote finds its own category and harms nothing.
    sql(QStringLiteral("UPDATE 题目类别 SET 名称='科目''一' WHERE 编号=10"));
    EXPECT_EQ(sorted(paper(settings({QStringLiteral("科目'一")}, everything()))),
              leadsIn(QStringLiteral("111,112")));
    sql(QStringLiteral("UPDATE 小题 SET 题目类型='单''选' WHERE 题目类型='单选题'"));
    MockExamSettings quoted = settings({QStringLiteral("科目'一"), QStringLiteral("科目二")}, {});
    quoted.quantities = {{QStringLiteral("单'选"), 300}};
    // The renamed type is found and the named source is matched, so the paper takes every 单选题
    // candidate of both sources, 53 in all.
    EXPECT_EQ(paper(quoted).size(), 53u);
}
