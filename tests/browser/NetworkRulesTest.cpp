// The browser stays on this machine: no request leaves it, and a link that
// points elsewhere is not followed.

#include "BrowserHost.h"
#include "BrowserTestSupport.h"
#include "TestBank.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Records the addresses the host refused.
struct RefusedUrls {
    explicit RefusedUrls(TBrowserHost* host) {
        // Collects each URL the host reports through its refused signal, in the order it arrives.
        QObject::connect(host, &TBrowserHost::refused, [this](const QUrl& url) { urls << url; });
    }
    // Parses the text into a QUrl before comparing, so the check matches the URL objects the host
    // reported.
    bool contains(const QString& url) const { return urls.contains(QUrl(url)); }
    QList<QUrl> urls;
};

} // namespace

namespace {

// A page that asks a server on this machine for its stylesheet, script and
// picture and links to it.
struct RemotePage {
    RemotePage() {
        // listen() picks a free port on the loopback address; base is built from that port, so
        // every address in the page points at this server.
        listening = server.listen(QHostAddress::LocalHost);
        base = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        path = QDir(dir.path()).filePath(QStringLiteral("links.html"));
        WriteAll(path,
                 HtmlPage(QStringLiteral("<link rel=\"stylesheet\" href=\"%1style.css\">"
                                         "<script src=\"%1script.js\"></script>")
                              .arg(base),
                          QStringLiteral("<img id=\"pic\" src=\"%1pic.gif\">"
                                         "<a id=\"out\" href=\"%1next.html\">外部链接</a>"
                                         "<a id=\"secure\" href=\"https://example.com/\">网站</a>")
                              .arg(base)));
    }
    // Any request of the page would have reached the server.
    bool serverWasAsked() {
        // waitForNewConnection with 0 checks without waiting; any request from the page would have
        // left a connection here.
        return server.hasPendingConnections() || server.waitForNewConnection(0);
    }

    QTcpServer server;
    bool listening = false;
    QString base;
    QTemporaryDir dir;
    QString path;
};

void expectLinksNotFollowed(TBrowserHost* host, const RefusedUrls& refused,
                            const RemotePage& page) {
    host->RunScript(QStringLiteral("document.getElementById('out').click()"));
    host->RunScript(QStringLiteral("document.getElementById('secure').click()"));
    EXPECT_TRUE(WaitUntil([&] {
        return refused.contains(page.base + QStringLiteral("next.html")) &&
               refused.contains(QStringLiteral("https://example.com/"));
    }));
    // Location reports the file path with native separators, so the expected path is converted the
    // same way.
    EXPECT_EQ(host->Location(), QDir::toNativeSeparators(page.path));
    EXPECT_TRUE(host->HasElement(QStringLiteral("out"))); // still the same document
}

} // namespace

TEST(NetworkRules, NothingIsLoadedFromTheNetworkAndOutsideLinksAreNotFollowed) {
    RemotePage page;
    ASSERT_TRUE(page.listening);
    QWidget place;
    auto* host = new TBrowserHost(&place);
    RefusedUrls refused(host);

    host->Navigate(page.path);
    // A naturalWidth of 0 means the picture never loaded.
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 0);
    expectLinksNotFollowed(host, refused, page);
    EXPECT_FALSE(page.serverWasAsked());
}

// The engine keeps local pages from remote addresses by itself; the host's own
// rule holds even where that is allowed.
TEST(NetworkRules, RequestsAreRefusedEvenWhereTheEngineWouldAllowThem) {
    RemotePage page;
    ASSERT_TRUE(page.listening);
    QWidget place;
    auto* host = new TBrowserHost(&place);
    // This turns on the engine setting that lets local pages reach remote addresses. The
    // stylesheet, script and picture requests must then be refused by the host itself, which is
    // waited for.
    host->View()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                           true);
    RefusedUrls refused(host);

    host->Navigate(page.path);
    EXPECT_TRUE(WaitUntil([&] {
        return refused.contains(page.base + QStringLiteral("style.css")) &&
               refused.contains(page.base + QStringLiteral("script.js")) &&
               refused.contains(page.base + QStringLiteral("pic.gif"));
    }));
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 0);
    expectLinksNotFollowed(host, refused, page);
    EXPECT_FALSE(page.serverWasAsked());
}

TEST(NetworkRules, LinksBetweenLocalPagesAreFollowed) {
    QTemporaryDir dir;
    const QString first = QDir(dir.path()).filePath(QStringLiteral("一.html"));
    const QString second = QDir(dir.path()).filePath(QStringLiteral("二.html"));
    WriteAll(first, HtmlPage({}, QStringLiteral("<a id=\"next\" href=\"二.html\">下一页</a>")));
    WriteAll(second, HtmlPage({}, QStringLiteral("<p id=\"here\">第二页</p>")));
    QWidget place;
    auto* host = new TBrowserHost(&place);
    host->Navigate(first);

    // The loaded signal is connected after the first navigation, so only the load caused by the
    // click is counted.
    int loads = 0;
    QObject::connect(host, &TBrowserHost::loaded, [&loads] { ++loads; });
    host->RunScript(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(WaitUntil([&] { return loads > 0; }));
    // The second page must be the one shown: its path is reported and its element is present.
    EXPECT_EQ(host->Location(), QDir::toNativeSeparators(second));
    EXPECT_TRUE(host->HasElement(QStringLiteral("here")));
}
