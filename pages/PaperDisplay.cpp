#include "PaperDisplay.h"

#include "BrowserHost.h"
#include "LongWork.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "SpareBrowser.h"

#include <QWebEngineView>

void BuildAndShowPaper(TBrowserHost& browser, const TPaperRequest& request) {
    // One busy spell from the click to the shown page.
    TLongWork work(QStringLiteral("正在打开试卷……"));
    BuildQuestionPage(request);
    ShowQuestionPage(browser);
    // A paper shown is a paper that may be graded: the report's browser is
    // made now, while the user reads.
    PrepareSpareBrowser(browser.View());
}

void ShowQuestionPage(TBrowserHost& browser) {
    browser.Navigate(QuestionPagePath());
}
