// The header check on any file header in front of a sound image, under any
// "tikora.ini" beside it: the input's first 4096 bytes are the header (padded
// with zeros), the rest is the ini text. Reading the header, the deployment
// settings and the opening never crash; a failure is a DbError; a file that
// opens is the sound image.
#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "FuzzBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray sound = FuzzBank::SoundDataFile();
    static const QString folder = QDir::temp().filePath(
        QStringLiteral("tikora-fuzz-header-%1").arg(QCoreApplication::applicationPid()));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype headerSize = DataFileFormat::HeaderSize;
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/TIKO.db");
    const QString ini = folder + QStringLiteral("/tikora.ini");
    QFile::remove(path + QStringLiteral("-journal"));
    writeFile(path, input.left(headerSize).leftJustified(headerSize, '\0') + sound.mid(headerSize));
    if (input.size() > headerSize)
        writeFile(ini, input.mid(headerSize));
    else
        QFile::remove(ini);
    try {
        DataFileFormat::HasFileHeader(path);
        DataFileFormat::ReadHeaderBlock(path);
        DataFileFormat::ReadIdentity(path);
        const DeploymentSettings settings = DeploymentSettings::ForFolder(folder);
        TDbConnection connection;
        OpenDataFile(connection, path, settings);
        if (!IntegrityProblems(connection).isEmpty())
            std::abort();
    } catch (const DbError&) {
    }
    return 0;
}
