#pragma once

#include "ShownPaper.h"

#include <functional>
#include <vector>

// The current paper's XiaoTiList as plain question numbers.
std::vector<int> PaperNumbers();
// Gives the current paper's request these numbers, as if it had been asked for them.
void SetPaper(const std::vector<int>& numbers);
// Changes the current paper as a test sets up state: `edit` gets it to change.
void EditCurrentPaper(const std::function<void(TShownPaper&)>& edit);
// Sets the current paper's PaperShown, as if a paper were shown or left.
void SetPaperShown(bool shown);
// Sets the page mode of the current paper's request.
void SetPageMode(int mode);
