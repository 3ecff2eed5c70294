/*
 * Runs the mock exam's states: Begin moves Idle to Running, HandIn moves Running to HandedIn, and
 * end, reached through MayLeave, returns to Idle. The clock's ticked and expired signals drive the
 * label and an automatic hand-in. While the exam runs, the answers are locked by a script taken
 * from the resources. They are unlocked by removing the element with id tikora-exam-lock. Reports
 * come from GradeIntoReport with the seconds taken and a flag, and the flag is true only on the
 * hand-in call.
 */
#include "ExamRoom.h"

#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "DurationText.h"
#include "Grading.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ScriptFile.h"
#include "ShowTestResult.h"
#include "ShownPaper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWebEngineView>

namespace {

constexpr int RedFromSeconds = 5 * 60;

const QString UnlockAnswersScript =
    QStringLiteral("(function () {"
                   "  var s = document.getElementById('tikora-exam-lock');"
                   "  if (s) s.remove();"
                   "})()");

const QString CloseInputsScript =
    QStringLiteral("document.querySelectorAll('input, textarea, select').forEach(function (e) {"
                   "  e.disabled = true;"
                   "})");

} // namespace

TExamRoom::TExamRoom(TAnswerToolbar& band, TBrowserHost& browser, QWidget* window)
    : QObject(&band)
    , browser_(browser)
    , window_(window)
    , clockLabel_(new QLabel(&band))
    , handIn_(new QPushButton(QStringLiteral("交卷"), &band)) {
    clockLabel_->setObjectName(QStringLiteral("ExamClock"));
    QFont bold = clockLabel_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    clockLabel_->setFont(bold);
    handIn_->setObjectName(QStringLiteral("HandIn"));
    handIn_->setFixedSize(72, 29);
    handIn_->setFocusPolicy(Qt::NoFocus);
    // The clock and the button stand together at the end of the band.
    group_ = new QWidget(&band);
    auto* row = new QHBoxLayout(group_);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(8);
    clockLabel_->setParent(group_);
    handIn_->setParent(group_);
    row->addWidget(clockLabel_);
    row->addWidget(handIn_);
    if (band.layout())
        band.layout()->addWidget(group_);
    group_->hide();
    connect(handIn_, &QPushButton::clicked, this, &TExamRoom::Grade);
    connect(&clock_, &TExamClock::ticked, this, &TExamRoom::showClock);
    connect(&clock_, &TExamClock::expired, this, &TExamRoom::HandIn);
}

// qint64 before multiplying keeps the milliseconds from overflowing int; 90 minutes gives
// 5,400,000.
void TExamRoom::Begin(int minutes) {
    Begin(TExamClock::Milliseconds(qint64(minutes) * 60 * 1000));
}

void TExamRoom::Begin(TExamClock::Milliseconds limit) {
    state_ = State::Running;
    // Cleared so that Grade in a new exam cannot reshow the last exam's report.
    reported_ = false;
    secondsTaken_ = 0;
    lockAnswers(true);
    clock_.Start(limit);
    handIn_->show();
    group_->show();
    // The candidate answers from the keyboard at once.
    if (browser_.View())
        browser_.View()->setFocus();
}

void TExamRoom::showClock() {
    if (clock_.Timed()) {
        // Rounds the remaining milliseconds up to whole seconds. 1 ms shows as 1 s, and 299,001 ms
        // shows as 300, which is already red because red starts at 300 seconds.
        const int left = int((clock_.Remaining().count() + 999) / 1000);
        clockLabel_->setText(QStringLiteral("剩余时间 %1").arg(ClockText(left)));
        const bool red = left <= RedFromSeconds;
        clockLabel_->setStyleSheet(red ? QStringLiteral("color:#d00000;")
                                       : QStringLiteral("color:#1c4b57;"));
    } else {
        clockLabel_->setText(QStringLiteral("已用时间 %1").arg(ClockText(clock_.SecondsTaken())));
        clockLabel_->setStyleSheet(QStringLiteral("color:#1c4b57;"));
    }
}

bool TExamRoom::MayLeave() {
    if (state_ == State::Running &&
        ShowMessage(QStringLiteral("考试尚未交卷，确定要离开吗？"), QStringLiteral("模拟考场"),
                    MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    // Also reached when Idle or HandedIn; end returns at once for Idle and only stops the clock
    // and hides the group for HandedIn.
    end();
    return true;
}

void TExamRoom::end() {
    if (state_ == State::Idle)
        return;
    const bool running = state_ == State::Running;
    state_ = State::Idle;
    clock_.Stop();
    group_->hide();
    // An exam left unfinished is an ordinary paper again.
    if (running && CurrentPaper().PaperShown)
        lockAnswers(false);
}

void TExamRoom::Grade() {
    if (state_ == State::Running) {
        if (ShowMessage(QStringLiteral("确定要交卷吗？交卷后答案不能再修改。"),
                        QStringLiteral("交卷"), MsgIcon::Question,
                        MsgButtons::YesNo) == MsgResult::Yes)
            HandIn();
        return;
    }
    if (state_ == State::HandedIn && reported_) {
        // Regrading a handed-in exam passes false, unlike the hand-in's true.
        if (const auto report = GradeIntoReport(browser_, window_, {secondsTaken_, false}))
            RunModal(*report);
        return;
    }
    // Running again lets HandIn pass its guard, so the grading is retried with its storing flag.
    if (state_ == State::HandedIn) {
        // The hand-in's grading failed before its report: this is the hand-in's report.
        state_ = State::Running;
        HandIn();
        return;
    }
    GradePaper(browser_);
}

void TExamRoom::HandIn() {
    if (state_ != State::Running)
        return;
    // Set first: nothing below can hand the paper in a second time.
    state_ = State::HandedIn;
    clock_.Stop();
    secondsTaken_ = clock_.SecondsTaken();
    handIn_->hide();
    clockLabel_->setText(QStringLiteral("已交卷 用时 %1").arg(DurationText(secondsTaken_)));
    clockLabel_->setStyleSheet(QStringLiteral("color:#1c4b57;"));
    // The inputs are disabled before the answers are unlocked, so answers cannot be changed once
    // they can be seen.
    closeInputs();
    lockAnswers(false);
    const auto report = GradeIntoReport(browser_, window_, {secondsTaken_, true});
    // On failure reported_ stays false, so the next Grade takes the retry branch above.
    if (!report)
        return;
    reported_ = true;
    emit handedIn();
    RunModal(*report);
}

bool TExamRoom::RefusesAnswers() {
    if (state_ != State::Running)
        return false;
    ShowMessage(QStringLiteral("考试进行中，交卷之前不能查看答案。"), QStringLiteral("模拟考场"),
                MsgIcon::Information);
    return true;
}

bool TExamRoom::RefusesAnswerAgain() {
    if (state_ != State::HandedIn)
        return false;
    ShowMessage(QStringLiteral("本次考试已经交卷，答案不能再修改。"), QStringLiteral("模拟考场"),
                MsgIcon::Information);
    return true;
}

void TExamRoom::lockAnswers(bool locked) {
    // The lock script is read from the resource file on every lock.
    browser_.RunScript(locked ? ScriptFile(QStringLiteral(":/app/scripts/lock-answers.js"))
                              : UnlockAnswersScript);
}

void TExamRoom::closeInputs() {
    browser_.RunScript(CloseInputsScript);
}
