#include "ListCommands.h"

#include "BrowserHost.h"
#include "DataModule.h"
#include "FavouriteList.h"
#include "Global.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "SCJST.h"
#include "STCZ.h"

void ShowFavourites(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmSCJST dialog(parent);
    OpenFavourites(DataModule1->ADOQuery2);
    if (DataModule1->ADOQuery2.Eof()) {
        ShowMessage(QStringLiteral("收藏夹是空的，没有可以显示的试题信息！"),
                    QStringLiteral("收藏夹空"), MsgIcon::Information);
        return;
    }
    dialog.FillData();
    PageMode = 4;
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    BuildAndShowPaper(mainBrowser, QStringLiteral("收藏夹试题"));
}

void ShowSearch(TBrowserHost& mainBrowser, QWidget* parent) {
    TFrmSTCZ dialog(mainBrowser, parent);
    PageMode = 3;
    RunModal(dialog);
}
