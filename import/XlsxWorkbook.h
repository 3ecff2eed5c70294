#pragma once

#include "SheetTable.h"

#include <QByteArray>
#include <vector>

// The worksheets of an XLSX file as Excel and WPS save it: the sheets named by
// xl/workbook.xml through its relations, texts from xl/sharedStrings.xml
// (rich-text runs joined, phonetic runs left out), inline strings, numbers,
// booleans and formula results. Cells are placed by their references, not by
// the sheet's <dimension>, which some programs write wrongly. Raises
// ImportError for a container that is not a workbook or is damaged.
std::vector<SheetTable> ReadXlsxSheets(const QByteArray& bytes);
