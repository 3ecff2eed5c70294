/*
 * Reads what the mock exam dialog offers with four statements run in turn on one query: source
 * categories, the subjects under the root category, the question types and the time limit. Each
 * reader closes the query when done, so the next one starts clean.
 */
#include "MockExamChoices.h"

#include "DbQuery.h"

#include <algorithm>

namespace {

void openStatement(TDbQuery& query, const QString& statement) {
    // Closing and clearing first means no rows or text from an earlier statement remain.
    query.Close();
    query.ClearSql();
    query.AddLine(statement);
    query.Open();
}

std::vector<MockCategory> categoriesOf(TDbQuery& query, const QString& statement) {
    openStatement(query, statement);
    std::vector<MockCategory> categories;
    for (; !query.Eof(); query.Next())
        categories.push_back({query.FieldAsInteger(QStringLiteral("编号")),
                              query.FieldAsString(QStringLiteral("名称"))});
    query.Close();
    return categories;
}

QStringList typesOf(TDbQuery& query) {
    openStatement(query, QStringLiteral("SELECT * FROM 类型说明 "));
    QStringList types;
    for (; !query.Eof(); query.Next())
        types << query.FieldAsString(QStringLiteral("题目类型"));
    query.Close();
    return types;
}

// 考试时长 in whole minutes; a missing row or a value that is no such number offers no limit.
int examMinutesOf(TDbQuery& query) {
    query.Close();
    query.ClearSql();
    query.AddLine(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='考试时长'"));
    query.Open();
    bool ok = false;
    const int minutes =
        query.Eof() ? 0 : query.FieldAsString(QStringLiteral("参数值")).trimmed().toInt(&ok);
    query.Close();
    // "90" gives 90, "900" is capped at 600, and "-5" or "abc" give 0, no limit.
    return ok && minutes > 0 ? std::min(minutes, LongestExamMinutes) : 0;
}

} // namespace

MockExamChoices LoadMockExamChoices(TDbQuery& query) {
    MockExamChoices choices;
    choices.sources = categoriesOf(query, QStringLiteral("SELECT * FROM 题目类别 WHERE 属性='0'"));
    // The bank has exactly one root category; its children are the subjects.
    choices.subjects = categoriesOf(query, QStringLiteral("SELECT * FROM 题目类别 WHERE 父级编号="
                                                          "(SELECT 编号 FROM 题目类别 WHERE "
                                                          "父级编号=0)"));
    choices.types = typesOf(query);
    choices.examMinutes = examMinutesOf(query);
    return choices;
}
