#include "FileCatalogue.h"

#include "DbQuery.h"
#include "Schema.h"

#include <QSet>

namespace {

// The names the page generator shows with a text field instead of options.
bool showsTextField(const QString& type) {
    return type == QStringLiteral("填空题") || type == QStringLiteral("主观题");
}

std::vector<FileType> readTypes(TDbQuery& query) {
    query.OpenLines(
        {QStringLiteral("SELECT t.题目类型 AS 名称,"),
         QStringLiteral("(SELECT count(*) FROM 小题 q WHERE q.题目类型=t.题目类型) AS 题数,"),
         QStringLiteral("(SELECT count(*) FROM 小题 q WHERE q.题目类型=t.题目类型 "
                        "AND q.是否单项<>0) AS 多选题数"),
         QStringLiteral("FROM 类型说明 t")});
    std::vector<FileType> types;
    for (; !query.Eof(); query.Next()) {
        FileType& t = types.emplace_back();
        t.name = query.FieldAsString(QStringLiteral("名称"));
        t.settled = query.FieldAsInteger(QStringLiteral("题数")) > 0;
        if (showsTextField(t.name)) {
            t.options = OptionStyle::None;
            t.settled = true;
        } else if (query.FieldAsInteger(QStringLiteral("多选题数")) > 0) {
            t.options = OptionStyle::Multiple;
        }
    }
    return types;
}

// Follows the parents of `number` up to the top; -1 when they never reach it.
int levelOf(const QHash<int, FileCategory>& categories, int number) {
    QSet<int> seen{number};
    int level = 0;
    for (int parent = categories.value(number).parent; parent != 0; ++level) {
        if (!categories.contains(parent) || seen.contains(parent))
            return -1;
        seen.insert(parent);
        parent = categories.value(parent).parent;
    }
    return level;
}

QHash<int, FileCategory> readCategories(TDbQuery& query) {
    QHash<int, FileCategory> categories;
    query.OpenLines({QStringLiteral("SELECT 编号, 父级编号 FROM 题目类别")});
    for (; !query.Eof(); query.Next()) {
        const int number = query.FieldAsInteger(QStringLiteral("编号"));
        categories.insert(number, {number, query.FieldAsInteger(QStringLiteral("父级编号")), 0});
    }
    for (FileCategory& c : categories)
        c.level = levelOf(categories, c.number);
    return categories;
}

// The highest value of the columns, each "table.column", 0 when none holds one.
int highest(TDbQuery& query, const QStringList& columns) {
    QStringList parts{QStringLiteral("0")};
    for (const QString& column : columns) {
        const QStringList name = column.split(QLatin1Char('.'));
        parts << QStringLiteral("coalesce((SELECT max(%1) FROM %2),0)").arg(name[1], name[0]);
    }
    query.OpenLines({QStringLiteral("SELECT max(%1) AS v").arg(parts.join(QLatin1Char(',')))});
    return query.FieldAsInteger(QStringLiteral("v"));
}

// Every column of the program's tables that names a question or a group.
QStringList questionColumns(TDbQuery& query) {
    QStringList columns;
    for (const QString& table : Schema::Tables())
        for (const QString& column : query.OpenColumn(
                 QStringLiteral("SELECT name AS v FROM pragma_table_info('%1')").arg(table)))
            if (column == QStringLiteral("小题号") || column == QStringLiteral("大题号"))
                columns << table + QLatin1Char('.') + column;
    return columns;
}

} // namespace

const FileType* FileCatalogue::Type(const QString& name) const {
    for (const FileType& t : types)
        if (t.name == name)
            return &t;
    return nullptr;
}

// A number is taken while any row names it, the history's too: a question
// added later must never meet the answers given to one that was there before.
FileCatalogue ReadFileCatalogue(TDbConnection& connection) {
    TDbQuery query(connection);
    FileCatalogue file;
    file.types = readTypes(query);
    file.categories = readCategories(query);
    file.lastQuestion = highest(query, questionColumns(query));
    file.lastCategory =
        highest(query, {QStringLiteral("题目类别.编号"), QStringLiteral("小题.所属编号")});
    return file;
}
