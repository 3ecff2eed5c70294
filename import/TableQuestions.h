#pragma once

#include "ColumnFields.h"
#include "ParsedQuestion.h"
#include "SheetTable.h"

// The questions of a table whose first non-empty row holds the headers, one
// question a row, each completed (QuestionShape.h). Headers found neither by
// their synonyms nor in `choices` go into `out.unknownColumns`; a table
// without a stem column adds a problem and no question.
void ReadTableQuestions(const SheetTable& table, const ColumnChoices& choices, ParsedFile& out);

// "第一章/1.1", "第一章>1.1", "第一章 > 1.1" as {"第一章", "1.1"}.
QStringList CategoryPath(const QString& cell);
