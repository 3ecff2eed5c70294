#pragma once

#include "WritePaths.h"

// The write paths of the banks: a new, a copied, a renamed, a deleted and a
// restored bank, the switch to another bank and the update of the shipped
// bank's copy at start.
namespace WritePaths {

std::vector<WritePath> BankPaths();
// The banks every case starts from beside the data file: a second bank in
// 题库/, a deleted one in 题库/已删除/, and the next version of the shipped
// bank. Run after the data file got its favourites and test.
void PrepareBanks(const QString& folder);
// Where the next version of the shipped bank lies.
QString NextVersionOf(const QString& folder);

} // namespace WritePaths
