#pragma once

#include <QStringList>

class TDbConnection;

// What the program needs of any data file it opens. Each check returns the
// problems it found, an empty list when there are none, and raises DbError
// when it cannot run (a badly damaged image).

// The lines of SQLite's integrity check, each as "完整性检查：<line>".
QStringList IntegrityProblems(TDbConnection& connection);
// SQLite's quick check (the pages and records, without comparing each index
// with its table), each line as "快速检查：<line>".
QStringList QuickCheckProblems(TDbConnection& connection);
// The tables of the schema that the image lacks.
QStringList MissingTables(TDbConnection& connection);
// How the image's schema differs from the program's own (Schema::CreateSql):
// each table with its columns, its CHECK, foreign-key, conflict and collation
// clauses and the indexes of its constraints, each index with its keys, and
// any trigger or view, one line per difference ("缺少…" or "多余…"). A trigger, a view, an
// index or a column of another maker could make the program's statements do
// what it never meant, so only the program's own schema is trusted.
QStringList SchemaDifferences(TDbConnection& connection);
// Of those, the objects that act on every read or write: triggers, views and
// indexes the program did not make.
QStringList ForeignActingObjects(TDbConnection& connection);
// The integrity check and the missing tables; the problems as
// "完整性检查：…" and "缺少表 <name>".
QStringList CheckDataImage(TDbConnection& connection);
