#include "PaperState.h"

#include "DataModule.h"

#include <array>
#include <functional>

namespace {

// Every text of the appearance and the titles, in one order for saving and restoring.
std::array<std::reference_wrapper<QString>, 8> looks() {
    return {UIFontName,  UIFontSize,    UIToolbarFontSize, UIFontColor,
            UIBackColor, UILineSpacing, SoftwareTitle,     SoftwareBrand};
}

template <typename T> std::vector<T> copied(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T> items;
    items.reserve(list.size());
    for (const auto& item : list)
        items.push_back(*item);
    return items;
}

template <typename T>
void restore(std::vector<std::unique_ptr<T>>& list, const std::vector<T>& items) {
    list.clear();
    for (const T& item : items)
        list.push_back(std::make_unique<T>(item));
}

} // namespace

PaperStateGuard::PaperStateGuard()
    : paper_(copied(XiaoTiList))
    , key_(copied(ShiTiList))
    , pageMode_(PageMode)
    , paperShown_(PaperShown)
    , paperTitle_(PaperTitle)
    , paperKind_(PaperKind)
    , earlierAnswers_(EarlierAnswers)
    , module_(DataModule1)
    , programFolder_(ProgramFolder())
    , dataFolder_(DataFolder()) {
    for (const QString& text : looks())
        looks_.push_back(text);
}

PaperStateGuard::~PaperStateGuard() {
    restore(XiaoTiList, paper_);
    restore(ShiTiList, key_);
    PageMode = pageMode_;
    PaperShown = paperShown_;
    PaperTitle = paperTitle_;
    PaperKind = paperKind_;
    EarlierAnswers = earlierAnswers_;
    size_t i = 0;
    for (QString& text : looks())
        text = looks_[i++];
    DataModule1 = module_;
    SetProgramFolder(programFolder_);
    // The data folder follows the program folder unless it was set apart.
    if (dataFolder_ != programFolder_)
        SetDataFolder(dataFolder_);
}
