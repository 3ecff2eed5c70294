// Texts handed to page script as literals, scripts started now and waited for
// later, and pages started early: in the real Qt WebEngine.

#include "BrowserHost.h"
#include "BrowserTestSupport.h"
#include "ScriptLiteral.h"
#include "SpareBrowser.h"
#include "TestBank.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BrowserCalls : public ::testing::Test {
protected:
    QString write(const QString& name, const QString& body) {
        return WriteFileBelow(dir.path(), name, HtmlPage({}, body));
    }

    QTemporaryDir dir;
    QWidget place;
    TBrowserHost* host = new TBrowserHost(&place); // freed with its place
};

} // namespace

TEST_F(BrowserCalls, TextsReachPageScriptAsTheyAre) {
    host->Navigate(QStringLiteral("about:blank"));
    const QStringList texts = {
        QString(),
        QStringLiteral("题目“甲”"),
        QStringLiteral("a\"b'c\\d"),
        QStringLiteral("行一\n行二\r\n\t缩进"),
        QString(QChar(1)) + QChar(0x1f) + QStringLiteral("</script>"),
        QString(QChar(0x2028)) + QChar(0x2029) + QStringLiteral("\\u0041"),
        QString(QChar(0xd83d)) + QChar(0xde00), // a character beyond the first plane
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(host->RunScript(ScriptString(text)).toString(), text);
    }
    EXPECT_EQ(host->RunScript(ScriptArray(texts) + QStringLiteral(".join('|')")).toString(),
              texts.join(u'|'));
    EXPECT_EQ(host->RunScript(ScriptArray({}) + QStringLiteral(".length")).toInt(), 0);
}

TEST_F(BrowserCalls, AStartedScriptIsWaitedForAfterWorkInAnotherBrowser) {
    host->Navigate(write(QStringLiteral("a.html"), QStringLiteral("<p id=\"p\">甲</p>")));
    QWidget otherPlace;
    auto* other = new TBrowserHost(&otherPlace);
    const TPendingScript started =
        host->Start(QStringLiteral("document.getElementById('p').textContent += '乙'; 7"));
    other->Navigate(QStringLiteral("about:blank"));
    EXPECT_EQ(other->RunScript(QStringLiteral("6 * 7")).toInt(), 42);
    EXPECT_EQ(host->Wait(started).toInt(), 7);
    // Waiting again gives the same value; later calls see what it did.
    EXPECT_EQ(host->Wait(started).toInt(), 7);
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('p').textContent")).toString(),
        QStringLiteral("甲乙"));
}

TEST_F(BrowserCalls, APreloadedPageIsTheOneTheNextNavigationOrScriptWaitsFor) {
    const QString first = write(QStringLiteral("first.html"), QStringLiteral("一"));
    const QString second = write(QStringLiteral("second.html"), QStringLiteral("二"));
    QSignalSpy loaded(host, &TBrowserHost::loaded);

    // The same page: the navigation waits for the load begun, and loads once.
    host->Preload(first);
    host->Navigate(first);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.textContent.trim()")).toString(),
              QStringLiteral("一"));

    // Another page: the navigation shows that one.
    host->Preload(first);
    host->Navigate(second);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.textContent.trim()")).toString(),
              QStringLiteral("二"));

    // A script waits for the preloaded page, and runs in it.
    host->Preload(first);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.textContent.trim()")).toString(),
              QStringLiteral("一"));
}

TEST_F(BrowserCalls, AWindowsSpareBrowserIsTakenWithItsBlankPageLoaded) {
    QWidget window;
    auto* inWindow = new QWidget(&window);
    PrepareSpareBrowser(inWindow);
    PrepareSpareBrowser(&window); // one spare a window
    EXPECT_EQ(window.findChildren<TBrowserHost*>().size(), 1);

    TBrowserHost* taken = nullptr;
    std::unique_ptr<QWidget> place(TakeBrowserPlace(inWindow, taken));
    ASSERT_TRUE(taken);
    EXPECT_EQ(place->parent(), nullptr);
    EXPECT_TRUE(window.findChildren<TBrowserHost*>().isEmpty());
    QSignalSpy starting(taken, &TBrowserHost::loadStarting);
    taken->Navigate(QStringLiteral("about:blank")); // the spare's own load, no other
    taken->WriteLine(QStringLiteral("<p>写入</p>"));
    EXPECT_EQ(taken->RunScript(QStringLiteral("document.body.textContent")).toString(),
              QStringLiteral("写入\n"));
    EXPECT_EQ(starting.count(), 0);

    // Without a spare, a new browser.
    TBrowserHost* fresh = nullptr;
    std::unique_ptr<QWidget> another(TakeBrowserPlace(inWindow, fresh));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, taken);
    EXPECT_EQ(fresh->RunScript(QStringLiteral("1 + 1")).toInt(), 2);
}
