// The daily paper's tile: its count of questions due and the paper it opens.

#include "DailyPaperCommand.h"
#include "DataError.h"
#include "MainWindow.h"
#include "TileBar.h"

void TFrmMain::ActDailyPaperExecute() {
    ShowDailyPaper(*WebBrowser1);
}

void TFrmMain::ShowDueCount() {
    try {
        tileBar_->ShowCount(DailyPaperTile, DueTodayCount());
    } catch (const DbError&) {
        // A count that cannot be read is left out; the paper itself says why.
        tileBar_->ShowCount(DailyPaperTile, 0);
    }
}
