#include "PaperList.h"

#include "Global.h"

std::vector<int> PaperNumbers() {
    std::vector<int> numbers;
    numbers.reserve(XiaoTiList.size());
    for (const auto& item : XiaoTiList)
        numbers.push_back(item->XiaoTiHao);
    return numbers;
}

void SetPaper(const std::vector<int>& numbers) {
    XiaoTiList.clear();
    for (const int number : numbers) {
        XiaoTiList.push_back(std::make_unique<TXiaoTi>());
        XiaoTiList.back()->XiaoTiHao = number;
    }
}
