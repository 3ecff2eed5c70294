#pragma once

#include <QDateTime>
#include <QStringList>

class TDbConnection;

// The memory states rebuilt from the log alone, as `tikora-db memory` prints
// them: a header line, then one tab-separated line per question with a state
// (question number, difficulty, stability in days, retrievability at `at`,
// due date). The rebuild is written to the file. Raises DbError.
QStringList RebuildAndReportMemory(TDbConnection& connection, const QDateTime& at);
