/*
 * Builds and runs the question search statements on a query the caller provides. ScopeEntryNames
 * lists the names offered for a scope, and ScopeNumbers turns the chosen names into category
 * numbers. OpenMatches then opens the questions that match within that scope. For each form of the
 * search text, the helpers decide between a plain containment test and a LIKE pattern. They also
 * map the typed text to the bank's stored markup.
 */
#include "QuestionSearch.h"

#include "DbQuery.h"
#include "StatementText.h"

namespace QuestionSearch {

namespace {

std::vector<int> firstColumn(TDbQuery& query, const QString& name) {
    std::vector<int> numbers;
    // Reads from the current row to the end; the caller has already opened the query.
    for (; !query.Eof(); query.Next())
        numbers.push_back(query.FieldAsInteger(name));
    return numbers;
}

// "?,?,…" with one marker per value.
QString markers(qsizetype count) {
    QStringList list;
    // For 3 names this gives "?,?,?".
    list.fill(QStringLiteral("?"), count);
    return list.join(QLatin1Char(','));
}

} // namespace

QStringList ScopeEntryNames(TDbQuery& query) {
    // This goes three levels deep: the children of the children of the top-level categories
    // (父级编号=0).
    query.OpenLines({QStringLiteral("SELECT * FROM 题目类别 WHERE 父级编号 IN"),
                     QStringLiteral("(SELECT 编号 FROM 题目类别 WHERE 父级编号 IN"),
                     QStringLiteral("(SELECT 编号 FROM 题目类别 WHERE 父级编号=0))")});
    QStringList names;
    for (; !query.Eof(); query.Next())
        names << query.FieldAsString(QStringLiteral("名称"));
    return names;
}

std::vector<int> ScopeNumbers(TDbQuery& query, const QStringList& names) {
    if (names.isEmpty())
        return {};
    // The names are bound, so any character of a name is matched as it is.
    query.SetLines({QStringLiteral("SELECT 编号 FROM 题目类别 WHERE 名称 IN(") +
                    markers(names.size()) + QLatin1Char(')')});
    for (int i = 0; i < names.size(); ++i)
        query.Bind(i + 1, names[i]);
    query.Open();
    std::vector<int> scope = firstColumn(query, QStringLiteral("编号"));
    // No named category means there are no children to look for, so the empty scope is returned at
    // once.
    if (scope.empty())
        return scope;
    query.OpenLines({QStringLiteral("SELECT 编号 FROM 题目类别 WHERE 父级编号 ") +
                     StatementText::InList(scope)});
    const std::vector<int> children = firstColumn(query, QStringLiteral("编号"));
    // Only one level of sub-categories is added; the grandchildren of a named category stay out of
    // scope.
    scope.insert(scope.end(), children.begin(), children.end());
    return scope;
}

void OpenMatches(TDbQuery& query, const QString& text, const std::vector<int>& scope) {
    // What the screen shows as "<<" the bank stores as "&lt;&lt;": either form
    // finds it. A text without such characters has one form, and a second
    // condition would only search every text again.
    QStringList forms = {text};
    if (AsStoredMarkup(text) != text)
        forms << AsStoredMarkup(text);
    QStringList conditions;
    for (const QString& form : forms)
        conditions << (IsPlainPiece(form) ? QStringLiteral("CONTAINS_TEXT(题目内容, ?)")
                                          : QStringLiteral("题目内容 LIKE ?"));
    query.SetLines({QStringLiteral("SELECT * FROM 小题 WHERE (") +
                        conditions.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                    QStringLiteral(" AND 所属编号 ") + StatementText::InList(scope)});
    // Markers are bound in the order of forms, which matches the order of the conditions built
    // from them.
    for (int i = 0; i < forms.size(); ++i)
        query.Bind(i + 1, IsPlainPiece(forms[i]) ? forms[i] : ContainsPattern(forms[i]));
    query.Open();
}

bool IsPlainPiece(const QString& text) {
    constexpr qsizetype longest = 1000; // far below LIKE's limit of 50,000 bytes
    if (text.size() > longest)
        return false;
    for (const QChar c : text)
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c.unicode() == 0 ||
            (c.unicode() < 0x80 && c.isLetter()))
            return false;
    return true;
}

QString AsStoredMarkup(const QString& text) {
    return QString(text)
        .replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QString ContainsPattern(const QString& text) {
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace QuestionSearch
