#pragma once

#include <QString>

class TDbConnection;
struct DeploymentSettings;

// Opens a data file as the program does: the opening header goes in, the
// connection opens, the resting header goes back (also when opening fails),
// and a file of an older version gets the tables and columns this version
// adds. Raises DbError.
void OpenDataFile(TDbConnection& connection, const QString& path,
                  const DeploymentSettings& settings);
// The same with the deployment settings of the file's folder.
void OpenDataFile(TDbConnection& connection, const QString& path);
