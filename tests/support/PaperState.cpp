/*
 * Snapshots the state a test may change and restores it when the guard ends. That state is the
 * current paper with deep copies of its lists, the eight appearance and title texts, the data
 * module, and the program and data folders. looks() yields the texts in one fixed order, so saving
 * and restoring match by index.
 */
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

template <typename T>
std::vector<std::unique_ptr<T>> copied(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<std::unique_ptr<T>> items;
    items.reserve(list.size());
    for (const auto& item : list)
        items.push_back(std::make_unique<T>(*item));
    return items;
}

} // namespace

TShownPaper CopyOfPaper(const TShownPaper& paper) {
    TShownPaper copy;
    copy.Request = paper.Request;
    copy.ShiTiList = copied(paper.ShiTiList);
    copy.PaperShown = paper.PaperShown;
    copy.TestList = copied(paper.TestList);
    copy.TextAnswerList = paper.TextAnswerList;
    return copy;
}

PaperStateGuard::PaperStateGuard()
    : paper_(CopyOfPaper(CurrentPaper()))
    , module_(DataModule1)
    , programFolder_(ProgramFolder())
    , dataFolder_(DataFolder()) {
    for (const QString& text : looks())
        looks_.push_back(text);
}

PaperStateGuard::~PaperStateGuard() {
    ReplaceCurrentPaper(std::move(paper_));
    size_t i = 0;
    // i walks looks_ in the same order the constructor filled it from looks().
    for (QString& text : looks())
        text = looks_[i++];
    DataModule1 = module_;
    SetProgramFolder(programFolder_);
    // The data folder follows the program folder unless it was set apart.
    if (dataFolder_ != programFolder_)
        SetDataFolder(dataFolder_);
}
