// Arbitrary bytes behind our file header, opened as a data file the way the
// program opens one, and checked: the header check, the VFS shim and the
// checks of the image never crash, and a failure is a DbError.
#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = QDir::temp()
                                    .filePath(QStringLiteral("tikora-fuzz-%1.db"))
                                    .arg(QCoreApplication::applicationPid());
    const DeploymentSettings settings = DeploymentSettings::Defaults();
    // The first byte chooses: the bytes as the whole file, or as the image
    // behind a header that opens.
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty() && (bytes[0] & 1))
        bytes = DataFileFormat::NewFileHeader(settings.restingHeader) + bytes.mid(1);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    try {
        DataFileFormat::HasFileHeader(path);
        DataFileFormat::ReadHeaderBlock(path);
        TDbConnection connection;
        OpenDataFile(connection, path, settings);
        CheckDataImage(connection);
        SchemaDifferences(connection);
    } catch (const DbError&) {
    }
    QFile::remove(path);
    return 0;
}
