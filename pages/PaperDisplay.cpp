#include "PaperDisplay.h"

#include "BrowserHost.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"

void BuildAndShowPaper(TBrowserHost& browser, const QString& title) {
    BuildQuestionPage(title);
    ShowQuestionPage(browser);
}

void ShowQuestionPage(TBrowserHost& browser) {
    browser.Navigate(QuestionPagePath());
}
