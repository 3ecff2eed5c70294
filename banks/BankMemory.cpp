/*
 * Keeps per-bank memories between runs. The last opened bank is a note file written through
 * TSyncedFile; per-bank values live in an INI file at UserMemoryPath, each bank under a group
 * derived from its path relative to DataFolder. Each call opens a fresh QSettings, so nothing is
 * cached between calls. Move carries a group along when a bank file moves, and KeyOfOpenBank gives
 * other code a per-bank key.
 */
#include "BankMemory.h"

#include "ProgramFolders.h"
#include "SyncedFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>

namespace BankMemory {

namespace {

// One key for all banks, not inside any bank's group.
const QString DeclinedKey = QStringLiteral("banks/declinedVersion");

QSettings settings() {
    return QSettings(UserMemoryPath(), QSettings::IniFormat);
}

// A relative path holds slashes, which QSettings would take as groups.
QString groupOf(const QString& bankPath) {
    // Example: "banks/My Bank.db" is percent-encoded to "banks%2FMy%20Bank.db", and with "%"
    // turned into "_" the group is "bank-banks_2FMy_20Bank.db".
    return QStringLiteral("bank-") +
           QString::fromLatin1(QUrl::toPercentEncoding(RelativeName(bankPath)).replace('%', '_'));
}

QString usedKey(const QString& bankPath) {
    return groupOf(bankPath) + QStringLiteral("/lastUsed");
}

bool isShipped(const QString& bankPath) {
    return QDir::cleanPath(bankPath) == QDir::cleanPath(ShippedDataFilePath());
}

} // namespace

QString RelativeName(const QString& bankPath) {
    return QDir(DataFolder()).relativeFilePath(bankPath);
}

QString RememberedBank() {
    QFile file(OpenBankNotePath());
    // A missing, unreadable or blank note means no remembered bank; otherwise the relative name is
    // resolved against DataFolder and cleaned.
    const QString name =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    return name.isEmpty() ? QString() : QDir::cleanPath(QDir(DataFolder()).absoluteFilePath(name));
}

bool RememberOpened(const QString& bankPath) {
    // The result of this settings write is not checked; only the note decides the return value.
    settings().setValue(usedKey(bankPath), QDateTime::currentDateTime());
    // A file of its own, written whole and checked: Qt's settings may report
    // success for a write that failed on a full disk.
    TSyncedFile note(OpenBankNotePath());
    return note.Open() && note.Write(RelativeName(bankPath).toUtf8()) && note.Commit();
}

QDateTime LastUsed(const QString& bankPath) {
    return settings().value(usedKey(bankPath)).toDateTime();
}

// Reads every key of the old group before removing it, then writes them under the new group; an
// empty `toPath` drops them.
void Move(const QString& fromPath, const QString& toPath) {
    QSettings s = settings();
    const QString from = groupOf(fromPath);
    s.beginGroup(from);
    const QStringList keys = s.allKeys();
    QList<QVariant> values;
    for (const QString& key : keys)
        values << s.value(key);
    s.endGroup();
    s.remove(from);
    if (toPath.isEmpty())
        return;
    const QString to = groupOf(toPath);
    for (int i = 0; i < keys.size(); ++i)
        s.setValue(to + QLatin1Char('/') + keys[i], values[i]);
}

QString KeyOfOpenBank(const QString& key) {
    const QString bank = DataFilePath();
    // The shipped bank uses the bare key.
    return isShipped(bank) ? key : groupOf(bank) + QLatin1Char('/') + key;
}

QString DeclinedVersion() {
    return settings().value(DeclinedKey).toString();
}

void DeclineVersion(const QString& version) {
    settings().setValue(DeclinedKey, version);
}

} // namespace BankMemory
