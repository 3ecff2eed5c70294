/*
 * These helpers read and change the current paper. Each change takes the paper out with
 * ReplaceCurrentPaper, edits it, and puts it back.
 */
#include "PaperList.h"

std::vector<int> PaperNumbers() {
    return CurrentPaper().Request.Numbers();
}

void SetPaper(const std::vector<int>& numbers) {
    EditCurrentPaper([&](TShownPaper& paper) {
        // Only XiaoTiList is taken from a request built for the numbers under the current page
        // mode; the rest of the current request stays.
        const TPaperRequest asked = PaperRequest(paper.Request.PageMode, {}, numbers);
        paper.Request.XiaoTiList = asked.XiaoTiList;
    });
}

void EditCurrentPaper(const std::function<void(TShownPaper&)>& edit) {
    TShownPaper paper = ReplaceCurrentPaper({});
    edit(paper);
    ReplaceCurrentPaper(std::move(paper));
}

void SetPaperShown(bool shown) {
    EditCurrentPaper([&](TShownPaper& paper) { paper.PaperShown = shown; });
}

void SetPageMode(int mode) {
    EditCurrentPaper([&](TShownPaper& paper) { paper.Request.PageMode = TPageMode(mode); });
}
