#include "PaperDisplay.h"

#include "BrowserHost.h"
#include "LongWork.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"

void BuildAndShowPaper(TBrowserHost& browser, const QString& title) {
    // One busy spell from the click to the shown page.
    TLongWork work(QStringLiteral("正在打开试卷……"));
    BuildQuestionPage(title);
    ShowQuestionPage(browser);
}

void ShowQuestionPage(TBrowserHost& browser) {
    browser.Navigate(QuestionPagePath());
}
