#include "FilterCommand.h"

#include "BrowserHost.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "STGL.h"
#include "ShownPaper.h"

void RunQuestionFilter(TBrowserHost& mainBrowser, QWidget* parent) {
    if (!CurrentPaper().PaperShown) {
        ShowMessage(QStringLiteral("请先选择试卷！"), QStringLiteral("未选择试卷"),
                    MsgIcon::Information);
        return;
    }
    // The new page replaces the answer key, so the ticks of the old one are lost.
    if (ShowMessage(QStringLiteral("试题过滤会清除当前所选择的答案，是否继续？(Y/N)"),
                    QStringLiteral("询问"), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    TFrmSTGL dialog(parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    BuildAndShowPaper(mainBrowser, dialog.Paper());
}
