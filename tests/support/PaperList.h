#pragma once

#include <vector>

// The paper to build, XiaoTiList, as plain question numbers.
std::vector<int> PaperNumbers();
// Replaces XiaoTiList with these numbers.
void SetPaper(const std::vector<int>& numbers);
