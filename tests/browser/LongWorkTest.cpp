// Long work in the window: the busy pointer and the progress dialog appear
// when their delays have passed, say what is happening, and go away with the
// work; a long page script does not end in an error.

#include "LongWork.h"
#include "BrowserHost.h"
#include "BrowserTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the window shows at one moment.
struct Seen {
    bool busyPointer = false;
    QString dialogText; // empty: no dialog
};

Seen seenNow() {
    Seen seen;
    seen.busyPointer =
        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            seen.dialogText = dialog->labelText();
    return seen;
}

class LongWork : public ::testing::Test {
protected:
    void TearDown() override { SetLongWorkDelays(-1, -1); }
};

// Keeps this thread busy for `ms`, calling Tick() as long loops do.
void busyFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        TLongWork::Tick();
}

} // namespace

TEST_F(LongWork, ShortWorkShowsNothing) {
    SetLongWorkDelays(10000, 20000);
    {
        TLongWork work(QStringLiteral("正在批阅试卷……"));
        busyFor(50);
        const Seen seen = seenNow();
        EXPECT_FALSE(seen.busyPointer);
        EXPECT_TRUE(seen.dialogText.isEmpty());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LongWork, WorkOnThisThreadShowsThePointerThenTheDialog) {
    SetLongWorkDelays(20, 800);
    {
        TLongWork work(QStringLiteral("正在生成试卷……"));
        busyFor(60);
        Seen seen = seenNow();
        EXPECT_TRUE(seen.busyPointer);
        EXPECT_TRUE(seen.dialogText.isEmpty());
        {
            TLongWork inner(QStringLiteral("正在打开页面……")); // the outer one speaks
            busyFor(900);
        }
        seen = seenNow();
        EXPECT_TRUE(seen.busyPointer);
        EXPECT_EQ(seen.dialogText, QStringLiteral("正在生成试卷……"));
    }
    const Seen after = seenNow();
    EXPECT_FALSE(after.busyPointer);
    EXPECT_TRUE(after.dialogText.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LongWork, ALongPageScriptShowsTheDialogAndFinishes) {
    SetLongWorkDelays(20, 100);
    QWidget place;
    auto* host = new TBrowserHost(&place);
    host->Navigate(QStringLiteral("about:blank"));
    Seen during;
    // Looks at the window while the host waits for the script.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&during] {
        const Seen seen = seenNow();
        if (!seen.dialogText.isEmpty())
            during = seen;
    });
    probe.start(50);
    EXPECT_EQ(
        host->RunScript(QStringLiteral("var t = Date.now(); while (Date.now() - t < 600) {} 7"))
            .toInt(),
        7);
    probe.stop();
    EXPECT_TRUE(during.busyPointer);
    EXPECT_EQ(during.dialogText, QStringLiteral("正在处理页面……"));
    const Seen after = seenNow();
    EXPECT_FALSE(after.busyPointer);
    EXPECT_TRUE(after.dialogText.isEmpty());
}
