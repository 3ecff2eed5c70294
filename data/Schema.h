#pragma once

#include <QStringList>

class TDbConnection;

// The tables of a data file. Only the data-file tool creates them; the program
// only adds the columns of later versions to an older file (SchemaUpgrade).
namespace Schema {

void Create(TDbConnection& connection);
// The statements Create runs: the program's own schema, which every data file
// must have exactly (DataImageCheck compares with it).
QString CreateSql();
// The tables the program relies on, in the order they are created.
QStringList Tables();

} // namespace Schema
