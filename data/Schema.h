#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDbConnection;

// The tables of a data file: the tables of the first version and what later
// versions added to them. The data-file tool creates them all; an older file
// gets the additions when it is opened (SchemaUpgrade). No table or column is
// ever dropped or changed.
namespace Schema {

// A column that a later version added to a table of the first version.
struct AddedColumn {
    QString table;
    QString column;
    QString type; // as in ALTER TABLE ... ADD COLUMN name type
};

// A table that a later version added, with the statements that create it and
// its indexes, and the statement that fills it from the older tables when an
// older file gets it (empty: it starts empty).
struct AddedTable {
    QString name;
    QString create;
    QString fill;
};

void Create(TDbConnection& connection);
// The statements Create runs: the program's own schema, which every data file
// must have exactly (DataImageCheck compares with it).
QString CreateSql();
// The tables the program relies on, in the order they are created.
QStringList Tables();
std::vector<AddedColumn> AddedColumns();
std::vector<AddedTable> AddedTables();
AddedTable ReviewLogTable();
AddedTable MemoryStateTable();

} // namespace Schema
