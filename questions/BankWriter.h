#pragma once

#include "BankModel.h"

struct DeploymentSettings;

// Writes a checked bank into a new data file at rest. The file is built beside
// `path` and renamed into place, so a failed build leaves an older file intact.
// Texts are stored as papers show them (PageTexts.h), converted in the bank
// handed over (move a bank that is no longer needed). Raises DbError on failure.
void WriteBank(Bank bank, const QString& path, const DeploymentSettings& settings);
