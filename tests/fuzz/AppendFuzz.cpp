// The append path on any question file (the form of 题库/*.txt) against a
// sound data file of the seed bank: nothing crashes, what the check accepts is
// what is added, and the file passes the file check afterwards.
#include "BankReader.h"
#include "DataError.h"
#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "FuzzBank.h"
#include "QuestionAppend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString folder = QDir::temp().filePath(
        QStringLiteral("tikora-fuzz-append-%1").arg(QCoreApplication::applicationPid()));
    static const QByteArray sound = FuzzBank::SoundDataFile();
    QDir().mkpath(folder);
    const QString questions = folder + QStringLiteral("/追加.txt");
    const QString path = folder + QStringLiteral("/TIKO.db");
    writeFile(questions, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    writeFile(path, sound);
    BankErrors errors;
    QuestionSet set = ReadQuestionFile(questions, QStringLiteral("追加.txt"), errors);
    TDbConnection connection;
    OpenDataFile(connection, path, DeploymentSettings::Defaults());
    const qsizetype accepted = CheckQuestionSet(set, ReadFileCatalogue(connection)).Accepted();
    try {
        if (AppendQuestions(connection, std::move(set)).questions != accepted)
            std::abort();
    } catch (const DbError&) {
        std::abort(); // what the check accepts must go in
    }
    if (!CheckDataFile(connection, {}).isEmpty())
        std::abort();
    return 0;
}
