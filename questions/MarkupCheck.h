#pragma once

#include <QString>

// Checks a text of the bank that goes into pages unescaped: only the tags a
// question may use, every tag closed in order, no stray "<" (program text must
// write it as "&lt;"). Returns the first problem, or an empty text.
QString CheckMarkup(const QString& html);
