// The tiles whose dialogs build a paper from a list of questions: search,
// favourites and the review of stored tests. Each dialog's own command builds
// and shows the paper through the main browser handed to it.

#include "BrowserHost.h"
#include "ListCommands.h"
#include "MainWindow.h"
#include "ReviewCommand.h"

void TFrmMain::ActSTCZExecute() {
    ShowSearch(*WebBrowser1, this);
}

void TFrmMain::ActSCJSTExecute() {
    ShowFavourites(*WebBrowser1, this);
}

void TFrmMain::ActWGZXExecute() {
    ShowReview(*WebBrowser1, this);
}
