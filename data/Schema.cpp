#include "Schema.h"

#include "DbConnection.h"

namespace Schema {

namespace {

// 编号 columns are row ids, so a full scan returns catalogue rows in number order.
// 类型说明 has no index on purpose: its rows are read in table order.
const char* const CreateStatements = R"sql(
PRAGMA page_size=4096;
CREATE TABLE 题目类别(编号 INTEGER PRIMARY KEY, 名称 TEXT NOT NULL, 父级编号 INTEGER NOT NULL DEFAULT 0, 属性 TEXT NOT NULL DEFAULT '1');
CREATE TABLE 小题(小题号 INTEGER PRIMARY KEY, 大题号 INTEGER NOT NULL, 所属编号 INTEGER NOT NULL, 题目类型 TEXT NOT NULL, 题目内容 TEXT, 答案 TEXT, 解释 TEXT, 是否单项 INTEGER NOT NULL DEFAULT 0, 是否收藏 INTEGER NOT NULL DEFAULT 0);
CREATE INDEX 小题_所属编号 ON 小题(所属编号);
CREATE INDEX 小题_大题号 ON 小题(大题号);
CREATE TABLE 大题(大题号 INTEGER PRIMARY KEY, 大题内容 TEXT);
CREATE TABLE 答案选项(大题号 INTEGER NOT NULL, 小题号 INTEGER NOT NULL, 答案编号 INTEGER NOT NULL, 答题选项 TEXT);
CREATE INDEX 答案选项_小题号 ON 答案选项(小题号, 答案编号);
CREATE TABLE 类型说明(题目类型 TEXT NOT NULL, 类型说明 TEXT, 分数 REAL NOT NULL DEFAULT 0);
CREATE TABLE 试题技巧(编号 INTEGER PRIMARY KEY, 名称 TEXT NOT NULL, 父级编号 INTEGER NOT NULL DEFAULT 0);
CREATE TABLE 技巧说明(所属编号 INTEGER NOT NULL, 技巧内容 TEXT NOT NULL);
CREATE TABLE 测试结果(编号 INTEGER PRIMARY KEY AUTOINCREMENT, 试题数 INTEGER, 答对 INTEGER, 总分 REAL, 得分 REAL, 正确率 REAL, 测试时间 TEXT);
CREATE TABLE 测试题目(测试编号 INTEGER NOT NULL, 小题号 INTEGER NOT NULL, 回答正确 INTEGER NOT NULL);
CREATE INDEX 测试题目_测试编号 ON 测试题目(测试编号);
CREATE TABLE 系统参数(参数名 TEXT PRIMARY KEY, 参数值 TEXT);
)sql";

} // namespace

void Create(TDbConnection& connection) {
    connection.Execute(CreateSql());
}

// The first version's statements followed by every later addition, in the
// order the upgrade step adds them, so a new file and an upgraded one agree.
QString CreateSql() {
    QString sql = QString::fromUtf8(CreateStatements);
    for (const AddedTable& table : AddedTables())
        sql += table.create + QLatin1Char('\n');
    for (const AddedColumn& added : AddedColumns())
        sql += QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;\n")
                   .arg(added.table, added.column, added.type);
    return sql;
}

// Every graded answer as a review of its question: when (local time, as
// 测试时间), the grade (1 Again for wrong, 3 Good for right; 2 and 4 are kept
// for the model's sake), where it came from (来源: 测试, 每日练习, 逐题练习)
// and the stored test it belongs to. A file that had a history before gets
// that history as its first reviews.
AddedTable ReviewLogTable() {
    return {
        QStringLiteral("复习记录"),
        QStringLiteral("CREATE TABLE 复习记录(编号 INTEGER PRIMARY KEY, 小题号 INTEGER NOT NULL, "
                       "复习时间 TEXT NOT NULL, 评分 INTEGER NOT NULL, 来源 TEXT NOT NULL, "
                       "测试编号 INTEGER);"
                       "CREATE INDEX 复习记录_小题号 ON 复习记录(小题号, 复习时间);"),
        QStringLiteral(
            "INSERT INTO 复习记录(小题号,复习时间,评分,来源,测试编号) "
            "SELECT 小题号, 测试时间, 评分, '测试', 测试编号 FROM ("
            "SELECT q.小题号, r.测试时间, CASE WHEN q.回答正确<>0 THEN 3 ELSE 1 END AS 评分, "
            "q.测试编号, q.rowid AS 次序 FROM 测试题目 q JOIN 测试结果 r ON r.编号=q.测试编号 "
            "WHERE r.测试时间 IS NOT NULL "
            "UNION ALL SELECT a.小题号, r.测试时间, CASE WHEN a.评判<>0 THEN 3 ELSE 1 END, "
            "a.测试编号, 1000000000 + a.rowid FROM 测试作答 a "
            "JOIN 测试结果 r ON r.编号=a.测试编号 WHERE a.评判 IS NOT NULL AND r.测试时间 IS NOT "
            "NULL) ORDER BY 测试时间, 测试编号, 次序;")};
}

// The memory of every question that has a review, derived from 复习记录 alone
// (tikora-db memory rebuilds it): difficulty, stability in days, the time of
// the last review, the due date (YYYY-MM-DD) for the bank's desired retention,
// and the counts of reviews and lapses.
AddedTable MemoryStateTable() {
    return {QStringLiteral("记忆状态"),
            QStringLiteral("CREATE TABLE 记忆状态(小题号 INTEGER PRIMARY KEY, 难度 REAL NOT NULL, "
                           "稳定性 REAL NOT NULL, 上次复习 TEXT NOT NULL, 到期日期 TEXT NOT NULL, "
                           "复习次数 INTEGER NOT NULL, 遗忘次数 INTEGER NOT NULL);"
                           "CREATE INDEX 记忆状态_到期日期 ON 记忆状态(到期日期);"),
            QString()};
}

std::vector<AddedColumn> AddedColumns() {
    return {
        // Seconds a mock exam took from its start to its hand-in; NULL for other tests.
        {QStringLiteral("测试结果"), QStringLiteral("用时"), QStringLiteral("INTEGER")},
        // The title the paper was shown under and what kind of paper it was.
        {QStringLiteral("测试结果"), QStringLiteral("试卷名称"), QStringLiteral("TEXT")},
        {QStringLiteral("测试结果"), QStringLiteral("试卷类型"), QStringLiteral("TEXT")},
    };
}

std::vector<AddedTable> AddedTables() {
    // One row per question of a stored paper, of every kind: the answer as given
    // (the ticked letters or the typed text). 评判 is the outcome of a fill-in or
    // subjective question (1 right, 0 wrong, NULL when it was not judged); the
    // outcome of a choice question stays in 测试题目.
    return {
        {QStringLiteral("测试作答"),
         QStringLiteral("CREATE TABLE 测试作答(测试编号 INTEGER NOT NULL, 小题号 INTEGER NOT "
                        "NULL, 所给答案 TEXT NOT NULL DEFAULT '', 评判 INTEGER);"
                        "CREATE INDEX 测试作答_测试编号 ON 测试作答(测试编号);"
                        "CREATE INDEX 测试作答_小题号 ON 测试作答(小题号);"),
         QString()},
        ReviewLogTable(),
        MemoryStateTable(),
        // A question's identity, which every later version of its bank
        // keeps, and the version of the shipped bank that brought it (NULL
        // for questions of the candidate's own). Beside 小题, whose columns
        // stay those of the first version.
        {QStringLiteral("题目标识"),
         QStringLiteral("CREATE TABLE 题目标识(小题号 INTEGER PRIMARY KEY, 标识 TEXT, 题库版本 "
                        "TEXT);"),
         QString()},
        // One row per import of a question file, and the questions it added,
        // so that it can be undone: 新建类别 and 新建题型 are JSON arrays of
        // the categories (编号) and types it made.
        {QStringLiteral("导入记录"),
         QStringLiteral("CREATE TABLE 导入记录(编号 INTEGER PRIMARY KEY, 导入时间 TEXT NOT NULL, "
                        "文件 TEXT NOT NULL, 题数 INTEGER NOT NULL, 新建类别 TEXT NOT NULL "
                        "DEFAULT '[]', 新建题型 TEXT NOT NULL DEFAULT '[]');"),
         QString()},
        {QStringLiteral("导入题目"),
         QStringLiteral("CREATE TABLE 导入题目(导入编号 INTEGER NOT NULL, 小题号 INTEGER NOT NULL);"
                        "CREATE INDEX 导入题目_导入编号 ON 导入题目(导入编号);"),
         QString()}};
}

QStringList Tables() {
    return {QStringLiteral("题目类别"), QStringLiteral("小题"),     QStringLiteral("大题"),
            QStringLiteral("答案选项"), QStringLiteral("类型说明"), QStringLiteral("试题技巧"),
            QStringLiteral("技巧说明"), QStringLiteral("测试结果"), QStringLiteral("测试题目"),
            QStringLiteral("系统参数"), QStringLiteral("测试作答"), QStringLiteral("复习记录"),
            QStringLiteral("记忆状态"), QStringLiteral("题目标识"), QStringLiteral("导入记录"),
            QStringLiteral("导入题目")};
}

} // namespace Schema
