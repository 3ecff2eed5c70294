#pragma once

#include "BankModel.h"

// Checks the rules that make a bank usable by the program: references resolve,
// keys fit their options, groups are whole, both trees are trees, articles exist
// under `articleFolder`, and every text's markup is sound.
void ValidateBank(const Bank& bank, const QString& articleFolder, BankErrors& errors);

// The parameter keys the program reads at start-up.
QStringList RequiredParameterKeys();
