/*
 * Keeps a record of each import in the data file and undoes it later. RecordImport writes one 导入记录
 * row holding JSON lists of the categories and types the import made, plus one 导入题目 row per
 * question, inside the caller's transaction. UndoImport works in a fixed order within one
 * transaction: it counts what is left, deletes the questions and their dependent rows, hands
 * anything still used by other imports over to them, and drops the rest of the additions. Only
 * then does it delete the 导入题目 rows and the record, which every earlier step reads.
 */
#include "ImportRecord.h"

#include "DbConnection.h"
#include "PreparedStatement.h"
#include "WriteTransaction.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Writes a compact JSON array, so {3, 7} becomes [3,7] and an empty list becomes []; json_each
// reads these back during an undo.
QByteArray jsonOf(const std::vector<int>& numbers) {
    QJsonArray array;
    for (const int n : numbers)
        array.append(n);
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray jsonOf(const QStringList& texts) {
    return QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
}

// Binds only parameter 1. Statements that repeat ?1 reuse that one value at every place it
// appears.
void run(TDbConnection& c, const QString& sql, qint64 id) {
    TPreparedStatement statement(c, sql);
    statement.Bind(1, id);
    statement.Run();
}

// The questions of the import that are still in the bank.
int countRemaining(TDbConnection& c, qint64 id) {
    // The count joins 小题, so questions already deleted from the bank are not counted.
    TPreparedStatement count(c, QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号 IN "
                                               "(SELECT 小题号 FROM 导入题目 WHERE 导入编号=?)"));
    count.Bind(1, id);
    count.Step();
    return int(count.Integer(0));
}

void removeQuestions(TDbConnection& c, qint64 id) {
    // Every use of this clause refers to ?1, so the whole test-result statement needs just the
    // single bind that run makes.
    const QString in = QStringLiteral(" IN (SELECT 小题号 FROM 导入题目 WHERE 导入编号=?1)");
    // A stored test of nothing but these questions goes with them; one that
    // was empty before stays.
    run(c,
        QStringLiteral(
            "DELETE FROM 测试结果 WHERE 编号 IN (SELECT 测试编号 FROM 测试题目 WHERE 小题号%1 "
            "UNION SELECT 测试编号 FROM 测试作答 WHERE 小题号%1) AND 编号 NOT IN (SELECT "
            "测试编号 FROM 测试题目 WHERE 小题号 NOT%1) AND 编号 NOT IN (SELECT 测试编号 FROM "
            "测试作答 WHERE 小题号 NOT%1)")
            .arg(in),
        id);
    // Test results are deleted first, while 测试题目 and 测试作答 still show which tests held these
    // questions; 小题 goes last. A 大题 row is removed when its 大题号 matches one of the import's
    // question numbers.
    for (const char* table :
         {"大题", "答案选项", "测试题目", "测试作答", "复习记录", "记忆状态", "小题"}) {
        const QString column =
            qstrcmp(table, "大题") == 0 ? QStringLiteral("大题号") : QStringLiteral("小题号");
        run(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QString::fromUtf8(table), column) + in,
            id);
    }
}

// What the import made that another import's questions still use passes to
// that import, so that undoing the last of them takes it away.
void handOver(TDbConnection& c, qint64 id) {
    // json_insert with '$[#]' appends the value to the end of the other import's JSON list.
    // Questions are matched through 小题, so only imports whose questions still exist take anything
    // over.
    const QString others = QStringLiteral(
        "UPDATE 导入记录 SET %1=json_insert(%1,'$[#]',?) WHERE 编号<>? AND 编号 IN "
        "(SELECT t.导入编号 FROM 导入题目 t JOIN 小题 q ON q.小题号=t.小题号 WHERE %2)");
    // json_each reports category numbers with an integer type. Type names get the literal 'text',
    // which is how the loop tells the two kinds apart.
    TPreparedStatement made(c,
                            QStringLiteral("SELECT value, type FROM 导入记录, json_each(新建类别) "
                                           "WHERE 编号=? UNION ALL SELECT value, 'text' FROM "
                                           "导入记录, json_each(新建题型) WHERE 编号=?"));
    made.Bind(1, id).Bind(2, id);
    TPreparedStatement category(
        c, others.arg(QStringLiteral("新建类别"),
                      QStringLiteral("q.所属编号=?3 OR q.所属编号 IN (SELECT 编号 FROM 题目类别 "
                                     "WHERE 父级编号=?3)")));
    TPreparedStatement type(
        c, others.arg(QStringLiteral("新建题型"), QStringLiteral("q.题目类型=?3")));
    std::vector<std::pair<QString, bool>> additions;
    // All rows are read before any update runs, so this SELECT has finished with 导入记录 before the
    // rows are changed.
    while (made.Step())
        additions.push_back({made.Text(0), made.Text(1) != u"text"});
    for (const auto& [value, isCategory] : additions) {
        TPreparedStatement& update = isCategory ? category : type;
        update.Reset();
        if (isCategory)
            update.Bind(1, value.toLongLong()).Bind(3, value.toLongLong());
        else
            update.Bind(1, QStringView(value)).Bind(3, QStringView(value));
        update.Bind(2, id);
        update.Run();
    }
}

// The categories and types the import made, once no question, category or
// other import's question needs them.
void removeAdditions(TDbConnection& c, qint64 id) {
    // A category is kept if any question lies in it or any category names it as parent. This
    // includes categories just handed over, which other imports' questions still use.
    const QString categories =
        QStringLiteral("DELETE FROM 题目类别 WHERE 编号 IN (SELECT value FROM 导入记录, "
                       "json_each(导入记录.新建类别) WHERE 导入记录.编号=?) "
                       "AND 编号 NOT IN (SELECT 所属编号 FROM 小题) "
                       "AND 编号 NOT IN (SELECT 父级编号 FROM 题目类别)");
    run(c, categories, id);
    run(c, categories, id); // a subject whose chapters just went is empty now
    run(c,
        QStringLiteral("DELETE FROM 类型说明 WHERE 题目类型 IN (SELECT value FROM 导入记录, "
                       "json_each(导入记录.新建题型) WHERE 导入记录.编号=?) "
                       "AND 题目类型 NOT IN (SELECT 题目类型 FROM 小题)"),
        id);
}

} // namespace

int RecordImport(TDbConnection& c, const QString& file, const ImportAdditions& added) {
    TPreparedStatement record(
        c, QStringLiteral("INSERT INTO 导入记录(导入时间,文件,题数,新建类别,新建题型) "
                          "VALUES(?,?,?,?,?)"));
    // Local time in the format that ImportRecord.time documents.
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    record.Bind(1, QStringView(now))
        .Bind(2, QStringView(file))
        .Bind(3, qint64(added.questions.size()));
    record.Bind(4, jsonOf(added.categories)).Bind(5, jsonOf(added.types));
    record.Run();
    // The row number just inserted becomes the import's number, which 导入题目 rows point to and which
    // is returned.
    TPreparedStatement last(c, QStringLiteral("SELECT last_insert_rowid()"));
    last.Step();
    const qint64 id = last.Integer(0);
    TPreparedStatement question(
        c, QStringLiteral("INSERT INTO 导入题目(导入编号,小题号) VALUES(?,?)"));
    for (const int number : added.questions) {
        question.Reset().Bind(1, id).Bind(2, qint64(number));
        question.Run();
    }
    return int(id);
}

// remaining is counted when the list is made, so it drops as questions are deleted in other ways.
std::vector<ImportRecord> ListImports(TDbConnection& c) {
    TPreparedStatement list(
        c,
        QStringLiteral(
            "SELECT r.编号,r.导入时间,r.文件,r.题数,(SELECT count(*) FROM 导入题目 t JOIN 小题 q "
            "ON q.小题号=t.小题号 WHERE t.导入编号=r.编号) FROM 导入记录 r ORDER BY r.编号 DESC"));
    std::vector<ImportRecord> records;
    while (list.Step())
        records.push_back({int(list.Integer(0)), list.Text(1), list.Text(2), int(list.Integer(3)),
                           int(list.Integer(4))});
    return records;
}

int UndoImport(TDbConnection& c, int id) {
    TWriteTransaction transaction(c);
    // Counted before removeQuestions, so the return value is how many of the import's questions
    // were still present and have now been deleted.
    const int removed = countRemaining(c, id);
    removeQuestions(c, id);
    // Must run before the record is deleted, since it reads 新建类别 and 新建题型 from it. It also runs
    // before removeAdditions, so anything handed over is no longer this import's to remove.
    handOver(c, id);
    removeAdditions(c, id);
    run(c, QStringLiteral("DELETE FROM 导入题目 WHERE 导入编号=?"), id);
    run(c, QStringLiteral("DELETE FROM 导入记录 WHERE 编号=?"), id);
    transaction.Commit();
    return removed;
}
