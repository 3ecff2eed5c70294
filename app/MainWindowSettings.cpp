// The settings: scores per question type (a tile) and the look of the pages
// (the toolbar's appearance button).

#include "BrowserHost.h"
#include "MainWindow.h"
#include "SettingsCommands.h"

void TFrmMain::ActYHSZExecute() {
    ShowScoreSettings(this, *WebBrowser1);
}

// The shown paper takes the rewritten stylesheet in place: it keeps what the
// user entered and, during a mock exam, the exam's rules.
void TFrmMain::ActUISetExecute() {
    if (ShowAppearanceSettings(this))
        ApplyStyleToShownPaper(*WebBrowser1);
}

void TFrmMain::ToolButton4Click() {
    ActUISetExecute();
}
