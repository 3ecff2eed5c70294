#pragma once

#include "ColumnFields.h"
#include "ParsedQuestion.h"

#include <QByteArray>
#include <QString>

// Reads a question file of any kind the program knows, choosing the reader by
// the file's suffix and checking that the content is of that kind. Raises
// ImportError with a Chinese text for an empty file, a file that is not what
// its name says, an encrypted workbook, a legacy .xls or .doc, a damaged or
// hostile container, an unreadable encoding, and a file in which no question
// was found (unless it has unknown headers the user may still assign).
ParsedFile ReadQuestionFile(const QString& path, const ColumnChoices& choices = {});

// The same on bytes already read; `fileName` gives the suffix.
ParsedFile ReadQuestionBytes(const QString& fileName, const QByteArray& bytes,
                             const ColumnChoices& choices = {});

// The suffixes of all readers, for a file picker: "*.xlsx *.csv …".
QString QuestionFilePatterns();

// Files larger than this are refused before they are read.
constexpr qint64 MaxQuestionFileBytes = 200LL << 20;
