#include "MockExamChoices.h"

#include "DbQuery.h"

namespace {

void openStatement(TDbQuery& query, const QString& statement) {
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

} // namespace

MockExamChoices LoadMockExamChoices(TDbQuery& query) {
    MockExamChoices choices;
    choices.sources = categoriesOf(query, QStringLiteral("SELECT * FROM 题目类别 WHERE 属性='0'"));
    // The bank has exactly one root category; its children are the subjects.
    choices.subjects = categoriesOf(query, QStringLiteral("SELECT * FROM 题目类别 WHERE 父级编号="
                                                          "(SELECT 编号 FROM 题目类别 WHERE "
                                                          "父级编号=0)"));
    choices.types = typesOf(query);
    return choices;
}
