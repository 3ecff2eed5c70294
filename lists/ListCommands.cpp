/*
 * Runs the list commands. The favourites dialog is filled from the stored favourites, and only an
 * accepted dialog leads to a paper of its chosen questions in the main browser. The search dialog
 * gets the main browser and runs modally, and its result is unused here.
 */
#include "ListCommands.h"

#include "BrowserHost.h"
#include "DataModule.h"
#include "FavouriteList.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "PaperRequest.h"
#include "SCJST.h"
#include "STCZ.h"

void ShowFavourites(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmSCJST dialog(parent);
    TListedQuestions favourites = ReadFavourites(DataModule1->ADOQuery2);
    if (favourites.Count() == 0) {
        ShowMessage(QStringLiteral("收藏夹是空的，没有可以显示的试题信息！"),
                    QStringLiteral("收藏夹空"), MsgIcon::Information);
        return;
    }
    dialog.FillData(std::move(favourites));
    // Cancelling or closing the dialog yields no paper.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    BuildAndShowPaper(mainBrowser, PaperRequest(TPageMode::Favourites, QStringLiteral("收藏夹试题"),
                                                dialog.Chosen()));
}

void ShowSearch(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmSTCZ dialog(mainBrowser, parent);
    RunModal(dialog);
}
