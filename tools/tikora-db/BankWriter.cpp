/*
 * Writes a parsed Bank into a new data file. WriteBank first turns the bank's texts into page form
 * with WithPageTexts, then builds a ".part" file beside the target: it opens it, creates the
 * schema, stamps the password and inserts all rows in one transaction through RowInserter, which
 * prepares each distinct INSERT once and reuses it. Only after COMMIT is the old file removed and
 * the part renamed into place. A failure before that deletes the part and rethrows.
 */
#include "BankWriter.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "PageTexts.h"
#include "PreparedStatement.h"
#include "Schema.h"

#include <QFile>
#include <QHash>
#include <memory>
#include <unordered_map>

namespace {

// The INSERT statements of a build, each prepared once and rebound for every row.
class RowInserter final {
public:
    // Holds the connection by reference; in WriteBank the inserter is declared after the
    // connection, so its statements are destroyed first.
    explicit RowInserter(TDbConnection& connection)
        : connection_(connection) {}

    // Keyed by the SQL text: operator[] adds an empty slot the first time a text is seen, filled
    // here, and later calls with the same text return the same prepared statement.
    TPreparedStatement& Statement(const QString& sql) {
        std::unique_ptr<TPreparedStatement>& statement = statements_[sql];
        if (!statement)
            statement = std::make_unique<TPreparedStatement>(connection_, sql);
        return *statement;
    }

private:
    TDbConnection& connection_;
    std::unordered_map<QString, std::unique_ptr<TPreparedStatement>> statements_;
};

void insertRow(RowInserter& inserter, const QString& statement, const QVariantList& values) {
    // Reset clears the previous row's state before rebinding. Placeholders are 1-based, so
    // values[0] binds to the first "?", and the list must match the placeholders in count and
    // order.
    TPreparedStatement& insert = inserter.Statement(statement).Reset();
    for (int i = 0; i < values.size(); ++i)
        insert.Bind(i + 1, values[i]);
    insert.Run();
}

void writeCatalogues(const Bank& bank, RowInserter& q) {
    for (const BankCategory& c : bank.categories)
        insertRow(q,
                  QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) VALUES(?,?,?,?)"),
                  {c.id, c.name, c.parent, c.attribute});
    // Each tip row is followed by one row per article, tied to the tip by its id.
    for (const BankTip& t : bank.tips) {
        insertRow(q, QStringLiteral("INSERT INTO 试题技巧(编号,名称,父级编号) VALUES(?,?,?)"),
                  {t.id, t.name, t.parent});
        for (const QString& article : t.articles)
            insertRow(q, QStringLiteral("INSERT INTO 技巧说明(所属编号,技巧内容) VALUES(?,?)"),
                      {t.id, article});
    }
}

void writeQuestions(const Bank& bank, RowInserter& q) {
    // Maps type name to option style; types are written first so that every question below can
    // look its type up.
    QHash<QString, OptionStyle> styles;
    for (const BankType& t : bank.types) {
        styles.insert(t.name, t.options);
        insertRow(q, QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) VALUES(?,?,?)"),
                  {t.name, t.note, t.score});
    }
    for (const BankGroup& g : bank.groups)
        insertRow(q, QStringLiteral("INSERT INTO 大题(大题号,大题内容) VALUES(?,?)"),
                  {g.number, g.text});
    for (const BankQuestion& x : bank.questions) {
        // A question whose type is missing from bank.types gets QHash's default-constructed
        // OptionStyle; the column is 1 only for Multiple. The last column is the literal 0 in the
        // SQL itself.
        const int checkBoxes = styles.value(x.type) == OptionStyle::Multiple ? 1 : 0;
        insertRow(
            q,
            QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,答案,"
                           "解释,是否单项,是否收藏) VALUES(?,?,?,?,?,?,?,?,0)"),
            {x.number, x.group, x.category, x.type, x.text, x.answer, x.explanation, checkBoxes});
        // Options are numbered 1, 2, 3… by their position in the list.
        for (int i = 0; i < x.options.size(); ++i)
            insertRow(q,
                      QStringLiteral("INSERT INTO 答案选项(大题号,小题号,答案编号,答题选项) "
                                     "VALUES(?,?,?,?)"),
                      {x.group, x.number, i + 1, x.options[i]});
    }
}

void writeParameters(const Bank& bank, RowInserter& q) {
    for (const BankParameter& p : bank.parameters)
        insertRow(q, QStringLiteral("INSERT INTO 系统参数(参数名,参数值) VALUES(?,?)"),
                  {p.key, p.value});
}

} // namespace

void WriteBank(const Bank& source, const QString& path, const DeploymentSettings& settings) {
    // Works on a converted copy, so the caller's bank keeps its author text.
    const Bank bank = WithPageTexts(source);
    const QString part = path + QStringLiteral(".part");
    // Removes a part left by an earlier failed run so the new image starts empty.
    QFile::remove(part);
    try {
        TDbConnection connection;
        connection.OpenImage(part, true, settings.restingHeader);
        Schema::Create(connection);
        connection.StampPassword(settings.password);
        RowInserter query(connection);
        // All inserts share one transaction; nothing is committed if any row fails.
        connection.Execute(QStringLiteral("BEGIN"));
        writeCatalogues(bank, query);
        writeQuestions(bank, query);
        writeParameters(bank, query);
        connection.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old one is removed first; between
    // the two calls no file exists at the path.
    QFile::remove(path);
    if (!QFile::rename(part, path))
        throw DbError(QStringLiteral("无法写入“%1”。").arg(path));
}
