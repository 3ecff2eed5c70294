// `external` of the main window's browser: the question page's "收藏本题" link
// reaches the data module through TExternalContainer, in the real browser and
// on a real data file; pages anywhere else get no bridge.

#include "BrowserError.h"
#include "BrowserHost.h"
#include "BrowserTestSupport.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "ExternalContainer.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The message texts SCBT shows on success and on failure, compared with what ScriptedUi recorded.
const QString Success = QStringLiteral("已经成功地收藏了本题!");
const QString Failure = QStringLiteral("收藏失败，请重新操作!");

// The favourite link as the question page writes it under each question.
QByteArray QuestionPage(int question) {
    // The onclick handler stores what scbt returns in window.lastResult and returns false, so the
    // "#" link is never followed and the page stays loaded.
    return HtmlPage(QStringLiteral("<script>\n"
                                   "function scbt(id) { return external.DoSeaarchData(id); }\n"
                                   "</script>"),
                    QStringLiteral("<p>第 %1 题</p><a id=\"fav\" href=\"#\" "
                                   "onclick=\"window.lastResult = scbt('%1'); return false;\">"
                                   "收藏本题</a>")
                        .arg(question));
}

// SetUp opens the test bank's data file on the module's connection and points the global
// DataModule1 at this fixture's module; TearDown clears the pointer so no later code reaches a
// destroyed module. Members are initialised in declaration order, so host exists before container
// is built from it.
class ExternalBridge : public ::testing::Test {
protected:
    void SetUp() override {
        OpenDataFile(module.ADOConnection1, folder.DataFile());
        DataModule1 = &module;
    }
    void TearDown() override { DataModule1 = nullptr; }

    QString cssFolder() const { return folder.Path() + QStringLiteral("css"); }

    QString write(const QString& name, const QByteArray& bytes) const {
        return WriteFileBelow(folder.Path(), name, bytes);
    }

    // What page script gets from external.DoSeaarchData(text).
    QString callFromPage(const QString& text) {
        // Encoding a one-element JSON array and cutting off the brackets gives a quoted, escaped
        // script string. For example, 12a becomes ["12a"] and then "12a", so the script run is
        // scbt("12a").
        const QString argument = QString::fromUtf8(
            QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
        return host->RunScript(QStringLiteral("scbt(%1)").arg(argument)).toString();
    }

    TestProgramFolder folder;
    TDataModule1 module;
    ScriptedUi ui;
    QWidget place;
    TBrowserHost* host = new TBrowserHost(&place); // freed with its place
    // The container gets the host and the css folder below the test program folder; pages below
    // that folder get the bridge.
    TExternalContainer container{host, folder.Path() + QStringLiteral("css")};
};

} // namespace

TEST_F(ExternalBridge, TheFavouriteLinkMarksTheQuestion) {
    EXPECT_EQ(container.HostedBrowser(), host);
    host->Navigate(write(QStringLiteral("css/题目.html"), QuestionPage(2)));
    ASSERT_EQ(host->RunScript(QStringLiteral("typeof external.DoSeaarchData")).toString(),
              QStringLiteral("function"));
    QMap<int, int> expected = FavouriteFlags(module.ADOConnection1);
    // Question 2 must start unmarked so that the click makes a visible change.
    ASSERT_EQ(expected.value(2), 0);
    expected[2] = 1;

    host->RunScript(QStringLiteral("document.getElementById('fav').click()"));
    EXPECT_EQ(host->RunScript(QStringLiteral("lastResult")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1), expected);
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, Success);
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("收藏成功"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);

    // The same click a second time: the same answer, the flag stays 1.
    host->RunScript(QStringLiteral("window.lastResult = null;"
                                   "document.getElementById('fav').click()"));
    EXPECT_EQ(host->RunScript(QStringLiteral("lastResult")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1), expected);
    // Texts holds every message shown so far, so two clicks give two success messages.
    EXPECT_EQ(ui.Texts(), (QStringList{Success, Success}));
}

TEST_F(ExternalBridge, WhatPageScriptGetsBack) {
    host->Navigate(write(QStringLiteral("css/题目.html"), QuestionPage(1)));
    // A number that is missing from the table still answers "ok" with the success message and
    // changes no flag; text that is not a plain number answers "Error" with the failure message.
    const struct {
        QString text;
        QString result;
        QString message;
        int marked; // the 小题号 whose flag becomes 1, or 0 for none
    } cases[] = {
        {QStringLiteral("3"), QStringLiteral("ok"), Success, 3},
        {QStringLiteral("424242"), QStringLiteral("ok"), Success, 0}, // not in the table
        {QStringLiteral("12a"), QStringLiteral("Error"), Failure, 0},
        {QString(), QStringLiteral("Error"), Failure, 0},
        {QStringLiteral("1e3"), QStringLiteral("Error"), Failure, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // All flags are cleared before each case, so `expected` reflects only that case's call.
        module.ADOConnection1.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=0"));
        QMap<int, int> expected = FavouriteFlags(module.ADOConnection1);
        if (c.marked)
            expected[c.marked] = 1;
        // Counting before the call checks that each call shows exactly one message.
        const qsizetype shownBefore = ui.Shown().size();
        EXPECT_EQ(callFromPage(c.text), c.result);
        EXPECT_EQ(FavouriteFlags(module.ADOConnection1), expected);
        ASSERT_EQ(ui.Shown().size(), shownBefore + 1);
        EXPECT_EQ(ui.Shown().last().text, c.message);
    }
}

TEST_F(ExternalBridge, AReadOnlyDataFileGivesError) {
    host->Navigate(write(QStringLiteral("css/题目.html"), QuestionPage(2)));
    const QMap<int, int> before = FavouriteFlags(module.ADOConnection1);
    module.ADOConnection1.Execute(QStringLiteral("PRAGMA query_only=1"));
    EXPECT_EQ(callFromPage(QStringLiteral("2")), QStringLiteral("Error"));
    EXPECT_EQ(ui.Texts(), QStringList{Failure});
    EXPECT_EQ(ui.Shown().last().caption, QStringLiteral("收藏失败"));
    module.ADOConnection1.Execute(QStringLiteral("PRAGMA query_only=0"));
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1), before);
}

// With no data module the bridge still answers "Error" to the page.
TEST_F(ExternalBridge, WithoutTheDataModuleThePageGetsError) {
    host->Navigate(write(QStringLiteral("css/题目.html"), QuestionPage(2)));
    DataModule1 = nullptr;
    EXPECT_EQ(callFromPage(QStringLiteral("2")), QStringLiteral("Error"));
}

// Pages at several depths below css, with non-ASCII names and spaces, all reach the bridge; the
// three calls leave flag 5 at 1.
TEST_F(ExternalBridge, PagesInTheCssFolderAndItsSubfoldersGetIt) {
    for (const QString& name :
         {QStringLiteral("css/a.html"), QStringLiteral("css/文章/收藏 页.html"),
          QStringLiteral("css/x/y/z.html")}) {
        SCOPED_TRACE(name.toStdString());
        host->Navigate(write(name, QuestionPage(5)));
        EXPECT_EQ(callFromPage(QStringLiteral("5")), QStringLiteral("ok"));
    }
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1).value(5), 1);
}

// Folders that only begin like css (css2, csss), a plain file named csss.html, and a css folder
// inside another folder do not count. Without the bridge, scbt's call fails and RunScript raises
// BrowserError.
TEST_F(ExternalBridge, PagesAnywhereElseGetNoBridge) {
    const QString typeOf = QStringLiteral("typeof window.external.DoSeaarchData");
    for (const QString& name :
         {QStringLiteral("other.html"), QStringLiteral("css2/a.html"), QStringLiteral("csss.html"),
          QStringLiteral("images/a.html"), QStringLiteral("其他/css/a.html")}) {
        SCOPED_TRACE(name.toStdString());
        host->Navigate(write(name, QuestionPage(2)));
        EXPECT_EQ(host->RunScript(typeOf).toString(), QStringLiteral("undefined"));
        EXPECT_THROW(callFromPage(QStringLiteral("2")), BrowserError);
    }
    // A blank page gets no bridge either.
    host->Navigate(QStringLiteral("about:blank"));
    EXPECT_EQ(host->RunScript(typeOf).toString(), QStringLiteral("undefined"));
    // A page of the css folder in a frame of another page gets none either.
    write(QStringLiteral("css/inner.html"), QuestionPage(2));
    host->Navigate(write(QStringLiteral("outer.html"),
                         HtmlPage({}, QStringLiteral("<iframe id=\"f\" src=\"css/inner.html\">"
                                                     "</iframe>"))));
    EXPECT_EQ(host->RunScript(QStringLiteral("typeof document.getElementById('f')"
                                             ".contentWindow.external.DoSeaarchData"))
                  .toString(),
              QStringLiteral("undefined"));
    // No message and an unchanged flag 2 show that none of these calls reached SCBT.
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1).value(2), 0);
}

// A frame of another origin inside our own page learns the private marker from
// the page's bridge, and calls the prompt with it: it gets no answer.
TEST_F(ExternalBridge, AFrameOfAnotherOriginInsideOurPageGetsNoAnswer) {
    // The frame is sandboxed without allow-same-origin, so its srcdoc runs in an origin of its
    // own. It answers each message by calling prompt with the message text and default '3', and
    // posts the result back as a string.
    host->Navigate(write(
        QStringLiteral("css/题目.html"),
        HtmlPage(QStringLiteral("<script>function scbt(id) { return external.DoSeaarchData(id); }"
                                "</script>"),
                 QStringLiteral("<iframe id=\"f\" sandbox=\"allow-scripts allow-modals\" "
                                "srcdoc=\"<script>window.onmessage = function (e) { "
                                "window.parent.postMessage(String(prompt(e.data, '3')), '*'); "
                                "};</script>\"></iframe>"))));
    // The page's own script learns the marker by wrapping prompt, and hands it on.
    host->RunScript(QStringLiteral(
        "window.answer = 'none'; window.onmessage = function (e) { window.answer = e.data; };"
        "var realPrompt = window.prompt, marker = null;"
        "window.prompt = function (m, v) { marker = m; return realPrompt.call(window, m, v); };"
        "scbt('0'); window.prompt = realPrompt;"
        "document.getElementById('f').contentWindow.postMessage(marker, '*');"));
    // Polls up to 50 times, 50 ms apart, for the frame's reply before checking it.
    for (int i = 0; i < 50 && host->RunScript(QStringLiteral("window.answer")).toString() ==
                                  QStringLiteral("none");
         ++i)
        QTest::qWait(50);
    // The frame's prompt got no answer from the bridge (the page's own call did).
    EXPECT_EQ(host->RunScript(QStringLiteral("window.answer")).toString(), QStringLiteral("null"));
    // The single success message comes from the page's own scbt('0'); 0 matches no question. The
    // frame's prompt answered null, so question 3 stays unmarked.
    EXPECT_EQ(ui.Texts(), QStringList{Success});
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1).value(3), 0);
    // The page's own bridge still works after the frame's attempt.
    EXPECT_EQ(callFromPage(QStringLiteral("3")), QStringLiteral("ok"));
}

TEST_F(ExternalBridge, ABrowserWithoutContainerGetsNoBridge) {
    // Like the appearance dialog's preview: a second browser, no container.
    const QString page = write(QStringLiteral("css/题目.html"), QuestionPage(2));
    QWidget previewPlace;
    // The preview is owned by previewPlace and has no container, so no bridge is installed for it.
    auto* preview = new TBrowserHost(&previewPlace);
    preview->Navigate(page);
    EXPECT_EQ(preview->RunScript(QStringLiteral("typeof window.external.DoSeaarchData")).toString(),
              QStringLiteral("undefined"));
    host->Navigate(page);
    EXPECT_EQ(host->RunScript(QStringLiteral("typeof external.DoSeaarchData")).toString(),
              QStringLiteral("function"));
}

TEST_F(ExternalBridge, TheBridgeLastsAsLongAsTheContainer) {
    const QString page = write(QStringLiteral("css/题目.html"), QuestionPage(6));
    host->Replace(); // a replaced browser keeps it
    host->Navigate(page);
    EXPECT_EQ(callFromPage(QStringLiteral("6")), QStringLiteral("ok"));

    QWidget otherPlace;
    auto* other = new TBrowserHost(&otherPlace);
    {
        // The bridge exists only while this container lives; after it is destroyed, the next
        // navigation of `other` gets none.
        TExternalContainer attached(other, cssFolder());
        other->Navigate(page);
        EXPECT_EQ(other->RunScript(QStringLiteral("scbt('6')")).toString(), QStringLiteral("ok"));
    }
    other->Navigate(page); // detached
    EXPECT_EQ(other->RunScript(QStringLiteral("typeof window.external.DoSeaarchData")).toString(),
              QStringLiteral("undefined"));
    {
        // TNulWBContainer hosts the browser but gives it no bridge.
        TNulWBContainer neutral(other);
        EXPECT_EQ(neutral.HostedBrowser(), other);
        other->Navigate(page);
        EXPECT_EQ(
            other->RunScript(QStringLiteral("typeof window.external.DoSeaarchData")).toString(),
            QStringLiteral("undefined"));
    }
    // The two success messages come from the host's call and from the attached container's call.
    EXPECT_EQ(ui.Texts(), (QStringList{Success, Success}));
}

TEST_F(ExternalBridge, TheFrozenPageIsNotWaitedOnFromTheHandler) {
    // A handler that tries to use the page that is waiting for it.
    bool raised = false;
    // The handler runs while the page script waits for its answer. A RunScript from inside the
    // handler must raise BrowserError instead of waiting on that page, and the handler's return
    // value still reaches the script.
    host->InstallExternal(cssFolder(), [&](const QString& text) {
        try {
            host->RunScript(QStringLiteral("1"));
        } catch (const BrowserError&) {
            raised = true;
        }
        return QStringLiteral("收到") + text;
    });
    host->Navigate(write(QStringLiteral("css/题目.html"), QuestionPage(2)));
    EXPECT_EQ(callFromPage(QStringLiteral("甲")), QStringLiteral("收到甲"));
    EXPECT_TRUE(raised);
}

// Folder names with spaces, percent signs that look like URL escapes, and characters such as # ; [
// ] must each work as the css folder. A page beside the folder, in its parent, must get no bridge.
TEST(ExternalBridgeFolder, AnyFolderNameWorks) {
    QTemporaryDir dir;
    QWidget place;
    auto* host = new TBrowserHost(&place);
    for (const QString& name : {QStringLiteral("题库 程序/css"), QStringLiteral("a%20b 100%/css"),
                                QStringLiteral("x#y;z[1]/css")}) {
        SCOPED_TRACE(name.toStdString());
        const QString css = QDir(dir.path()).filePath(name);
        QDir().mkpath(css);
        host->InstallExternal(css, [](const QString& text) { return text + QStringLiteral("!"); });
        const QString inside = QDir(css).filePath(QStringLiteral("题目.html"));
        const QString beside = QDir(css).filePath(QStringLiteral("../题目.html"));
        WriteAll(inside, QuestionPage(1));
        WriteAll(beside, QuestionPage(1));
        // The page inside the folder gets each loop's handler, which appends "!" to the text it
        // receives.
        host->Navigate(inside);
        EXPECT_EQ(host->RunScript(QStringLiteral("scbt('收藏')")).toString(),
                  QStringLiteral("收藏!"));
        host->Navigate(beside);
        EXPECT_EQ(
            host->RunScript(QStringLiteral("typeof window.external.DoSeaarchData")).toString(),
            QStringLiteral("undefined"));
    }
}
