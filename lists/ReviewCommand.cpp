/*
 * Runs the review dialog modally, and only an accepted dialog has its paper built and shown in the
 * main browser.
 */
#include "ReviewCommand.h"

#include "BrowserHost.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "WGZX.h"

void ShowReview(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmWGZX dialog(parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    BuildAndShowPaper(mainBrowser, dialog.Paper());
}
