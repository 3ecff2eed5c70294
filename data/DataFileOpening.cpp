/*
 * Opens a data file between two header writes: the opening header before connecting, the resting
 * header after, whether the open succeeds or fails, then the schema upgrade, which closes the
 * connection again if it fails.
 */
#include "DataFileOpening.h"

#include "DataFileFormat.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "SchemaUpgrade.h"

#include <QFileInfo>

void OpenDataFile(TDbConnection& connection, const QString& path,
                  const DeploymentSettings& settings) {
    DataFileFormat::WriteHeaderBlock(path, settings.OpeningHeader());
    connection.ConnectionString = TDbConnection::ConnectionStringFor(path, settings.password);
    try {
        connection.Open();
    } catch (...) {
        // Putting the resting header back before rethrowing keeps a failed open from leaving the
        // opening header in the file.
        DataFileFormat::WriteHeaderBlock(path, settings.restingHeader);
        throw;
    }
    DataFileFormat::WriteHeaderBlock(path, settings.restingHeader);
    // A file of an older version gets what this version stores beside its data.
    try {
        SchemaUpgrade::Apply(connection);
    } catch (...) {
        // On a failed upgrade the caller is left with no open connection on a file lacking this
        // version's tables.
        connection.Close();
        throw;
    }
}

void OpenDataFile(TDbConnection& connection, const QString& path) {
    // The settings are those of the folder holding the file, taken from its absolute path so that
    // a relative path finds the same folder.
    OpenDataFile(connection, path, DeploymentSettings::ForFolder(QFileInfo(path).absolutePath()));
}
