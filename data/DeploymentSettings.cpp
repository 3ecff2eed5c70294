/*
 * Builds the settings that belong with a data file: the built-in defaults, optionally overridden
 * by the [database] group of an INI file in a folder. The current settings live in one
 * function-local static. CurrentDeployment reads it and SetCurrentDeployment replaces it by copy.
 */
#include "DeploymentSettings.h"

#include "DataFolderNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

// An 8-byte salt plus the 32-byte digest gives 40 bytes. This is the same construction
// blockOpensWith checks when a file is opened.
QByteArray DeploymentSettings::OpeningHeader() const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(openingSalt);
    hash.addData(password.toUtf8());
    return openingSalt + hash.result();
}

DeploymentSettings DeploymentSettings::Defaults() {
    DeploymentSettings s;
    s.password = QStringLiteral("q7tk2m9xw4b8re");
    s.openingSalt = QByteArray::fromHex("5d1c8e2a97f04b63");
    s.restingHeader = QByteArray::fromHex("7f3a91c4e2580d6b1e9f47a2c3d85b06"
                                          "e14f72a8093bc56d2f8e41a07c9d3b65"
                                          "a2e7c1f054b98d36");
    s.brand = QStringLiteral("TikoraBank");
    s.maker = QStringLiteral("Tikora 开发组");
    s.contact = QStringLiteral("support@tikora.cn");
    s.publisherAddress = QStringLiteral("www.tikora.cn");
    return s;
}

DeploymentSettings DeploymentSettings::ForFolder(const QString& folder) {
    // Every field not overridden below keeps its default, including the four text fields, which
    // the INI file never sets.
    DeploymentSettings s = Defaults();
    const QString path = QDir(folder).filePath(DeploymentSettingsName);
    // Without the file, the defaults are returned unchanged.
    if (!QFileInfo::exists(path))
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("database"));
    // A password present in the file is taken as it stands, even when empty. Only a missing key
    // keeps the default.
    s.password = ini.value(QStringLiteral("password"), s.password).toString();
    const QByteArray salt =
        QByteArray::fromHex(ini.value(QStringLiteral("opening_salt")).toByteArray());
    // The salt is taken only when it decodes to exactly 8 bytes, and the resting header only at
    // exactly 40 bytes. Any other length keeps the default.
    if (salt.size() == 8)
        s.openingSalt = salt;
    const QByteArray resting =
        QByteArray::fromHex(ini.value(QStringLiteral("resting_header")).toByteArray());
    if (resting.size() == 40)
        s.restingHeader = resting;
    return s;
}

namespace {

// A function-local static is built on first use, so no other file's static initialisation can see
// it unbuilt.
DeploymentSettings& current() {
    static DeploymentSettings settings = DeploymentSettings::Defaults();
    return settings;
}

} // namespace

const DeploymentSettings& CurrentDeployment() {
    return current();
}

void SetCurrentDeployment(const DeploymentSettings& settings) {
    current() = settings;
}
