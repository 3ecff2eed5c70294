// A paper of many questions in the real browser: grading reads and colours
// every question, "显示全部答案" and the text size reach every question, and the questions far
// below the visible part (laid out only when scrolled to) are still found,
// printed and marked as favourites.

#include "BankFixture.h"
#include "BrowserHost.h"
#include "Global.h"
#include "Grading.h"
#include "GradingState.h"
#include "ScriptedUi.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr int Questions = 600;

// Question i (numbered from 1): every second a 多选题 with the key AC, the
// others 单选题 of four options keyed B or D. The type changes at every
// question, so the page has a section (type note) for each one: more than the
// browser would nest.
bool multiple(int i) {
    return i % 2 == 0;
}

QString key(int i) {
    return multiple(i) ? QStringLiteral("AC") : QString(QChar(u'A' + i % 4));
}

QMap<QString, QString> bigBank() {
    QMap<QString, QString> files = SmallBankFiles();
    QString bank = QStringLiteral("@类别 11 10 1 第1章 基础\n@所属 11\n");
    for (int i = 1; i <= Questions; ++i)
        bank += QStringLiteral("@题 %1\n第%2题的题目文字<code>int</code>（　）。\n@A 甲\n@B 乙\n"
                               "@C 丙\n@D 丁\n"
                               "@答案 %3\n@解释 第%2题的解释。\n")
                    .arg(multiple(i) ? QStringLiteral("多选题") : QStringLiteral("单选题"))
                    .arg(i)
                    .arg(key(i));
    files[QStringLiteral("题库/10-科目一.txt")] = bank;
    return files;
}

// How question i is answered: right, wrong or not at all, in turn.
enum class Given { Right, Wrong, Nothing };
Given given(int i) {
    return Given(i % 3);
}

class BigPaper : public BankTest {
protected:
    void SetUp() override {
        useBank(bigBank());
        UIFontColor = QStringLiteral("#000000");
        place_.resize(800, 600);
        place_.show();
        host->InstallExternal(folder->Path() + QStringLiteral("css"), [this](const QString& text) {
            marked << text;
            return QStringLiteral("ok");
        });
        std::vector<int> paper(Questions);
        std::iota(paper.begin(), paper.end(), 1);
        showPaper(*host, paper, QStringLiteral("大试卷"));
    }

    QString pageFile() const { return folder->File(QStringLiteral("css/Question.html")); }

    // Runs a page statement and returns its value as text.
    QString page(const QString& script) { return host->RunScript(script).toString(); }

    GradingStateGuard grading_;
    ScriptedUi ui;
    QWidget place_;
    TBrowserHost* host = new TBrowserHost(&place_); // freed with its place
    QStringList marked;
};

// The texts of a find-in-page, counted by the browser.
int findMatches(QWebEnginePage& page, const QString& text) {
    QEventLoop loop;
    int matches = -1;
    page.findText(text, {}, [&](const QWebEngineFindTextResult& result) {
        matches = result.numberOfMatches();
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    page.findText(QString());
    return matches;
}

// The number of pages of a PDF that the browser printed.
int pdfPages(QWebEnginePage& page) {
    QEventLoop loop;
    QByteArray pdf;
    page.printToPdf([&](const QByteArray& bytes) {
        pdf = bytes;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return int(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

} // namespace

TEST_F(BigPaper, GradingReadsAndColoursEveryQuestion) {
    QStringList ticks, expectedRed;
    for (int i = 1; i <= Questions; ++i) {
        const QString wrong =
            key(i) == QStringLiteral("D") ? QStringLiteral("A") : QStringLiteral("D");
        const QString letters = given(i) == Given::Right   ? key(i)
                                : given(i) == Given::Wrong ? wrong
                                                           : QString();
        for (const QChar letter : letters)
            ticks << QStringLiteral("'%1/%2'").arg(i).arg(letter.unicode() - u'A');
        if (given(i) != Given::Right)
            expectedRed << QStringLiteral("T%1_%1").arg(i);
    }
    page(QStringLiteral(
             "[%1].forEach(function (id) { document.getElementById(id).checked = true; })")
             .arg(ticks.join(QLatin1Char(','))));
    ASSERT_TRUE(GradeShownPaper(*host));

    ASSERT_EQ(CurrentPaper().ShiTiList.size(), size_t(Questions));
    for (const auto& entry : CurrentPaper().ShiTiList)
        EXPECT_EQ(entry->IsRight, given(entry->XiaoTiHao) == Given::Right) << entry->XiaoTiHao;
    EXPECT_EQ(page(QStringLiteral("Array.from(document.querySelectorAll('span[id^=T]'))"
                                  ".filter(function (e) { return e.style.color === 'red'; })"
                                  ".map(function (e) { return e.id; }).join()")),
              expectedRed.join(QLatin1Char(',')));
    int graded = 0, right = 0;
    for (const auto& tally : CurrentPaper().TestList) {
        graded += tally->NumOfShiTi;
        right += tally->Right;
    }
    EXPECT_EQ(graded, Questions);
    EXPECT_EQ(right, Questions - expectedRed.size());
}

TEST_F(BigPaper, ShowAllAnswersReachesEveryQuestion) {
    // Every answer span shown or hidden, every label with the matching text.
    const QString state =
        QStringLiteral("(function () {\n"
                       "  var shown = 0, hidden = 0, show = 0, hide = 0;\n"
                       "  for (var n = 1; n <= %1; n++) {\n"
                       "    var d = document.getElementById('Answer' + n).style.display;\n"
                       "    if (d === '') shown++; else if (d === 'none') hidden++;\n"
                       "    var t = document.getElementById('ShowButton' + n).textContent;\n"
                       "    if (t === '显示答案') show++; else if (t === '隐藏答案') hide++;\n"
                       "  }\n"
                       "  return [shown, hidden, show, hide].join();\n"
                       "})()")
            .arg(Questions);
    const QString allShown = QStringLiteral("%1,0,0,%1").arg(Questions);
    const QString allHidden = QStringLiteral("0,%1,%1,0").arg(Questions);
    EXPECT_EQ(page(state), allHidden);
    // One answer shown by hand stays shown; the others follow.
    page(QStringLiteral("document.getElementById('ShowButton%1').click()").arg(Questions));
    EXPECT_EQ(
        page(QStringLiteral("document.getElementById('ShowButton%1').innerText").arg(Questions)),
        QStringLiteral("隐藏答案"));
    page(QStringLiteral("showAllAnswer(1)"));
    EXPECT_EQ(page(state), allShown);
    page(QStringLiteral("showAllAnswer(1)")); // again: nothing flips back
    EXPECT_EQ(page(state), allShown);
    page(QStringLiteral("showAllAnswer(0)"));
    EXPECT_EQ(page(state), allHidden);
    page(QStringLiteral("showAllAnswer(1); answerAgain()"));
    EXPECT_EQ(page(state), allHidden);
}

// The page's text size steps give every element the size they would give it
// set on the element itself, program text (which has a smaller size of its
// own) and the toolbars included, and they stop at the ends of the scale.
TEST_F(BigPaper, TheTextSizeReachesEveryElement) {
    const QString sizes = QStringLiteral(
        "(function () {\n"
        "  var all = document.getElementsByTagName('*'), out = [];\n"
        "  for (var i = 0; i < all.length; i += 7) out.push(getComputedStyle(all[i]).fontSize);\n"
        "  var code = document.getElementsByTagName('code');\n"
        "  out.push(getComputedStyle(code[0]).fontSize);\n"
        "  out.push(getComputedStyle(code[code.length - 1]).fontSize);\n"
        "  return out.join();\n"
        "})()");
    const QString onEveryElement = QStringLiteral(
        "(function () { var all = document.getElementsByTagName('*');"
        " for (var i = 0; i < all.length; i++) all[i].style.fontSize = szs[ii]; })()");
    const QString before = page(sizes);
    for (const char* step : {"changeFont(1)",
                             "changeFont(1); changeFont(1); changeFont(1); "
                             "changeFont(1)",
                             "changeFont(0)"}) {
        SCOPED_TRACE(step);
        page(QString::fromLatin1(step));
        const QString stepped = page(sizes);
        EXPECT_NE(stepped, before);
        page(onEveryElement);
        EXPECT_EQ(page(sizes), stepped);
    }
    EXPECT_EQ(page(QStringLiteral("document.body.style.fontSize + ' ' + ii")),
              QStringLiteral("x-large 5"));
}

TEST_F(BigPaper, TheLastQuestionIsFoundPrintedAndMarked) {
    // On screen the sections are laid out only when they come into view.
    EXPECT_EQ(page(QStringLiteral("getComputedStyle(document.getElementById('T%1_%1')"
                                  ".closest('div.MiddleFont')).contentVisibility")
                       .arg(Questions)),
              QStringLiteral("auto"));
    const QString last = QStringLiteral("第%1题的题目文字").arg(Questions);
    EXPECT_EQ(findMatches(*host->View()->page(), last), 1);
    // The last question is as deep in the document as the first: the page's
    // sections follow one another instead of nesting, so the browser never
    // reaches its depth limit, past which it moves elements out of their parents.
    const QString depth = QStringLiteral("(function (e) { var d = 0;"
                                         " for (; e; e = e.parentNode) d++; return d; })"
                                         "(document.getElementById('T%1_%1'))");
    EXPECT_EQ(page(depth.arg(Questions)), page(depth.arg(1)));

    // The favourite link of the last question, far below the visible part.
    page(QStringLiteral("document.getElementById('%1').click()").arg(Questions - 1));
    EXPECT_EQ(marked, QStringList{QString::number(Questions)});

    // Printing lays out every question: the same pages as a browser without
    // the host's style.
    QWebEnginePage bare;
    QEventLoop loop;
    QObject::connect(&bare, &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    bare.load(QUrl::fromLocalFile(pageFile()));
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const int pages = pdfPages(bare);
    EXPECT_GT(pages, Questions / 10);
    EXPECT_EQ(pdfPages(*host->View()->page()), pages);
}
