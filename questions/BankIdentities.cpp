/*
 * Adds identifier lines to the question files of a bank folder. AddMissingIdentities first
 * collects every @标识 value from all files, then runs a fresh FileIdentities over each file with
 * that shared set. FileIdentities tracks whether an @题 is open and already has an identifier,
 * collects its text, and inserts a generated "@标识" line before the directive that closes the
 * question. A file is written back only when it gained at least one line.
 */
#include "BankIdentities.h"

#include "DataError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

namespace {

QString keywordOf(const QString& line) {
    // Lines that do not start with '@', and lines that start with "@@", have no keyword.
    if (!line.startsWith(u'@') || line.startsWith(QStringLiteral("@@")))
        return {};
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
    // Takes the text between '@' and the first whitespace, or the whole rest when there is none.
    // For "@题 单选 ..." it gives "题"; for "@A" it gives "A".
    return line.mid(1, end < 0 ? -1 : end - 1);
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("无法读取“%1”。").arg(path));
    // Splits on '\n' only; writeLines joins with '\n' again, so unchanged lines round-trip as
    // read.
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

void writeLines(const QString& path, const QStringList& lines) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join(u'\n').toUtf8()) < 0 ||
        !file.commit())
        throw DbError(QStringLiteral("无法写入“%1”。").arg(path));
}

// The directives that end a question's parts.
bool endsQuestion(const QString& keyword) {
    static const QSet<QString> ends = {QStringLiteral("题"),   QStringLiteral("组"),
                                       QStringLiteral("组完"), QStringLiteral("所属"),
                                       QStringLiteral("类别"), QStringLiteral("注")};
    return ends.contains(keyword);
}

// One file: the lines with the identifiers added.
class FileIdentities {
public:
    explicit FileIdentities(QSet<QString>& used)
        : used_(used) {}

    QStringList Add(const QStringList& lines) {
        QStringList out;
        for (const QString& line : lines) {
            const QString keyword = keywordOf(line);
            // The check runs before the state updates below, so the new line lands before the @解释
            // or ending directive itself.
            if (open_ && !hasId_ && (keyword == QStringLiteral("解释") || endsQuestion(keyword)))
                out << QStringLiteral("@标识 ") + newIdentity();
            if (keyword == QStringLiteral("标识"))
                hasId_ = true;
            if (endsQuestion(keyword) || keyword == QStringLiteral("解释"))
                open_ = false;
            if (keyword == QStringLiteral("题")) {
                open_ = true;
                hasId_ = false;
                // type_ gets the whole @题 line after the two-character "@题", trimmed, and is
                // hashed as the type.
                type_ = line.mid(2).trimmed();
                text_.clear();
            } else if (open_ && keyword.isEmpty()) {
                text_ << line;
            }
            out << line;
        }
        // A question still open at the end of the file gets its identifier as the file's last
        // line.
        if (open_ && !hasId_)
            out << QStringLiteral("@标识 ") + newIdentity();
        return out;
    }
    int Added() const { return added_; }

private:
    QString newIdentity() {
        QString id = IdentityFromContent(type_, text_.join(u'\n').trimmed());
        // On a clash, suffixes are tried from 2 up: "q…-2", then "q…-3", until one is unused.
        // Because used_ spans all files, identifiers stay unique across the bank.
        for (int n = 2; used_.contains(id); ++n)
            id = IdentityFromContent(type_, text_.join(u'\n').trimmed()) +
                 QStringLiteral("-%1").arg(n);
        // Recording the new identifier stops a later identical question from getting the same one.
        used_.insert(id);
        ++added_;
        hasId_ = true;
        return id;
    }

    QSet<QString>& used_;
    bool open_ = false;
    bool hasId_ = false;
    QString type_;
    QStringList text_;
    int added_ = 0;
};

QStringList questionFiles(const QString& bankDir) {
    const QDir dir(QDir(bankDir).filePath(QStringLiteral("题库")));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

} // namespace

// Hashes the type, a newline and the text as UTF-8 with SHA-1, then keeps the first 12 lowercase
// hex digits of the digest.
QString IdentityFromContent(const QString& type, const QString& text) {
    const QByteArray hash =
        QCryptographicHash::hash((type + u'\n' + text).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("q") + QString::fromLatin1(hash.toHex().left(12));
}

int AddMissingIdentities(const QString& bankDir) {
    QSet<QString> used;
    const QStringList files = questionFiles(bankDir);
    for (const QString& file : files)
        for (const QString& line : readLines(file))
            if (keywordOf(line) == QStringLiteral("标识"))
                used.insert(line.mid(3).trimmed());
    int added = 0;
    for (const QString& file : files) {
        // A new FileIdentities per file resets the question state, while `used` stays shared.
        FileIdentities ids(used);
        const QStringList lines = ids.Add(readLines(file));
        if (ids.Added() > 0)
            writeLines(file, lines);
        added += ids.Added();
    }
    return added;
}
