// The answer-sheet commands: they act on the paper shown in the browser.

#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "ExamRoom.h"
#include "FilterCommand.h"
#include "Grading.h"
#include "LongWork.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "PaperPdf.h"
#include "PaperPrintStyle.h"
#include "PictureButton.h"
#include "QuestionMap.h"
#include "ShownPaper.h"
#include "UserMemory.h"

// Every command that acts on answers calls this first. It returns true when a paper is shown;
// otherwise it tells the user to choose a paper and returns false.
bool TFrmMain::paperGuard() {
    if (CurrentPaper().PaperShown)
        return true;
    ShowMessage(QStringLiteral("请先选择试卷！"), QStringLiteral("未选择试卷"),
                MsgIcon::Information);
    return false;
}

void TFrmMain::runPageFunction(const QString& statement) {
    WebBrowser1->RunScript(statement);
}

// Tag 0 means answers are hidden and 1 means shown; the new Tag is passed to the page's
// showAllAnswer. ActSCSTKSTExecute sets it back to 0 for each new paper.
void TFrmMain::ToolButton1Click() {
    if (!paperGuard() || ExamRoom->RefusesAnswers())
        return;
    TPictureButton* button = CoolBar1->ToolButton1;
    button->Tag = button->Tag == 0 ? 1 : 0;
    button->SetPicture(button->Tag == 1 ? QStringLiteral("tb-hideanswers")
                                        : QStringLiteral("tb-showanswers"));
    // The TLongWork object lasts until the method returns, so it covers the script call that
    // follows.
    TLongWork work(button->Tag == 1 ? QStringLiteral("正在显示全部答案……")
                                    : QStringLiteral("正在隐藏全部答案……"));
    runPageFunction(QStringLiteral("showAllAnswer(%1)").arg(button->Tag));
}

void TFrmMain::ToolButton2Click() {
    runPageFunction(QStringLiteral("changeFont(1)"));
    // The page and the user memory take the same step, so the text size chosen stays as it is for
    // the next paper.
    Memory->ChangeTextStep(+1);
}

void TFrmMain::ToolButton3Click() {
    runPageFunction(QStringLiteral("changeFont(0)"));
    Memory->ChangeTextStep(-1);
}

void TFrmMain::ToolButton5Click() {
    if (!paperGuard() || ExamRoom->RefusesAnswerAgain())
        return;
    if (ShowMessage(QStringLiteral("重新答题会清空当前的回答,继续吗?"), QStringLiteral("重新答题"),
                    MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
        runPageFunction(QStringLiteral("answerAgain()"));
        QuestionMap->ClearGrades();
    }
}

void TFrmMain::ToolButton7Click() {
    WebBrowser1->PrintPreview(this, PaperPrintStyle());
}

void TFrmMain::ExportPdfClick() {
    ExportPaperPdf(*WebBrowser1, this);
}

void TFrmMain::ToolButton6Click() {
    RunQuestionFilter(*WebBrowser1, this);
}

// Only when the count of gradings changes, that is when ExamRoom actually graded, are the cell
// colours and the daily tile's due count refreshed; a refused grading leaves both as they were.
void TFrmMain::ToolButton8Click() {
    const int before = GradingsDone();
    ExamRoom->Grade();
    if (GradingsDone() != before) {
        QuestionMap->ShowGrades();
        ShowDueCount();
    }
}

// Tag 0 means normal and 1 means full view. Only the tile bar (Panel1) and the catalogue (Panel6)
// are hidden; the answer toolbar stays, so this same button can bring them back.
void TFrmMain::ToolButton9Click() {
    TPictureButton* button = CoolBar1->ToolButton9;
    const bool full = button->Tag == 0;
    button->Tag = full ? 1 : 0;
    button->SetPicture(full ? QStringLiteral("tb-exitfullscreen")
                            : QStringLiteral("tb-fullscreen"));
    Panel1->setVisible(!full);
    Panel6->setVisible(!full);
}
