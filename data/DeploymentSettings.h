#pragma once

#include <QByteArray>
#include <QString>

// The values that go with a shipped data file. The defaults below belong to the
// data file that the build produces; a deployment may override the password and
// the two header values in a file "tikora.ini" beside its data file:
//
//   [database]
//   password=...          (the database password)
//   opening_salt=...      (16 hexadecimal digits)
//   resting_header=...    (80 hexadecimal digits)
//
// The password is never printed, logged or shown.
struct DeploymentSettings {
    QString password;
    QByteArray openingSalt;   // 8 bytes
    QByteArray restingHeader; // 40 bytes
    QString brand;            // compared with 软件品牌 at start-up
    QString maker;
    QString contact;
    QString publisherAddress;

    // The opening header: the salt followed by SHA-256(salt + password).
    QByteArray OpeningHeader() const;

    static DeploymentSettings Defaults();
    // The defaults with the overrides of "tikora.ini" in the given folder, if any.
    static DeploymentSettings ForFolder(const QString& folder);
};

// The settings of the running program; the defaults until start-up sets them.
const DeploymentSettings& CurrentDeployment();
void SetCurrentDeployment(const DeploymentSettings& settings);
