// The settings: scores per question type (a tile) and the look of the pages
// (the toolbar's appearance button).

#include "BrowserHost.h"
#include "MainWindow.h"
#include "SettingsCommands.h"

void TFrmMain::ActYHSZExecute() {
    ShowScoreSettings(this, *WebBrowser1);
}

// The shown paper is loaded again so that it takes the rewritten stylesheet.
void TFrmMain::ActUISetExecute() {
    if (ShowAppearanceSettings(this))
        ReloadShownPaper(*WebBrowser1);
}

void TFrmMain::ToolButton4Click() {
    ActUISetExecute();
}
