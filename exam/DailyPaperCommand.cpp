/*
 * Builds today's paper for the practice day number and shows it, or a message when it has no
 * questions; DueTodayCount counts the due questions for the same day.
 */
#include "DailyPaperCommand.h"

#include "DailyPaperChoice.h"
#include "DataModule.h"
#include "MemoryDays.h"
#include "MessageBox.h"
#include "PaperDisplay.h"
#include "PaperRequest.h"
#include "PracticeClock.h"

void ShowDailyPaper(TBrowserHost& mainBrowser) {
    const int today = MemoryDays::DayOf(PracticeToday());
    const DailyPaperChoice choice = ChooseDailyPaper(DataModule1->ADOConnection1, today);
    if (choice.questions.empty()) {
        ShowMessage(QStringLiteral("今天没有到期复习的题目，也没有新题了。"),
                    QStringLiteral("今日练习"), MsgIcon::Information);
        return;
    }
    // With 3 due and 5 fresh the title reads 今日练习（复习3题，新题5题）.
    const QString title =
        QStringLiteral("今日练习（复习%1题，新题%2题）").arg(choice.due).arg(choice.fresh);
    BuildAndShowPaper(mainBrowser, PaperRequest(TPageMode::DailyPaper, title, choice.questions));
}

int DueTodayCount() {
    return DueQuestionCount(DataModule1->ADOConnection1, MemoryDays::DayOf(PracticeToday()));
}
