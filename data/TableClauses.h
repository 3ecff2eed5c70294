#pragma once

#include <QString>
#include <QStringList>

// The parts of a table's definition that SQLite's table pragmas do not show:
// CHECK constraints, foreign keys, conflict clauses, collations, generated
// columns, named constraints and UNIQUE. Each column definition or table
// constraint of `createSql` (a CREATE TABLE statement) that holds one of them
// is returned as its tokens joined by single blanks (identifiers without their
// quotes, keywords in upper case, comments and white space dropped), so that
// two definitions written differently compare equal.
QStringList TableClauses(const QString& createSql);
