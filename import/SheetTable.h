#pragma once

#include "CellText.h"

#include <QString>
#include <QStringList>
#include <vector>

// A sheet of a workbook or the records of a CSV file: rows of cell texts as
// they stand (a number as it reads, a boolean as TRUE or FALSE), each with the
// row number the user sees (a CSV record's first line).
struct SheetRow {
    int row = 0;
    QStringList cells; // cells[0] is column A; missing cells are empty
};

struct SheetTable {
    QString name; // the sheet's name; empty for CSV
    std::vector<SheetRow> rows;
    CellMarkup markup = CellMarkup::Detect;
};
