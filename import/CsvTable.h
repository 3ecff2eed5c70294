#pragma once

#include "ParsedQuestion.h"
#include "SheetTable.h"

// The records of a CSV or TSV text: cells separated by a comma, a semicolon
// or a tab (the one the header line uses most, unless a "#separator:" line
// names it), quoted cells with separators, line breaks and doubled quotes.
// Leading header lines of flash-card programs are read: "#separator:tab",
// "#html:true" (cells are markup) or "#html:false" (cells are plain text),
// "#columns:…" (the headers); other "#name:value" lines are skipped.
// A quote left open at the end is reported.
SheetTable ReadCsvTable(const QString& text, std::vector<ImportProblem>& problems);
