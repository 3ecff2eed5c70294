/*
 * Writes a bank into a fresh data file: categories and tips with their articles, then types,
 * groups, questions with their options and identities, then parameters. All rows go in one
 * transaction inside a ".part" file, which takes the target's name only after the commit. The
 * prepared statements built in WriteBank are shared by the write steps, so those steps must run
 * while its connection is open.
 */
#include "BankWriter.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "PageTexts.h"
#include "QuestionInserts.h"
#include "Schema.h"

#include <QFile>
#include <QHash>
#include <utility>

namespace {

void writeCatalogues(const Bank& bank, QuestionInserts& q) {
    for (const BankCategory& c : bank.categories)
        InsertRow(q.category, c.id, c.name, c.parent, c.attribute);
    for (const BankTip& t : bank.tips) {
        InsertRow(q.tip, t.id, t.name, t.parent);
        for (const QString& article : t.articles)
            InsertRow(q.article, t.id, article);
    }
}

// A bank with a version is a shipped one: its questions carry that version.
QString versionOf(const Bank& bank) {
    // The first 题库版本 parameter wins, and a bank without one yields an empty version.
    for (const BankParameter& p : bank.parameters)
        if (p.key == QStringLiteral("题库版本"))
            return p.value;
    return {};
}

QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A question's identity and the bank's version, beside the question.
void writeIdentity(TPreparedStatement& insert, const BankQuestion& x, const QString& version) {
    // A row is written only when there is something to store. In a bank with a version every
    // question gets a row, with a null identity when it has none.
    if (x.identity.isEmpty() && version.isEmpty())
        return;
    // The one statement is reused for every question, so it is reset before each new binding.
    insert.Reset();
    insert.Bind(1, qint64(x.number));
    insert.Bind(2, orNull(x.identity));
    insert.Bind(3, orNull(version));
    insert.Run();
}

void writeQuestions(const Bank& bank, QuestionInserts& q, TPreparedStatement& identity) {
    const QString version = versionOf(bank);
    QHash<QString, OptionStyle> styles;
    for (const BankType& t : bank.types) {
        styles.insert(t.name, t.options);
        InsertRow(q.type, t.name, t.note, t.score);
    }
    for (const BankGroup& g : bank.groups)
        InsertRow(q.group, g.number, g.text);
    for (const BankQuestion& x : bank.questions) {
        // Only types of the Multiple style get check boxes (1); every other style stores 0.
        const int checkBoxes = styles.value(x.type) == OptionStyle::Multiple ? 1 : 0;
        InsertRow(q.question, x.number, x.group, x.category, x.type, x.text, x.answer,
                  x.explanation, checkBoxes);
        writeIdentity(identity, x, version);
        for (int i = 0; i < x.options.size(); ++i)
            InsertRow(q.option, x.group, x.number, i + 1, x.options[i]);
    }
}

void writeParameters(const Bank& bank, QuestionInserts& q) {
    for (const BankParameter& p : bank.parameters)
        InsertRow(q.parameter, p.key, p.value);
}

} // namespace

void WriteBank(Bank source, const QString& path, const DeploymentSettings& settings) {
    const Bank bank = WithPageTexts(std::move(source));
    const QString part = path + QStringLiteral(".part");
    // A .part file left by an earlier failed build is removed first, so the new file is built from
    // scratch.
    QFile::remove(part);
    try {
        TDbConnection connection;
        connection.OpenImage(part, true, settings.restingHeader);
        Schema::Create(connection);
        connection.StampPassword(settings.password);
        QuestionInserts query(connection);
        TPreparedStatement identity(
            connection, QStringLiteral("INSERT INTO 题目标识(小题号,标识,题库版本) VALUES(?,?,?)"));
        // BEGIN and COMMIT wrap every row, so a failure part way leaves no partial rows committed.
        connection.Execute(QStringLiteral("BEGIN"));
        writeCatalogues(bank, query);
        writeQuestions(bank, query, identity);
        writeParameters(bank, query);
        connection.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    // The old file must go first so the rename can take its name, and a failed rename raises
    // DbError.
    QFile::remove(path);
    if (!QFile::rename(part, path))
        throw DbError(QStringLiteral("无法写入“%1”。").arg(path));
}
