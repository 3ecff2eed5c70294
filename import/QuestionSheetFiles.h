#pragma once

#include "QuestionRows.h"

#include <QString>

// Question rows as files in the template's columns, each replacing `path`
// whole (written beside it and renamed): an XLSX workbook (libxlsxwriter) of
// one sheet "试题" with the headers in bold, and a CSV in UTF-8 with a BOM
// (so Excel reads its Chinese), comma-separated, cells quoted where needed.
// Raise ImportError with a Chinese text on failure; the old file then stays.
void WriteQuestionsXlsx(const QString& path, const std::vector<QuestionRow>& rows);
void WriteQuestionsCsv(const QString& path, const std::vector<QuestionRow>& rows);

// "保存导入模板": both templates, `basePath` with ".xlsx" and with ".csv".
void WriteImportTemplates(const QString& basePath);
