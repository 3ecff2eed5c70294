#pragma once

#include "PreparedStatement.h"

#include <QString>

// The INSERT statements of the question tables, each prepared once and rebound
// for every row: a new file's build and an append to an open file share them.
struct QuestionInserts {
    explicit QuestionInserts(TDbConnection& c)
        : category(c,
                   QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) VALUES(?,?,?,?)"))
        , tip(c, QStringLiteral("INSERT INTO 试题技巧(编号,名称,父级编号) VALUES(?,?,?)"))
        , article(c, QStringLiteral("INSERT INTO 技巧说明(所属编号,技巧内容) VALUES(?,?)"))
        , type(c, QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) VALUES(?,?,?)"))
        , group(c, QStringLiteral("INSERT INTO 大题(大题号,大题内容) VALUES(?,?)"))
        , question(c, QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,"
                                     "答案,解释,是否单项,是否收藏) VALUES(?,?,?,?,?,?,?,?,0)"))
        , option(c, QStringLiteral("INSERT INTO 答案选项(大题号,小题号,答案编号,答题选项) "
                                   "VALUES(?,?,?,?)"))
        , parameter(c, QStringLiteral("INSERT INTO 系统参数(参数名,参数值) VALUES(?,?)")) {}

    TPreparedStatement category, tip, article, type, group, question, option, parameter;
};

inline void BindInsertValue(TPreparedStatement& insert, int index, int value) {
    insert.Bind(index, qint64(value));
}

inline void BindInsertValue(TPreparedStatement& insert, int index, double value) {
    insert.Bind(index, QVariant(value));
}

inline void BindInsertValue(TPreparedStatement& insert, int index, const QString& text) {
    insert.Bind(index, QStringView(text));
}

// One row: the values bound in order, each as its own type. Raises DbError.
template <typename... Values> void InsertRow(TPreparedStatement& insert, const Values&... values) {
    insert.Reset();
    int index = 0;
    (BindInsertValue(insert, ++index, values), ...);
    insert.Run();
}
