#pragma once

#include "BankModel.h"

// Checks the rules that make a bank usable by the program: references resolve,
// keys fit their options, groups are whole, both trees are trees, articles exist
// under `articleFolder`, and every text's markup is sound.
void ValidateBank(const Bank& bank, const QString& articleFolder, BankErrors& errors);

// The checks of one question whose type has `options`: its text, key and
// explanation (unless it may be missing), and the markup of each; problems at
// the question's place.
void CheckQuestion(const BankQuestion& q, OptionStyle options, BankErrors& errors,
                   bool explanationRequired = true);

// The markup check of one text, its problem said as "what：problem" at `at`.
void CheckText(const QString& text, const SourcePlace& at, const QString& what, BankErrors& errors);

// The letters A to H: as many options as a paper's keys can tick.
constexpr qsizetype MaxOptions = 8;

// The parameter keys the program reads at start-up.
QStringList RequiredParameterKeys();
