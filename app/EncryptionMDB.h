#pragma once

#include <QString>

// The header block writers of the data file. Each writes its 40 bytes in place
// at offset 66 of the named file; a missing file is left alone. Errors while
// opening or writing the file are raised (DbError).
void WriteOpeningHeader(const QString& fileName);
void WriteRestingHeader(const QString& fileName);
