// The browser host in the real Qt WebEngine: loading local pages, running page
// script, reading and changing elements, writing a blank document, replacing
// the browser.

#include "BrowserHost.h"
#include "BrowserError.h"
#include "BrowserTestSupport.h"
#include "TestBank.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test an empty temporary folder for its pages and a browser host inside a widget.
// Members are built in declaration order, so place exists before the host is made its child. They
// are destroyed in reverse, so place, and the browser with it, goes before the folder is removed.
class BrowserHost : public ::testing::Test {
protected:
    // Returns the path of the written file. Tests pass it to Navigate and compare it, with native
    // separators, against Location.
    QString write(const QString& name, const QByteArray& bytes) {
        return WriteFileBelow(dir.path(), name, bytes);
    }

    QTemporaryDir dir;
    QWidget place;
    TBrowserHost* host = new TBrowserHost(&place); // freed with its place
};

// Inputs named as the question page names them: ids with "/" and "_", and
// texts that would break a selector if they were used as one.
const QString ElementsPage =
    QStringLiteral("<input type=\"radio\" name=\"1234/0\" id=\"1234/0_0\" value=\"A\">\n"
                   "<input type=\"radio\" name=\"1234/0\" id=\"1234/0_1\" value=\"B\" checked>\n"
                   "<input type=\"checkbox\" id=\"56_2/1\" checked>\n"
                   "<input type=\"checkbox\" id=\"56_2/2\">\n"
                   "<input type=\"checkbox\" name=\"只有名字\" checked>\n"
                   "<input type=\"checkbox\" id=\"a&quot;b'c[1]#d.e:f\" checked>\n"
                   "<span name=\"dup\" id=\"first\">先出现的（名字）</span>\n"
                   "<input type=\"checkbox\" id=\"dup\" checked>\n"
                   "<p id=\"text\">正文</p>\n");

} // namespace

TEST_F(BrowserHost, ShowsLocalFileWithItsStylesheetPicturesAndScript) {
    // An unusual colour, so the computed colour can only have come from this sheet.
    write(QStringLiteral("css/Main.css"), "BODY { color: rgb(1, 2, 3); }\n");
    write(QStringLiteral("images/bg.gif"), TinyGif());
    // The page sits in css/ under a Chinese name and reaches its picture through ../images. Both
    // the stylesheet and the picture must resolve relative to the page's own folder.
    const QString page =
        write(QStringLiteral("css/题目.html"),
              HtmlPage(QStringLiteral(
                           "<link rel=\"stylesheet\" href=\"Main.css\">"
                           "<script>var ready = '脚本已就绪'; function twice(n) { return 2 * n; }"
                           "</script>"),
                       QStringLiteral("<img id=\"pic\" src=\"../images/bg.gif\"><p>第一题</p>")));
    host->Navigate(page);
    // Location reports the loaded file as a native path, not as a file URL.
    EXPECT_EQ(host->Location(), QDir::toNativeSeparators(page));
    EXPECT_EQ(host->RunScript(QStringLiteral("ready")).toString(), QStringLiteral("脚本已就绪"));
    EXPECT_EQ(host->RunScript(QStringLiteral("getComputedStyle(document.body).color")).toString(),
              QStringLiteral("rgb(1, 2, 3)"));
    // A natural width of 1 shows the picture was actually loaded and decoded, not just left as a
    // broken image.
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 1);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.innerText")).toString(),
              QStringLiteral("第一题"));

    // Navigating away drops the page's globals: twice from the previous page is undefined on the
    // blank one.
    host->Navigate(QStringLiteral("about:blank"));
    EXPECT_EQ(host->Location(), QStringLiteral("about:blank"));
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.innerHTML")).toString(), QString());
    EXPECT_EQ(host->RunScript(QStringLiteral("typeof twice")).toString(),
              QStringLiteral("undefined"));
}

TEST_F(BrowserHost, LoadedSignalAndFailures) {
    const QString page = write(QStringLiteral("a.html"), HtmlPage({}, QStringLiteral("甲")));
    int loads = 0;
    QObject::connect(host, &TBrowserHost::loaded, [&loads] { ++loads; });
    host->Navigate(page);
    // The count is read straight after Navigate returns, so Navigate waits for the load to finish
    // and the signal fires once for it.
    EXPECT_EQ(loads, 1);

    EXPECT_THROW(host->Navigate(QDir(dir.path()).filePath(QStringLiteral("没有这个文件.html"))),
                 BrowserError);
    // A failed http load raises just as a missing local file does.
    EXPECT_THROW(host->Navigate(QStringLiteral("http://127.0.0.1:9/")), BrowserError);
    host->Navigate(page); // the browser goes on working
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.innerText")).toString(),
              QStringLiteral("甲"));
}

// A paper is always rewritten into the same file: the new one starts at its top.
TEST_F(BrowserHost, APageShownAgainStartsAtItsTop) {
    // A shown window of fixed size gives the page a viewport, and three hundred paragraphs
    // overflow it, so the page can scroll.
    place.resize(600, 400);
    place.show();
    QString tall;
    for (int i = 1; i <= 300; ++i)
        tall += QStringLiteral("<p>第%1题</p>").arg(i);
    const QString page = write(QStringLiteral("卷.html"), HtmlPage({}, tall));
    host->Navigate(page);
    host->RunScript(QStringLiteral("window.scrollTo(0, 3000)"));
    // Scrolling may take effect after the script returns, so the test waits for scrollY to move
    // rather than reading it once.
    ASSERT_TRUE(
        WaitUntil([&] { return host->RunScript(QStringLiteral("window.scrollY")).toInt() > 0; }));
    // The same file is rewritten and the same address loaded again, which is where an earlier
    // scroll position could be restored.
    write(QStringLiteral("卷.html"), HtmlPage({}, tall + QStringLiteral("<p>新的试卷</p>")));
    host->Navigate(page);
    // Give a restored position the time to arrive before looking.
    WaitUntil([] { return false; }, 500);
    EXPECT_EQ(host->RunScript(QStringLiteral("window.scrollY")).toInt(), 0);
    EXPECT_TRUE(host->RunScript(QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("新的试卷")));
}

// The sections of a paper far below the view are not laid out until they come
// near it: until then each keeps a placeholder height, not its own.
TEST_F(BrowserHost, SectionsOfAPaperAreLaidOutWhenTheyComeIntoView) {
    // Layout only happens for a shown view with a size, so the view is shown before loading.
    place.resize(600, 400);
    place.show();
    QString sections;
    // Forty sections, each with a 1500px cell. Every section shares the id zoom, so they are later
    // found by their class, not by id.
    for (int i = 1; i <= 40; ++i)
        sections +=
            QStringLiteral("<div class=\"MiddleFont\" id=\"zoom\">"
                           "<table><tr><td style=\"height: 1500px\">第%1节</td></tr></table>"
                           "</div>")
                .arg(i);
    host->Navigate(write(QStringLiteral("卷.html"),
                         HtmlPage({}, QStringLiteral("<div>") + sections + QStringLiteral("</div>"))
                             .replace("<body>", "<body class=\"TestBody\">")));
    // Height of the nth section counted from 1, read as offsetHeight; section - 1 turns it into
    // the index into querySelectorAll.
    const auto height = [&](int section) {
        return host
            ->RunScript(QStringLiteral("document.querySelectorAll('div.MiddleFont')[%1]"
                                       ".offsetHeight")
                            .arg(section - 1))
            .toInt();
    };
    // The first section is next to the view, so once laid out it is taller than its cell. The test
    // waits because that layout may come after the load.
    ASSERT_TRUE(WaitUntil([&] { return height(1) > 1500; }));
    // The last section is far below the view and still has its placeholder height, which is under
    // its cell's 1500px.
    EXPECT_LT(height(40), 1500);
    // Its text is already in the document: only the layout is deferred, not the content.
    EXPECT_TRUE(host->RunScript(QStringLiteral("document.body.textContent"))
                    .toString()
                    .contains(QStringLiteral("第40节")));

    // Bringing the last section into view must give it its own layout; the wait below allows for
    // that to come late.
    host->RunScript(
        QStringLiteral("document.querySelectorAll('div.MiddleFont')[39].scrollIntoView()"));
    EXPECT_TRUE(WaitUntil([&] { return height(40) > 1500; }));
}

TEST_F(BrowserHost, RunScriptReturnsValuesOfPageScript) {
    host->Navigate(write(
        QStringLiteral("s.html"),
        HtmlPage(QStringLiteral("<script>function twice(n) { return 2 * n; }</script>"), {})));
    const struct {
        QString statement;
        QVariant value;
    } cases[] = {
        {QStringLiteral("1 + 2"), 3},
        {QStringLiteral("twice(21)"), 42},
        {QStringLiteral("'题' + \"A\" + '\\n'"), QStringLiteral("题A\n")},
        {QStringLiteral("var kept = 5; kept * 2"), 10},
        {QStringLiteral("kept"), 5}, // a statement's variables are the page's globals
        {QStringLiteral("document.title = '标题'; document.title"), QStringLiteral("标题")},
        {QStringLiteral("true"), true},
    };
    // Values are compared through toString, so a number matches whatever numeric type the returned
    // QVariant holds, and a bool matches as "true".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        EXPECT_EQ(host->RunScript(c.statement).toString(), c.value.toString());
    }
    // An undefined result comes back as an invalid QVariant, not as an empty string.
    EXPECT_FALSE(host->RunScript(QStringLiteral("undefined")).isValid());
}

TEST_F(BrowserHost, StatementThePageCannotRunRaises) {
    host->Navigate(write(QStringLiteral("e.html"), HtmlPage({}, QStringLiteral("页"))));
    // Five ways a statement fails: a missing function, an explicit throw, a syntax error, reading
    // from null, and throwing undefined. Each must reach the caller as BrowserError.
    for (const QString& statement :
         {QStringLiteral("noSuchFunction()"), QStringLiteral("throw new Error('失败')"),
          QStringLiteral("1 +"), QStringLiteral("null.x"), QStringLiteral("throw undefined")}) {
        SCOPED_TRACE(statement.toStdString());
        EXPECT_THROW(host->RunScript(statement), BrowserError);
    }
    // The user reads the message: Chinese, naming what the page lacks, without
    // the engine's own English.
    const QList<std::pair<QString, QString>> messages = {
        {QStringLiteral("noSuchFunction()"), QStringLiteral("网页中没有“noSuchFunction”")},
        {QStringLiteral("1 +"), QStringLiteral("写法有误")},
        {QStringLiteral("null.x"), QStringLiteral("执行“null.x”时出错")},
        {QStringLiteral("throw undefined"), QStringLiteral("执行“throw undefined”时出错")}};
    // The thrown Error is only checked for raising above. These four are also checked for the
    // wording the user sees.
    for (const auto& [statement, part] : messages) {
        try {
            host->RunScript(statement);
            ADD_FAILURE() << "no error raised";
        } catch (const BrowserError& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
            // The English words Error and not serve as markers of the engine's own text leaking
            // into the message.
            EXPECT_FALSE(message.contains(QStringLiteral("Error"))) << message.toStdString();
            EXPECT_FALSE(message.contains(QStringLiteral("not"))) << message.toStdString();
        }
    }
    EXPECT_EQ(host->RunScript(QStringLiteral("6 * 7")).toInt(), 42); // nothing else changed
}

TEST_F(BrowserHost, FindsElementsByIdOrNameAndReadsCheckedStates) {
    // The lookup behind HasElement and Checked takes the first element in document order whose id
    // or name equals the key. So 1234/0 finds radio A by its name, and dup finds the span by name
    // before the checkbox with that id. An element that cannot be checked reads as unchecked.
    host->Navigate(write(QStringLiteral("el.html"), HtmlPage({}, ElementsPage)));
    const struct {
        QString key;
        bool exists;
        bool checked;
    } cases[] = {
        {QStringLiteral("1234/0_0"), true, false}, {QStringLiteral("1234/0_1"), true, true},
        {QStringLiteral("1234/0"), true, false}, // by name: the first radio button
        {QStringLiteral("56_2/1"), true, true},    {QStringLiteral("56_2/2"), true, false},
        {QStringLiteral("只有名字"), true, true},  {QStringLiteral("a\"b'c[1]#d.e:f"), true, true},
        {QStringLiteral("dup"), true, false}, // the span named "dup" comes first
        {QStringLiteral("text"), true, false},     {QStringLiteral("1234/0_9"), false, false},
        {QStringLiteral("1234"), false, false},    {QString(), false, false},
    };
    // Only keys that name an element are gathered, so the bulk reading over them must match the
    // single readings one by one.
    QStringList keys;
    QList<bool> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(host->HasElement(c.key), c.exists);
        EXPECT_EQ(host->Checked(c.key), c.checked);
        if (c.exists) {
            keys << c.key;
            expected << c.checked;
        }
    }
    EXPECT_EQ(host->CheckedStates(keys), expected);
    // An empty key list gives an empty result, not an error.
    EXPECT_EQ(host->CheckedStates({}), QList<bool>());
    // The bulk reading ends before the first key that names no element.
    EXPECT_EQ(host->CheckedStates({QStringLiteral("1234/0_1"), QStringLiteral("dup"),
                                   QStringLiteral("1234"), QStringLiteral("56_2/1")}),
              (QList<bool>{true, false}));

    // The user ticks other answers: the single and the bulk reading follow.
    host->RunScript(QStringLiteral("document.getElementById('1234/0_0').click();"
                                   "document.getElementById('56_2/2').click();"
                                   "document.getElementById('56_2/1').click();"));
    const QStringList changed = {QStringLiteral("1234/0_0"), QStringLiteral("1234/0_1"),
                                 QStringLiteral("56_2/1"), QStringLiteral("56_2/2")};
    // Clicking 1234/0_0 selects it and clears 1234/0_1, which shares its group name. Each checkbox
    // click toggles, so 56_2/2 goes on and 56_2/1 goes off: true, false, false, true.
    const QList<bool> bulk = host->CheckedStates(changed);
    EXPECT_EQ(bulk, (QList<bool>{true, false, false, true}));
    // After the clicks, single readings agree with the bulk one, so neither returns a state read
    // before the change.
    for (int i = 0; i < changed.size(); ++i)
        EXPECT_EQ(host->Checked(changed[i]), bulk[i]) << changed[i].toStdString();
}

TEST_F(BrowserHost, SetColorChangesTheInlineColour) {
    host->Navigate(write(QStringLiteral("c.html"), HtmlPage({}, ElementsPage)));
    host->SetColor(QStringLiteral("56_2/1"), QStringLiteral("red"));
    host->SetColor(QStringLiteral("text"), QStringLiteral("blue"));
    // The same lookup as Checked: dup colours the span that comes first, and the checkbox with the
    // id dup is left without an inline colour, as the check below shows.
    host->SetColor(QStringLiteral("dup"), QStringLiteral("green"));
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('56_2/1').style.color")).toString(),
        QStringLiteral("red"));
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('text').style.color")).toString(),
        QStringLiteral("blue"));
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('first').style.color")).toString(),
        QStringLiteral("green"));
    EXPECT_EQ(
        host->RunScript(QStringLiteral("document.getElementById('dup').style.color")).toString(),
        QString());
    EXPECT_THROW(host->SetColor(QStringLiteral("没有/0"), QStringLiteral("red")), BrowserError);

    // Many at once, in order: a missing element stops the colouring there.
    try {
        // The keys are coloured in order. The first is coloured teal, the missing second raises,
        // and the third is never reached.
        host->SetColors(
            {QStringLiteral("1234/0_0"), QStringLiteral("没有/0"), QStringLiteral("56_2/2")},
            QStringLiteral("teal"));
        ADD_FAILURE() << "no error raised";
    } catch (const BrowserError& e) {
        // The error names the key that found no element, so the caller can tell which one stopped
        // the colouring.
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("没有/0")));
    }
    const QString colors =
        QStringLiteral("['1234/0_0', '56_2/2'].map(function (id) {"
                       "  return document.getElementById(id).style.color; }).join()");
    // The untouched element has an empty inline colour, so the join gives "teal," with nothing
    // after the comma.
    EXPECT_EQ(host->RunScript(colors).toString(), QStringLiteral("teal,"));
    host->SetColors({QStringLiteral("1234/0_0"), QStringLiteral("56_2/2")},
                    QStringLiteral("olive"));
    EXPECT_EQ(host->RunScript(colors).toString(), QStringLiteral("olive,olive"));
}

TEST_F(BrowserHost, WriteLineBuildsOneDocument) {
    const QStringList lines = {
        QStringLiteral("<html><head><title>外观预览</title>"),
        QStringLiteral("<style>p { color: red; }</style></head>"),
        QStringLiteral("<body><p id=\"first\">第一行"),
        QStringLiteral("第二行</p><table><tr>"),
        QStringLiteral("<td id=\"cell\">格</td></tr></table>"),
        QStringLiteral("<script>var written = document.getElementById('cell').innerText;</script>"),
        QStringLiteral("</body></html>"),
    };
    // What the same lines give when written into a blank document in one go.
    host->Navigate(QStringLiteral("about:blank"));
    // The lines reach the page as a JSON array literal, so quotes, slashes and Chinese text arrive
    // as written.
    const QString array = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(lines)).toJson(QJsonDocument::Compact));
    const QString reference =
        host->RunScript(QStringLiteral("document.open();"
                                       "%1.forEach(function (l) { document.writeln(l); });"
                                       "document.documentElement.outerHTML")
                            .arg(array))
            .toString();
    // writeln ends each line with a newline, so the text split over two lines joins with one. This
    // confirms the reference was really written before it is used.
    ASSERT_TRUE(reference.contains(QStringLiteral("第一行\n第二行")));

    host->Navigate(QStringLiteral("about:blank"));
    for (const QString& line : lines)
        host->WriteLine(line);
    // The whole serialised document is compared, so WriteLine must add exactly what writeln adds,
    // with no extra wrapping.
    EXPECT_EQ(host->RunScript(QStringLiteral("document.documentElement.outerHTML")).toString(),
              reference);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.title")).toString(),
              QStringLiteral("外观预览"));
    // The written script ran while the document was built and saw the cell written before it.
    EXPECT_EQ(host->RunScript(QStringLiteral("written")).toString(), QStringLiteral("格"));
    EXPECT_TRUE(host->HasElement(QStringLiteral("first")));
    // All lines in one call give the same document.
    host->Navigate(QStringLiteral("about:blank"));
    host->WriteLines(lines);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.documentElement.outerHTML")).toString(),
              reference);

    // A loaded page is replaced by the first written line, and the browser
    // navigates normally afterwards.
    host->Navigate(write(QStringLiteral("old.html"), HtmlPage({}, QStringLiteral("旧页"))));
    // The first written line replaces the loaded page instead of adding to it.
    host->WriteLine(QStringLiteral("<p id=\"new\">新页</p>"));
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.innerText")).toString(),
              QStringLiteral("新页"));
    host->Navigate(QStringLiteral("about:blank"));
    // After a navigation, nothing from the written document remains.
    EXPECT_FALSE(host->HasElement(QStringLiteral("new")));
}

TEST_F(BrowserHost, ReplaceGivesAWorkingBrowserInTheSamePlace) {
    const QString page = write(QStringLiteral("r.html"), HtmlPage({}, QStringLiteral("换")));
    host->Navigate(page);
    // QPointer turns null when the old view is destroyed, so the test can watch for its end
    // without holding a dangling pointer.
    QPointer<QWebEngineView> old = host->View();
    host->Replace();
    ASSERT_NE(host->View(), nullptr);
    EXPECT_NE(host->View(), old.data());
    EXPECT_EQ(host->View()->parentWidget(), &place);
    EXPECT_EQ(host->Location(), QStringLiteral("about:blank"));
    EXPECT_EQ(host->RunScript(QStringLiteral("20 + 22")).toInt(), 42);
    host->Navigate(page);
    EXPECT_EQ(host->RunScript(QStringLiteral("document.body.innerText")).toString(),
              QStringLiteral("换"));
    // The old view may be destroyed only after control returns to the event loop, so the test
    // waits for that instead of checking at once.
    EXPECT_TRUE(WaitUntil([&] { return old.isNull(); })); // the old browser is gone
}

// Local storage, cache and cookies of the pages stay in memory, so the browser
// writes nothing into the user's home folder; a stored profile would.
TEST_F(BrowserHost, TheBrowserKeepsItsStorageOffTheRecord) {
    // Checks the first view and the one made by a Replace. Each pass replaces the view after
    // checking it.
    for (int replaced = 0; replaced < 2; ++replaced) {
        ASSERT_NE(host->View(), nullptr);
        EXPECT_TRUE(host->View()->page()->profile()->isOffTheRecord());
        host->Replace();
    }
}

// A fill-in field of a paper sits in a form of its own; Enter in it must not
// submit the form, which would load the paper anew and lose every answer.
TEST_F(BrowserHost, EnterInAFormFieldKeepsThePageAndWhatWasTyped) {
    // The keyup listener sets enterSeen once Enter has reached the page, so the test knows the key
    // was handled before it judges whether a load followed.
    const QString page = write(
        QStringLiteral("css/试卷.html"),
        HtmlPage(QStringLiteral("<script>document.addEventListener('keyup', function (e) {"
                                " if (e.key === 'Enter') window.enterSeen = true; });</script>"),
                 QStringLiteral("<FORM><INPUT TYPE=\"TEXT\" VALUE=\"\" id=\"5/2\" name=\"5_5\" />"
                                "</FORM>")));
    place.resize(400, 300);
    place.show();
    // Key events reach the view only once its window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&place));
    host->Navigate(page);
    // Counting starts after the page's own load, so only a load caused by Enter can raise the
    // count.
    int loads = 0;
    QObject::connect(host, &TBrowserHost::loaded, [&loads] { ++loads; });
    const QString value = QStringLiteral("document.getElementById('5/2').value");
    host->View()->setFocus();
    host->RunScript(QStringLiteral("document.getElementById('5/2').focus()"));
    // Keys go to the view's focus proxy, the widget that takes input for the web view, after focus
    // was set on both the view and the field.
    QTest::keyClicks(host->View()->focusProxy(), QStringLiteral("42"));
    // Typed keys reach the page later, so the test waits until the field holds what was typed.
    ASSERT_TRUE(
        WaitUntil([&] { return host->RunScript(value).toString() == QStringLiteral("42"); }, 5000));
    QTest::keyClick(host->View()->focusProxy(), Qt::Key_Return);
    // Waits until either a load has started or Enter has been seen by the page, whichever comes
    // first.
    ASSERT_TRUE(WaitUntil(
        [&] { return loads > 0 || host->RunScript(QStringLiteral("!!window.enterSeen")).toBool(); },
        5000));
    // A submission, had it been let through, shows as a load by now.
    QTest::qWait(500);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(host->Location(), QDir::toNativeSeparators(page));
    // Location and the typed value are both unchanged, so the form was neither submitted nor
    // reloaded.
    EXPECT_EQ(host->RunScript(value).toString(), QStringLiteral("42"));
}

// Each form's controls are collected early while the page is parsed; the
// forms and their controls stay as the page has them.
TEST_F(BrowserHost, FormsKeepTheirControlsWhenCollectedEarly) {
    QString body;
    // Four hundred small forms, each around one text input with id i/0, inside table cells and
    // followed by more content, so the page is parsed in several stages.
    for (int i = 0; i < 400; ++i)
        body +=
            QStringLiteral("<table><tr><td><FORM><INPUT TYPE=\"TEXT\" id=\"%1/0\" name=\"%1_%1\" />"
                           "</FORM> <br /></td></tr></table><p>第%1题</p>\n")
                .arg(i);
    host->Navigate(write(QStringLiteral("css/表单.html"), HtmlPage(QString(), body)));
    // Each form must hold exactly one control, the input with its own number. That input's form
    // must point back to the same form, not to a neighbour or a merged form.
    const QVariantList forms =
        host->RunScript(QStringLiteral("Array.from(document.forms).map(function (f, i) {"
                                       "  return f.elements.length === 1 &&"
                                       "         f.elements[0].id === i + '/0' &&"
                                       "         f.elements[0].form === f;"
                                       "})"))
            .toList();
    // The number of forms must match the page, so no form was dropped or merged.
    ASSERT_EQ(forms.size(), 400);
    for (qsizetype i = 0; i < forms.size(); ++i)
        EXPECT_TRUE(forms[i].toBool()) << i;
}
