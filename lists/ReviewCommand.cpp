#include "ReviewCommand.h"

#include "BrowserHost.h"
#include "Global.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "WGZX.h"

void ShowReview(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmWGZX dialog(parent);
    PageMode = 5;
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    PageMode = dialog.PaperMode();
    BuildAndShowPaper(mainBrowser, dialog.PaperTitle());
}
