/*
 * Copies a bank file into a temporary file in the given folder and opens that copy, so the
 * original is only ever read. The destructor closes the connection and removes any files named
 * after the copy with a "-" suffix. The QTemporaryFile removes the copy itself.
 */
#include "ShippedCopy.h"

#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileOpening.h"
#include "DeploymentSettings.h"

#include <QDir>
#include <QFile>

TShippedCopy::TShippedCopy(const QString& bank, const QString& folder)
    : file_(QDir(folder).filePath(QStringLiteral(".tikora-shipped-XXXXXX.db"))) {
    QFile source(bank);
    if (!source.open(QIODevice::ReadOnly) || !file_.open())
        throw DbError(QStringLiteral("无法读取题库文件“%1”。").arg(DataFileCopy::Shown(bank)));
    while (!source.atEnd()) {
        // Copies in 1 MiB chunks. A read that yields no bytes before the end, or a short write,
        // counts as a failure.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || file_.write(chunk) != chunk.size())
            throw DbError(QStringLiteral("无法读取题库文件“%1”。").arg(DataFileCopy::Shown(bank)));
    }
    // Closed so every byte is on disk before OpenDataFile. The file keeps its name for later
    // removal.
    file_.close();
    OpenDataFile(connection_, file_.fileName(), CurrentDeployment());
}

TShippedCopy::~TShippedCopy() {
    connection_.Close();
    // A journal of the scratch copy, if a statement failed half-way.
    const QDir folder = QFileInfo(file_.fileName()).absoluteDir();
    for (const QString& name :
         folder.entryList({QFileInfo(file_.fileName()).fileName() + QStringLiteral("-*")},
                          QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}
