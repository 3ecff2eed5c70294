/*
 * Opens the score and appearance dialogs modally, and while a paper is shown, runs a script that
 * swaps in the rewritten stylesheet.
 */
#include "SettingsCommands.h"

#include "BrowserHost.h"
#include "Global.h"
#include "JMSZ.h"
#include "ModalRunner.h"
#include "ScriptFile.h"
#include "ShownPaper.h"
#include "UISet.h"

void ShowScoreSettings(QWidget* parent, TBrowserHost& mainBrowser) {
    // The result does not matter: "确定" has stored the scores itself.
    TFrmJMSZ dialog(parent, &mainBrowser);
    RunModal(dialog);
}

bool ShowAppearanceSettings(QWidget* parent) {
    TFrmUISet dialog(parent);
    return RunModal(dialog) == QDialog::Accepted;
}

void ApplyStyleToShownPaper(TBrowserHost& mainBrowser) {
    // With no paper shown there is nothing to restyle, and no script runs.
    if (CurrentPaper().PaperShown)
        mainBrowser.RunScript(
            ScriptFile(QStringLiteral(":/settings/scripts/replace-style-sheet.js")));
}
