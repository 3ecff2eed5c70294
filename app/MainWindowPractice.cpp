// The daily paper: its tile's count of questions due, the paper it opens and its settings.

#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "DailyPaperCommand.h"
#include "DataError.h"
#include "MainWindow.h"
#include "PaperRequest.h"
#include "PracticeSettingsDialog.h"
#include "ShownPaper.h"
#include "TileBar.h"

#include <QPushButton>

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

void TFrmMain::ActPracticeSettingsExecute() {
    if (EditPracticeSettings(this))
        ShowDueCount();
}

void TFrmMain::connectPracticeCommands() {
    connect(CoolBar1->PracticeSettings, &QPushButton::clicked, this,
            &TFrmMain::ActPracticeSettingsExecute);
    // The settings button belongs to today's paper; the paper is made current
    // before its page starts loading.
    connect(WebBrowser1, &TBrowserHost::loadStarting, this, [this] {
        CoolBar1->PracticeSettings->setVisible(CurrentPaper().Request.PageMode ==
                                               TPageMode::DailyPaper);
    });
}
