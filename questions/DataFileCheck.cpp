/*
 * Checks an opened data file in stages. CheckDataImage runs first. Then a fixed list of SQL
 * queries runs, each returning the values that break one relation. The category tree, the required
 * parameters and the article files are checked last. Every problem becomes one line of text.
 */
#include "DataFileCheck.h"

#include "BankValidator.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DbQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Each row of Relations pairs one message with one query. Every query names its column v, and each
// value it returns fills the message's %1.
struct Relation {
    const char* problem; // %1 is the offending value
    const char* sql;     // returns one column: the offending values
};

// Each statement lists what breaks one relation.
const Relation Relations[] = {
    {"小题 %1 的所属编号不存在于 题目类别",
     // 0: out of the catalogue, kept for the stored tests that name it.
     "SELECT 小题号 AS v FROM 小题 WHERE 所属编号<>0 AND 所属编号 NOT IN (SELECT 编号 FROM "
     "题目类别)"},
    {"小题 %1 的题目类型不存在于 类型说明",
     "SELECT 小题号 AS v FROM 小题 WHERE 题目类型 NOT IN (SELECT 题目类型 FROM 类型说明)"},
    {"多题组 %1 缺少 大题 记录", "SELECT 大题号 AS v FROM 小题 GROUP BY 大题号 HAVING count(*) > 1 "
                                 "AND 大题号 NOT IN (SELECT 大题号 FROM 大题)"},
    {"大题号 %1 不是组内任何一道小题的小题号",
     "SELECT DISTINCT 大题号 AS v FROM 小题 WHERE 大题号 NOT IN (SELECT 小题号 FROM 小题)"},
    {"答案选项 指向不存在的小题 %1",
     "SELECT 小题号 AS v FROM 答案选项 a WHERE NOT EXISTS (SELECT 1 FROM 小题 q "
     "WHERE q.小题号 = a.小题号 AND q.大题号 = a.大题号)"},
    {"题目类别 %1 的父级编号不存在", "SELECT 编号 AS v FROM 题目类别 WHERE 父级编号 <> 0 AND "
                                     "父级编号 NOT IN (SELECT 编号 FROM 题目类别)"},
    {"试题技巧 %1 的父级编号不存在", "SELECT 编号 AS v FROM 试题技巧 WHERE 父级编号 <> 0 AND "
                                     "父级编号 NOT IN (SELECT 编号 FROM 试题技巧)"},
    {"技巧说明 指向不存在的技巧 %1",
     "SELECT 所属编号 AS v FROM 技巧说明 WHERE 所属编号 NOT IN (SELECT 编号 FROM 试题技巧)"},
    {"测试题目 指向不存在的测试 %1",
     "SELECT 测试编号 AS v FROM 测试题目 WHERE 测试编号 NOT IN (SELECT 编号 FROM 测试结果)"},
    {"测试题目 指向不存在的小题 %1",
     "SELECT 小题号 AS v FROM 测试题目 WHERE 小题号 NOT IN (SELECT 小题号 FROM 小题)"},
    {"题目类型 %1 在 类型说明 中重复",
     "SELECT 题目类型 AS v FROM 类型说明 GROUP BY 题目类型 HAVING count(*) > 1"},
    {"小题 %1 的是否收藏不是 0 或 1", "SELECT 小题号 AS v FROM 小题 WHERE 是否收藏 NOT IN (0, 1)"},
};

QStringList checkCatalogueTree(TDbQuery& query) {
    QHash<int, int> parents;
    // Rows with the same 编号 collapse into one entry, the last one read.
    query.OpenLines({QStringLiteral("SELECT 编号, 父级编号 FROM 题目类别")});
    for (; !query.Eof(); query.Next())
        parents.insert(query.FieldAsInteger(QStringLiteral("编号")),
                       query.FieldAsInteger(QStringLiteral("父级编号")));
    QStringList problems;
    // Exactly one row may have parent 0; none or several are reported with their count.
    const auto tops = std::count_if(parents.cbegin(), parents.cend(), [](int p) { return p == 0; });
    if (tops != 1)
        problems << QStringLiteral("题目类别 应恰有一个顶层类别，现有 %1 个").arg(tops);
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        QSet<int> seen{it.key()};
        // The walk stops at 0 or at a parent missing from the table, and the Relations queries
        // already report a missing parent. Only loops are reported here, once for each category in
        // a loop or leading into one.
        for (int p = it.value(); p != 0 && parents.contains(p); p = parents.value(p)) {
            if (seen.contains(p)) {
                problems << QStringLiteral("题目类别 %1 的父级链有循环").arg(it.key());
                break;
            }
            seen.insert(p);
        }
    }
    return problems;
}

QStringList checkParametersAndArticles(TDbQuery& query, const QString& articleFolder) {
    QStringList problems;
    const QStringList keys = query.OpenColumn(QStringLiteral("SELECT 参数名 AS v FROM 系统参数"));
    for (const QString& key : RequiredParameterKeys())
        if (!keys.contains(key))
            problems << QStringLiteral("系统参数 缺少“%1”").arg(key);
    // Without the folder, article files are not checked at all; only the parameters are.
    if (!QFileInfo(articleFolder).isDir())
        return problems;
    const QDir dir(articleFolder);
    for (const QString& file :
         query.OpenColumn(QStringLiteral("SELECT 技巧内容 AS v FROM 技巧说明")))
        if (!QFileInfo(dir.filePath(file)).isFile())
            problems << QStringLiteral("文章文件“%1”不存在").arg(file);
    return problems;
}

} // namespace

QStringList CheckDataFile(TDbConnection& connection, const QString& articleFolder) {
    QStringList problems = CheckDataImage(connection);
    // When the image check fails, only its problems are returned, and no relation query runs on
    // that file.
    if (!problems.isEmpty())
        return problems;
    TDbQuery query(connection);
    for (const Relation& r : Relations)
        for (const QString& value : query.OpenColumn(QString::fromUtf8(r.sql)))
            problems << QString::fromUtf8(r.problem).arg(value);
    problems << checkCatalogueTree(query);
    problems << checkParametersAndArticles(query, articleFolder);
    return problems;
}
