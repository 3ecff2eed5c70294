// The bank reader and validator of `tikora-db build` on any bank text (the
// files of a bank in one input, FuzzBank), and the writer on what they
// accept: nothing crashes, and an accepted bank compiles into a data file
// that passes the file check.
#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataError.h"
#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "FuzzBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString folder = QDir::temp().filePath(
        QStringLiteral("tikora-fuzz-bank-%1").arg(QCoreApplication::applicationPid()));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString bankFolder = folder + QStringLiteral("/bank");
    const QString articles = FuzzBank::Write(FuzzBank::Split(input), bankFolder);
    BankErrors errors;
    const Bank bank = ReadBank(bankFolder, errors);
    ValidateBank(bank, articles, errors);
    if (errors.isEmpty()) {
        const QString path = folder + QStringLiteral("/TIKO.db");
        QFile::remove(path);
        try {
            WriteBank(bank, path, DeploymentSettings::Defaults());
        } catch (const DbError&) {
            std::abort(); // a bank the validator passed must compile
        }
        TDbConnection connection;
        OpenDataFile(connection, path, DeploymentSettings::Defaults());
        if (!CheckDataFile(connection, articles).isEmpty())
            std::abort();
    }
    return 0;
}
