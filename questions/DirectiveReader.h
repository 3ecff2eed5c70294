#pragma once

#include "BankModel.h"

// One directive of a bank file: "@keyword argument" and the lines that follow it.
struct Directive {
    QString keyword;
    QString argument; // the rest of the directive's own line, trimmed
    QString value;    // argument and continuation lines, outer blank lines dropped
    SourcePlace at;
};

// Splits a UTF-8 bank file into directives. Text before the first directive is
// an error; "@@" starts a text line with a single "@"; "@注" is dropped.
std::vector<Directive> ReadDirectives(const QString& path, const QString& shownName,
                                      BankErrors& errors);
