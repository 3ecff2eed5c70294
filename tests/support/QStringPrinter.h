#pragma once

#include <QString>
#include <iosfwd>

// Prints a QString readably in a failed expectation.
void PrintTo(const QString& text, std::ostream* os);
