/*
 * Lets googletest print QString values in quotes when an expectation fails.
 */
#include "QStringPrinter.h"

#include <ostream>

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
