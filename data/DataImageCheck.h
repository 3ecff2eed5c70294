#pragma once

#include <QStringList>

class TDbConnection;

// What the program needs of any data file it opens. Each check returns the
// problems it found, an empty list when there are none, and raises DbError
// when it cannot run (a badly damaged image).

// The lines of SQLite's integrity check, each as "完整性检查：<line>".
QStringList IntegrityProblems(TDbConnection& connection);
// The tables of the schema that the image lacks.
QStringList MissingTables(TDbConnection& connection);
// Both checks; the problems as "完整性检查：…" and "缺少表 <name>".
QStringList CheckDataImage(TDbConnection& connection);
