/*
 * A QTimer sends ticked at each interval, while QElapsedTimer measures the real time, so late
 * ticks do not skew the time shown. Start resets the state and records the current loop level,
 * Stop freezes the elapsed time, and tick sends expired at most once per start, only when neither
 * a nested loop nor a modal widget is active.
 */
#include "ExamClock.h"

#include <QApplication>
#include <QThread>
#include <algorithm>

TExamClock::TExamClock(QObject* parent)
    : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TExamClock::tick);
}

void TExamClock::Start(Milliseconds limit) {
    // A negative limit is clamped to zero, which means untimed.
    limit_ = std::max(limit, Milliseconds(0));
    stoppedAt_ = Milliseconds(0);
    expiredSent_ = false;
    running_ = true;
    // The loop the exam starts from is the program's own; deeper ones are nested.
    baseLoopLevel_ = QThread::currentThread()->loopLevel();
    elapsed_.start();
    timer_.start();
    emit ticked();
}

void TExamClock::Stop() {
    if (!running_)
        return;
    stoppedAt_ = Elapsed();
    running_ = false;
    timer_.stop();
    emit ticked();
}

TExamClock::Milliseconds TExamClock::Elapsed() const {
    if (!running_)
        return stoppedAt_;
    const Milliseconds since(elapsed_.elapsed());
    // Capping at the limit keeps Remaining from going below zero.
    return Timed() ? std::min(since, limit_) : since;
}

TExamClock::Milliseconds TExamClock::Remaining() const {
    return Timed() ? limit_ - Elapsed() : Milliseconds(0);
}

int TExamClock::SecondsTaken() const {
    // Adding 500 rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    return int((Elapsed().count() + 500) / 1000);
}

void TExamClock::SetTickInterval(Milliseconds interval) {
    timer_.setInterval(int(interval.count()));
}

void TExamClock::tick() {
    emit ticked();
    if (!running_ || !Timed() || expiredSent_ || Remaining().count() > 0)
        return;
    const bool nested = QThread::currentThread()->loopLevel() > baseLoopLevel_ ||
                        QApplication::activeModalWidget() != nullptr;
    if (nested)
        return; // the next tick tries again
    expiredSent_ = true;
    emit expired();
}
