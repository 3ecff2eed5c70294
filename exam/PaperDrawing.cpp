#include "PaperDrawing.h"

#include "DbQuery.h"
#include "PreparedStatement.h"
#include "StatementText.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <chrono>

namespace {

// Runs a statement with its bound values and returns one integer column of
// every row, in the order returned.
std::vector<int> numbersOf(TDbQuery& query, const QStringList& lines, const QString& column,
                           const QVariantList& values = {}) {
    query.Close();
    query.ClearSql();
    for (const QString& line : lines)
        query.AddLine(line);
    for (int i = 0; i < values.size(); ++i)
        query.Bind(i + 1, values[i]);
    query.Open();
    std::vector<int> numbers;
    numbers.reserve(size_t(query.RecordCount()));
    for (; !query.Eof(); query.Next())
        numbers.push_back(query.FieldAsInteger(column));
    query.Close();
    return numbers;
}

void append(std::vector<int>& to, const std::vector<int>& numbers) {
    to.insert(to.end(), numbers.begin(), numbers.end());
}

PaperDraw refused(const char16_t* text, const char16_t* caption, MsgIcon icon) {
    return {{},
            MessageRequest{QString::fromUtf16(text), QString::fromUtf16(caption), icon,
                           MsgButtons::Ok}};
}

bool everyQuantityZero(const std::vector<TypeQuantity>& quantities) {
    return std::all_of(quantities.begin(), quantities.end(),
                       [](const TypeQuantity& t) { return t.quantity <= 0; });
}

// Every category of a ticked source's name counts, not only the first.
std::vector<int> sourceNumbers(const QStringList& sources, TDbQuery& query) {
    std::vector<int> numbers;
    for (const QString& name : sources)
        append(numbers, numbersOf(query, {QStringLiteral("SELECT 编号 FROM 题目类别 WHERE 名称=?")},
                                  QStringLiteral("编号"), {name}));
    return numbers;
}

// The categories two levels below each source: the sections under its chapters.
std::vector<int> subjectNumbers(const std::vector<int>& sources, TDbQuery& query) {
    std::vector<int> numbers;
    for (const int source : sources)
        append(numbers, numbersOf(query,
                                  {QStringLiteral("SELECT 编号,名称 FROM 题目类别 WHERE 父级编号 "
                                                  "IN(SELECT 编号 FROM 题目类别 WHERE  父级编号="),
                                   QString::number(source) + QLatin1Char(')')},
                                  QStringLiteral("编号")));
    return numbers;
}

// Keeps the categories that lie under one of the ticked subjects.
std::vector<int> underSubjects(const std::vector<int>& categories, const std::vector<int>& ticked,
                               TDbQuery& query) {
    query.Close();
    query.ClearSql();
    query.AddLine(QStringLiteral("SELECT 编号,父级编号 FROM 题目类别"));
    query.Open();
    QHash<int, int> parentOf;
    for (; !query.Eof(); query.Next())
        parentOf.insert(query.FieldAsInteger(QStringLiteral("编号")),
                        query.FieldAsInteger(QStringLiteral("父级编号")));
    query.Close();

    const QSet<int> subjects(ticked.begin(), ticked.end());
    const auto isUnderSubject = [&](int category) {
        // Bounded by the size of the tree, so that a damaged file with a cycle cannot hang.
        for (qsizetype steps = 0; steps <= parentOf.size() && category != 0; ++steps) {
            if (subjects.contains(category))
                return true;
            category = parentOf.value(category, 0);
        }
        return false;
    };
    std::vector<int> kept;
    std::copy_if(categories.begin(), categories.end(), std::back_inserter(kept), isUnderSubject);
    return kept;
}

// Lone questions and the lead questions of groups (a lead brings its group
// along), each with its type, read in one statement.
struct Candidates {
    std::vector<int> numbers; // in the order returned
    std::vector<int> types;   // for each number, its index in `typeNames`
    QStringList typeNames;
};

Candidates candidatesOf(const std::vector<int>& subjects, TDbQuery& query) {
    TPreparedStatement statement(
        query.Connection(),
        QStringLiteral("SELECT 小题号,题目类型 FROM 小题 WHERE 小题号=大题号 AND 所属编号 ") +
            StatementText::InList(subjects));
    Candidates candidates;
    std::vector<QByteArray> typeBytes; // the UTF-8 of each name: a bank has a handful of types
    while (statement.Step()) {
        const QByteArrayView type = statement.Utf8(1);
        const auto index =
            size_t(std::find(typeBytes.cbegin(), typeBytes.cend(), type) - typeBytes.cbegin());
        if (index == typeBytes.size()) {
            typeBytes.emplace_back(type.toByteArray());
            candidates.typeNames << QString::fromUtf8(type);
        }
        candidates.numbers.push_back(int(statement.Integer(0)));
        candidates.types.push_back(int(index));
    }
    return candidates;
}

std::vector<int> scopeNumbers(const std::vector<int>& candidates, MockScope scope,
                              TDbQuery& query) {
    if (scope == MockScope::All)
        return candidates;
    const QString statement = scope == MockScope::Favourites
                                  ? QStringLiteral("SELECT 小题号 FROM 小题 WHERE 是否收藏=1")
                                  : QStringLiteral("SELECT DISTINCT 小题号 FROM 测试题目 "
                                                   "WHERE 回答正确=0");
    const QSet<int> isCandidate(candidates.begin(), candidates.end());
    std::vector<int> inScope;
    for (const int number : numbersOf(query, {statement}, QStringLiteral("小题号")))
        if (isCandidate.contains(number))
            inScope.push_back(number);
    return inScope;
}

// Takes `quantity` numbers of the pool at random, none twice.
std::vector<int> drawFrom(std::vector<int> pool, int quantity, std::mt19937& random) {
    std::vector<int> drawn;
    drawn.reserve(size_t(quantity));
    for (int i = 0; i < quantity; ++i) {
        std::uniform_int_distribution<size_t> index(0, pool.size() - 1);
        const auto chosen = pool.begin() + std::ptrdiff_t(index(random));
        drawn.push_back(*chosen);
        pool.erase(chosen);
    }
    return drawn;
}

// The questions in scope of each type, in ascending order of 小题号 without
// repeats: the pools the quantities are drawn from.
std::vector<std::vector<int>> poolsByType(const Candidates& candidates,
                                          const std::vector<int>& inScope, bool everyCandidate) {
    const QSet<int> scoped =
        everyCandidate ? QSet<int>() : QSet<int>(inScope.begin(), inScope.end());
    std::vector<std::pair<int, int>> sorted; // 小题号, type
    sorted.reserve(candidates.numbers.size());
    for (size_t i = 0; i < candidates.numbers.size(); ++i)
        if (everyCandidate || scoped.contains(candidates.numbers[i]))
            sorted.emplace_back(candidates.numbers[i], candidates.types[i]);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<std::vector<int>> pools(size_t(candidates.typeNames.size()));
    for (const auto& [number, type] : sorted)
        pools[size_t(type)].push_back(number);
    return pools;
}

// The questions of one type for its quantity: all of them when there are no
// more than asked, otherwise that many at random.
std::vector<int> drawType(const TypeQuantity& type, const Candidates& candidates,
                          const std::vector<std::vector<int>>& pools, std::mt19937& random) {
    const qsizetype index = candidates.typeNames.indexOf(type.type);
    std::vector<int> pool = index < 0 ? std::vector<int>() : pools[size_t(index)];
    if (pool.size() <= size_t(type.quantity))
        return pool;
    return drawFrom(std::move(pool), type.quantity, random);
}

} // namespace

std::mt19937 ClockSeededGenerator() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{std::uint32_t(now), std::uint32_t(std::uint64_t(now) >> 32),
                       std::uint32_t(tick)};
    return std::mt19937(seed);
}

PaperDraw DrawPaper(const MockExamSettings& settings, TDbQuery& query, std::mt19937& random) {
    if (settings.sourceBoxes == 0)
        return refused(u"缺少试题来源或者试题科目，将不能正确地生成试卷！", u"缺少项目",
                       MsgIcon::Warning);
    if (!settings.quantities.empty() && everyQuantityZero(settings.quantities))
        return refused(u"试题数量不能全部为0！", u"缺少题量", MsgIcon::Warning);

    const std::vector<int> sources = sourceNumbers(settings.sources, query);
    if (sources.empty())
        return refused(u"请选择试题来源！", u"没有选择试题来源", MsgIcon::Question);

    std::vector<int> subjects = subjectNumbers(sources, query);
    if (settings.subjects && !subjects.empty())
        subjects = underSubjects(subjects, *settings.subjects, query);
    if (subjects.empty())
        return refused(u"没有符合要求的试题科目！", u"没有试题科目", MsgIcon::Question);

    const Candidates candidates = candidatesOf(subjects, query);
    if (candidates.numbers.empty())
        return refused(u"没有符合要求的题目！", u"没有题目", MsgIcon::Question);

    const std::vector<int> inScope = scopeNumbers(candidates.numbers, settings.scope, query);
    if (inScope.empty())
        return refused(u"没有符合试题范围要求的题目！", u"没有题目", MsgIcon::Question);

    const auto pools = poolsByType(candidates, inScope, settings.scope == MockScope::All);
    PaperDraw draw;
    for (const TypeQuantity& type : settings.quantities)
        if (type.quantity > 0)
            append(draw.numbers, drawType(type, candidates, pools, random));
    // A paper without a question cannot be shown: the user adjusts the quantities.
    if (draw.numbers.empty())
        return refused(u"所设题量的题型中没有符合试题范围要求的题目！", u"没有题目",
                       MsgIcon::Question);
    return draw;
}

TPaperRequest MockExamPaper(const std::vector<int>& numbers) {
    return PaperRequest(TPageMode::MockExam, QStringLiteral("模拟考场"), numbers);
}
