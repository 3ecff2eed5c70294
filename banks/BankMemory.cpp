#include "BankMemory.h"

#include "ProgramFolders.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

namespace BankMemory {

namespace {

const QString CurrentKey = QStringLiteral("banks/current");
const QString DeclinedKey = QStringLiteral("banks/declinedVersion");

QSettings settings() {
    return QSettings(UserMemoryPath(), QSettings::IniFormat);
}

// A relative path holds slashes, which QSettings would take as groups.
QString groupOf(const QString& bankPath) {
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
    const QString name = settings().value(CurrentKey).toString();
    return name.isEmpty() ? QString() : QDir::cleanPath(QDir(DataFolder()).absoluteFilePath(name));
}

bool RememberOpened(const QString& bankPath) {
    QSettings s = settings();
    s.setValue(CurrentKey, RelativeName(bankPath));
    s.setValue(usedKey(bankPath), QDateTime::currentDateTime());
    s.sync();
    return s.status() == QSettings::NoError;
}

QDateTime LastUsed(const QString& bankPath) {
    return settings().value(usedKey(bankPath)).toDateTime();
}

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
    return isShipped(bank) ? key : groupOf(bank) + QLatin1Char('/') + key;
}

QString DeclinedVersion() {
    return settings().value(DeclinedKey).toString();
}

void DeclineVersion(const QString& version) {
    settings().setValue(DeclinedKey, version);
}

} // namespace BankMemory
