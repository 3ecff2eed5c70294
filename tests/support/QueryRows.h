#pragma once

#include <QStringList>
#include <vector>

class TDbConnection;

// Every row of a query on `connection`, its columns joined by "|".
QStringList QueryRows(TDbConnection& connection, const QString& query);
// The first column of every row as a whole number, in the order returned.
std::vector<int> QueryNumbers(TDbConnection& connection, const QString& query);
