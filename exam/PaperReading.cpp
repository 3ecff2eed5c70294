#include "PaperReading.h"

#include "BrowserError.h"
#include "BrowserHost.h"
#include "ElementLookup.h"
#include "Global.h"
#include "ScriptLiteral.h"

namespace {

// plan: number, option count and upper-cased key of each question. One walk
// over the page finds the text fields and the elements whose names could
// equal an option id ("n/i") or a title id ("Tn_n"): a paper names every
// option input, and none of those names can match. Reading stops at the
// first option the page lacks; titles are looked for up to the first one it
// lacks. The titles found are left for the marking call in
// tikoraGradingMarks. Returns [ticks as a text of 0 and 1, the place of the
// missing title or -1, the text fields as [number, typed text, self-score]
// with the self-score 1 or 0 when ticked, -1 when not, -2 when the question
// has none, and per field 1 or 0 for its title found].
const char* const ReadAll = R"js(
var found = document.querySelectorAll(
    'textarea,input:not([type=radio i]):not([type=checkbox i]):not([type=hidden i]),' +
    '[name*="/"],[name^="T"]');
var named = indexNames(found, function (name) {
    return name.indexOf('/') >= 0 || name.charAt(0) === 'T';
});
var fields = [], textTitles = [], textTitlesFound = '', seen = {};
for (var f = 0; f < found.length; f++) {
    var field = found[f];
    if (field.tagName !== 'TEXTAREA' && !(field.tagName === 'INPUT' && field.type === 'text'))
        continue;
    var m = /^(\d+)_\1$/.exec(field.name || '');
    if (!m || seen[m[1]])
        continue;
    seen[m[1]] = 1;
    var right = document.getElementById('S' + m[1] + '/1');
    var wrong = document.getElementById('S' + m[1] + '/0');
    fields.push([Number(m[1]), field.value,
                 right ? (right.checked ? 1 : (wrong && wrong.checked ? 0 : -1)) : -2]);
    var textTitle = findElement(named, 'T' + m[1] + '_' + m[1]);
    textTitles.push(textTitle);
    textTitlesFound += textTitle ? '1' : '0';
}
var ticks = [], choiceTitles = [], missingTitle = -1;
window.tikoraGradingMarks = { choice: choiceTitles, text: textTitles };
for (var p = 0; p < plan.length; p += 3) {
    var number = plan[p], given = '';
    for (var i = 0; i < plan[p + 1]; i++) {
        var option = findElement(named, number + '/' + i);
        if (!option)
            return [ticks.join(''), missingTitle, fields, textTitlesFound];
        var ticked = option.checked === true;
        ticks.push(ticked ? '1' : '0');
        if (ticked)
            given += String.fromCharCode(65 + i);
    }
    if (given === plan[p + 2] || missingTitle >= 0)
        continue;
    var title = findElement(named, 'T' + number + '_' + number);
    if (title)
        choiceTitles.push(title);
    else
        missingTitle = p / 3;
}
return [ticks.join(''), missingTitle, fields, textTitlesFound];
)js";

// wrongTexts: places among the text fields. Returns the number of titles
// coloured, -1 when the reading's titles are gone (another page). The page is
// laid out with its new colours before the call returns: that work then runs
// in the paper's browser while the report's is busy with its own page.
const char* const MarkRead = R"js(
var marks = window.tikoraGradingMarks;
delete window.tikoraGradingMarks;
if (!marks)
    return -1;
for (var c = 0; c < marks.choice.length; c++)
    marks.choice[c].style.color = 'red';
for (var t = 0; t < wrongTexts.length; t++)
    marks.text[wrongTexts[t]].style.color = 'red';
if (document.body)
    document.body.getBoundingClientRect();
return marks.choice.length + wrongTexts.length;
)js";

// [number, options, key, ...] as one flat array literal: ten thousand
// questions make a short text, where their option ids would make a long one.
QString planLiteral(const std::vector<std::unique_ptr<TShiTi>>& key) {
    QString plan;
    plan.reserve(qsizetype(key.size()) * 16 + 2);
    plan += u'[';
    for (const auto& entry : key) {
        if (plan.size() > 1)
            plan += u',';
        plan += QString::number(entry->XiaoTiHao);
        plan += u',';
        plan += QString::number(entry->NumOfSel);
        plan += u',';
        AppendScriptString(plan, UpperLetters(entry->Answer));
    }
    plan += u']';
    return plan;
}

QList<bool> flags(const QString& digits) {
    QList<bool> states;
    states.reserve(digits.size());
    for (const QChar digit : digits)
        states << (digit == u'1');
    return states;
}

} // namespace

qsizetype OptionCount(const std::vector<std::unique_ptr<TShiTi>>& key) {
    qsizetype options = 0;
    for (const auto& entry : key)
        options += entry->NumOfSel;
    return options;
}

QString OptionId(int number, int option) {
    return QStringLiteral("%1/%2").arg(number).arg(option);
}

QString TitleId(int number) {
    return QStringLiteral("T%1_%1").arg(number);
}

QString UpperLetters(QString key) {
    for (QChar& c : key)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return key;
}

TPendingScript StartReading(TBrowserHost& browser,
                            const std::vector<std::unique_ptr<TShiTi>>& key) {
    return browser.Start(
        QStringLiteral("(function (plan) {\n%1%2\n})(%3)")
            .arg(ElementLookupFunctions(), QString::fromUtf8(ReadAll), planLiteral(key)));
}

TPaperReading FinishReading(TBrowserHost& browser, const TPendingScript& started,
                            const std::vector<std::unique_ptr<TShiTi>>& key) {
    const QVariantList read = browser.Wait(started).toList();
    const QString ticks = read.value(0).toString();
    const QString titlesFound = read.value(3).toString();
    if (read.size() != 4 || ticks.size() > OptionCount(key) ||
        titlesFound.size() != read[2].toList().size())
        throw BrowserError(QStringLiteral("无法读取网页中选项的选中状态。"));
    TPaperReading reading;
    reading.states = flags(ticks);
    reading.missingTitleOf = read[1].toInt();
    reading.textFields = read[2];
    reading.textTitleFound = flags(titlesFound);
    return reading;
}

TPaperReading ReadPaper(TBrowserHost& browser, const std::vector<std::unique_ptr<TShiTi>>& key) {
    return FinishReading(browser, StartReading(browser, key), key);
}

TPendingScript StartMarking(TBrowserHost& browser, const QList<qsizetype>& wrongTexts) {
    QString places = QStringLiteral("[");
    for (const qsizetype place : wrongTexts) {
        if (places.size() > 1)
            places += u',';
        places += QString::number(place);
    }
    places += u']';
    return browser.Start(QStringLiteral("(function (wrongTexts) {\n%1\n})(%2)")
                             .arg(QString::fromUtf8(MarkRead), places));
}

void FinishMarking(TBrowserHost& browser, const TPendingScript& marking) {
    bool isNumber = false;
    const qsizetype marked = browser.Wait(marking).toLongLong(&isNumber);
    if (!isNumber || marked < 0)
        throw BrowserError(QStringLiteral("无法设置网页中元素的颜色。"));
}
