#pragma once

#include "QuestionRows.h"

class TDbConnection;

// The questions of an open data file as rows of the import template, so that
// importing the export gives the same questions: options without their
// letters, explanations without "解析：", the category as its path below the
// top ("公共基础知识/1.1 算法"), the type's points, a group's common text on
// each of its rows. Groups stay together, in the order of their numbers.
// `category` 0 takes the whole bank, any other that category and those below it.
std::vector<QuestionRow> ExportRows(TDbConnection& connection, int category = 0);

// "导出题库…": the rows above as an XLSX workbook replacing `path`; returns
// how many questions were written. Raises ImportError or DbError.
int ExportBank(TDbConnection& connection, const QString& path, int category = 0);
