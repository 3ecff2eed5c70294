#pragma once

#include "ExamClock.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QPushButton;
class QWidget;
class TAnswerToolbar;
class TBrowserHost;

// The mock exam as an exam room. While an exam runs its clock stands in the
// toolbar band with the "交卷" button, the answers stay closed, and leaving the
// paper needs the user's yes. Handing in (the button, the grade command, or
// the clock at zero) grades the paper once, closes its inputs and shows the
// report, which stores the test with the time taken; grading the handed-in
// paper again stores nothing new.
class TExamRoom final : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Running, HandedIn };

    // Adds the clock and the hand-in button to `band`; they show only during an exam.
    TExamRoom(TAnswerToolbar& band, TBrowserHost& browser, QWidget* window);

    // Starts the exam on the paper just shown; 0 minutes is an exam without a limit.
    void Begin(int minutes);
    void Begin(TExamClock::Milliseconds limit);

    State CurrentState() const { return state_; }
    TExamClock& Clock() { return clock_; }
    QLabel* ClockLabel() const { return clockLabel_; }
    QPushButton* HandInButton() const { return handIn_; }

    // Before the paper is left (catalogue, tiles): during an exam asks whether
    // to leave it, unfinished; true when the user may go on.
    bool MayLeave();
    // Grade command: during an exam hands in after asking; on a handed-in exam
    // shows the report again without storing; otherwise ordinary grading.
    void Grade();
    // Hands the paper in now, without asking; nothing happens unless an exam runs.
    void HandIn();

    // True, after telling the user, when the answers may not be shown now.
    bool RefusesAnswers();
    // True, after telling the user, when the answers may not be cleared now.
    bool RefusesAnswerAgain();

signals:
    // The paper was graded by a hand-in.
    void handedIn();

private:
    void showClock();
    void lockAnswers(bool locked);
    void closeInputs();
    void end();

    TExamClock clock_;
    TBrowserHost& browser_;
    QPointer<QWidget> window_;
    QWidget* group_ = nullptr; // the clock and the button, in the band
    QLabel* clockLabel_;
    QPushButton* handIn_;
    State state_ = State::Idle;
    int secondsTaken_ = 0;
    bool reported_ = false; // the hand-in report was shown and offered to store
};
