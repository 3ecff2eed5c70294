#pragma once

#include <QString>

class TDbConnection;

// Opens a data file as the program does: the opening header goes in, the
// connection opens, the resting header goes back (also when opening fails).
// Uses the deployment settings of the file's folder. Raises DbError.
void OpenDataFile(TDbConnection& connection, const QString& path);
