// The settings: scores per question type (a tile) and the look of the pages
// (the toolbar's appearance button).

#include "BrowserHost.h"
#include "ExamRoom.h"
#include "MainWindow.h"
#include "SettingsCommands.h"

void TFrmMain::ActYHSZExecute() {
    ShowScoreSettings(this, *WebBrowser1);
}

// The shown paper is loaded again so that it takes the rewritten stylesheet.
void TFrmMain::ActUISetExecute() {
    if (ExamRoom->RefusesReload())
        return;
    if (ShowAppearanceSettings(this)) {
        ReloadShownPaper(*WebBrowser1);
        ExamRoom->PaperReloaded();
    }
}

void TFrmMain::ToolButton4Click() {
    ActUISetExecute();
}
