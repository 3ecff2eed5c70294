#include "LongWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace {

constexpr int DefaultBusyMs = 500;
constexpr int DefaultDialogMs = 2000;
// How often the state is checked while an event loop runs, and how often
// Tick() lets the window repaint.
constexpr int CheckMs = 100;

struct TLongWorkState {
    int depth = 0;
    QString text;
    QElapsedTimer clock;
    qint64 lastRepaint = 0;
    bool busyPointer = false;
    QPointer<QProgressDialog> dialog;
    QPointer<QTimer> timer;
    int busyMs = DefaultBusyMs;
    int dialogMs = DefaultDialogMs;
};

TLongWorkState& state() {
    static TLongWorkState s;
    return s;
}

void showDialog(TLongWorkState& s) {
    // No cancel button: every piece of work this stands for ends by itself.
    auto* dialog = new QProgressDialog(s.text, QString(), 0, 0, QApplication::activeWindow());
    dialog->setWindowTitle(QStringLiteral("请稍候"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->show();
    s.dialog = dialog;
}

// True when something changed that the window should show now.
bool advance() {
    TLongWorkState& s = state();
    if (s.depth == 0)
        return false;
    const qint64 elapsed = s.clock.elapsed();
    bool changed = false;
    if (!s.busyPointer && elapsed >= s.busyMs) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s.busyPointer = true;
        changed = true;
    }
    if (!s.dialog && elapsed >= s.dialogMs) {
        showDialog(s);
        changed = true;
    }
    return changed;
}

} // namespace

TLongWork::TLongWork(const QString& what) {
    TLongWorkState& s = state();
    if (s.depth++ > 0)
        return;
    s.text = what;
    s.clock.start();
    s.lastRepaint = 0;
    // Fires inside the local event loops of the waits.
    auto* timer = new QTimer;
    timer->setInterval(CheckMs);
    QObject::connect(timer, &QTimer::timeout, timer, [] { advance(); });
    timer->start();
    s.timer = timer;
}

TLongWork::~TLongWork() {
    TLongWorkState& s = state();
    if (--s.depth > 0)
        return;
    delete s.timer.data();
    delete s.dialog.data();
    if (s.busyPointer)
        QApplication::restoreOverrideCursor();
    s.busyPointer = false;
}

void TLongWork::Tick() {
    TLongWorkState& s = state();
    if (s.depth == 0 || s.clock.elapsed() < s.busyMs)
        return;
    const bool changed = advance();
    if (!changed && s.clock.elapsed() - s.lastRepaint < CheckMs)
        return;
    s.lastRepaint = s.clock.elapsed();
    // Paints and the pointer change only: the user's clicks wait until the work is done.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SetLongWorkDelays(int busyMs, int dialogMs) {
    state().busyMs = busyMs < 0 ? DefaultBusyMs : busyMs;
    state().dialogMs = dialogMs < 0 ? DefaultDialogMs : dialogMs;
}
