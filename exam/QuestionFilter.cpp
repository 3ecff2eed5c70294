/*
 * Narrows a list of question numbers with SQL statements run on the caller's query. FilterPaper
 * checks the settings first. inScope then keeps the paper's favourites or once-wrong questions,
 * and ofTypes keeps those of the ticked types; each step's result feeds the next. A refusal comes
 * back as a message request in place of numbers. FilteredPaper wraps the kept numbers in a new
 * paper request.
 */
#include "QuestionFilter.h"

#include "DbQuery.h"
#include "ShownPaper.h"
#include "StatementText.h"

namespace {

// Runs a statement and returns the 小题号 of every row, in the order returned.
std::vector<int> questionNumbers(TDbQuery& query, const QString& statement) {
    // Closing and clearing first makes this statement replace whatever the query held before.
    query.Close();
    query.ClearSql();
    query.AddLine(statement);
    query.Open();
    std::vector<int> numbers;
    numbers.reserve(size_t(query.RecordCount()));
    for (; !query.Eof(); query.Next())
        numbers.push_back(query.FieldAsInteger(QStringLiteral("小题号")));
    // The query is closed again, so no result stays open between calls.
    query.Close();
    return numbers;
}

FilterOutcome refused(const char16_t* text, const char16_t* caption, MsgIcon icon) {
    return {{},
            MessageRequest{QString::fromUtf16(text), QString::fromUtf16(caption), icon,
                           MsgButtons::Ok}};
}

FilterOutcome nothingInScope() {
    return refused(u"没有符合试题范围的试题!", u"无试题", MsgIcon::Question);
}

// The numbers come from the paper, never from the user, so they go into the text.
std::vector<int> inScope(const std::vector<int>& paper, FilterScope scope, TDbQuery& query) {
    // This restricts each scope statement to the paper's own numbers, written out as a list by
    // StatementText::InList.
    const QString onPaper = QStringLiteral(" AND 小题号 ") + StatementText::InList(paper);
    switch (scope) {
    case FilterScope::Favourites:
        return questionNumbers(query, QStringLiteral("SELECT 小题号 FROM 小题 WHERE 是否收藏=1") +
                                          onPaper);
    case FilterScope::OnceWrong:
        return questionNumbers(
            query,
            QStringLiteral("SELECT DISTINCT 小题号 FROM 测试题目 WHERE 回答正确=0") + onPaper);
    case FilterScope::All:
        break;
    }
    // For All, no statement runs and the paper comes back in its own order.
    return paper;
}

// The types are read from the database; quoted, they go into the text as well.
std::vector<int> ofTypes(const std::vector<int>& numbers, const QStringList& types,
                         TDbQuery& query) {
    QStringList quoted;
    for (const QString& type : types)
        quoted << StatementText::Quoted(type);
    return questionNumbers(query, QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号 ") +
                                      StatementText::InList(numbers) +
                                      QStringLiteral(" AND 题目类型 IN(") +
                                      quoted.join(QLatin1Char(',')) + QLatin1Char(')'));
}

} // namespace

QStringList LoadFilterTypes(TDbQuery& query) {
    query.Close();
    query.ClearSql();
    query.AddLine(QStringLiteral("SELECT 题目类型 FROM 类型说明"));
    query.Open();
    QStringList types;
    for (; !query.Eof(); query.Next())
        types << query.FieldAsString(QStringLiteral("题目类型"));
    query.Close();
    return types;
}

std::vector<int> ShownPaperNumbers() {
    return CurrentPaper().Request.Numbers();
}

TPaperRequest FilteredPaper(const TPaperRequest& shown, const std::vector<int>& numbers) {
    const QString filtered = QStringLiteral("试题过滤");
    TPaperRequest paper = PaperRequest(shown.PageMode, filtered, numbers);
    paper.PaperKind = filtered;
    return paper;
}

FilterOutcome FilterPaper(const std::vector<int>& paper, const FilterSettings& settings,
                          TDbQuery& query) {
    // The type check comes before the empty-paper check, and both come before any statement runs.
    if (settings.typeItems > 0 && settings.types.isEmpty())
        return refused(u" 必须至少选择一种题型!", u"选择题型", MsgIcon::Warning);
    if (paper.empty())
        return refused(u"没有可以过滤的题目！", u"没有题目", MsgIcon::Question);

    const std::vector<int> working = inScope(paper, settings.scope, query);
    // An empty scope and an empty type result give the same "nothing in scope" refusal.
    if (working.empty())
        return nothingInScope();
    // A data file without types offers none to choose: the scope alone decides.
    if (settings.typeItems == 0)
        return {working, std::nullopt};
    std::vector<int> kept = ofTypes(working, settings.types, query);
    if (kept.empty())
        return nothingInScope();
    return {std::move(kept), std::nullopt};
}
