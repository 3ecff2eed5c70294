/*
 * Checks and completes the file names that are typed or picked in the backup and restore dialogs.
 */
#include "DataFileCopyNames.h"

#include <QFileInfo>

namespace DataFileCopyNames {

bool HasDataExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // mid(dot) keeps the dot, so for "a.db" the string ".db" is compared with DataExtension.
    return dot >= 0 && name.mid(dot) == QStringView(DataExtension);
}

QString WithDefaultExtension(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QStringView(DataExtension).toString();
}

} // namespace DataFileCopyNames
