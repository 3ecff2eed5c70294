#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

// The clock of a mock exam. It counts down from the exam's limit, or up when the
// exam has none, and says once when the limit has run out.
//
// The end is told only from the program's own event loop: while a dialog, a
// message box or a wait on the browser runs a nested loop, it is held back to
// the first tick after that loop has ended, so that handing in never runs in
// the middle of another command.
class TExamClock final : public QObject {
    Q_OBJECT
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit TExamClock(QObject* parent = nullptr);

    // Starts from zero; a limit of zero counts without end.
    void Start(Milliseconds limit);
    // Stops the clock; the time taken stays as it was at this moment.
    void Stop();
    bool Running() const { return running_; }
    bool Timed() const { return limit_.count() > 0; }
    Milliseconds Limit() const { return limit_; }

    // Time since the start, never past the limit.
    Milliseconds Elapsed() const;
    // Time left; zero once the limit has run out, and for an exam without a limit.
    Milliseconds Remaining() const;
    // The time taken in whole seconds, rounded.
    int SecondsTaken() const;

    // How often the clock ticks (a second by default; tests tick faster).
    void SetTickInterval(Milliseconds interval);

signals:
    // The time shown has changed.
    void ticked();
    // The limit has run out: sent once per start, from the program's own loop.
    void expired();

private:
    void tick();

    QTimer timer_;
    QElapsedTimer elapsed_;
    Milliseconds limit_{0};
    Milliseconds stoppedAt_{0};
    bool running_ = false;
    bool expiredSent_ = false;
    int baseLoopLevel_ = 0;
};
