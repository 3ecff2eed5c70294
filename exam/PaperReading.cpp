#include "PaperReading.h"

#include "BrowserError.h"
#include "BrowserHost.h"
#include "Global.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// keys: every option id, then the title id of every question, then the title
// ids of the wrong text answers; extra: per question, the number of its
// options and its key. A question is wrong when its ticked letters differ
// from the key. Colouring stops at the first title the page lacks, everything
// at the first option it lacks; the text titles are coloured after the last
// question. The ticks come back as a text of 0 and 1, one per option.
const char* const ReadAndMark = R"js(
var plan = JSON.parse(extra), titles = 0, ticks = [], k = 0;
for (var q = 0; q < plan.length; q++)
    titles += plan[q][0];
var textTitles = titles + plan.length, missingTitle = -1;
function mark(key) {
    var title = find(key);
    if (title)
        title.style.color = 'red';
    return !!title;
}
for (var q = 0; q < plan.length; q++) {
    var given = '';
    for (var i = 0; i < plan[q][0]; i++, k++) {
        var e = find(keys[k]);
        if (!e)
            return [ticks.join(''), missingTitle];
        var ticked = e.checked === true;
        ticks.push(ticked ? '1' : '0');
        if (ticked)
            given += String.fromCharCode(65 + i);
    }
    if (given !== plan[q][1] && missingTitle < 0 && !mark(keys[titles + q]))
        missingTitle = q;
}
for (var t = textTitles; t < keys.length && missingTitle < 0; t++)
    if (!mark(keys[t]))
        missingTitle = plan.length + t - textTitles;
return [ticks.join(''), missingTitle];
)js";

} // namespace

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

TPaperReading ReadPaper(TBrowserHost& browser, const std::vector<std::unique_ptr<TShiTi>>& key,
                        const QStringList& wrongTextTitles) {
    QStringList keys, titles;
    QJsonArray plan;
    qsizetype options = 0;
    for (const auto& entry : key) {
        for (int i = 0; i < entry->NumOfSel; ++i)
            keys << OptionId(entry->XiaoTiHao, i);
        options += entry->NumOfSel;
        titles << TitleId(entry->XiaoTiHao);
        plan.append(QJsonArray{entry->NumOfSel, UpperLetters(entry->Answer)});
    }
    keys << titles << wrongTextTitles;
    const QVariantList read =
        browser
            .EvaluateOnElements(
                QString::fromUtf8(ReadAndMark), keys,
                QString::fromUtf8(QJsonDocument(plan).toJson(QJsonDocument::Compact)))
            .toList();
    const QString ticks = read.value(0).toString();
    if (read.size() != 2 || ticks.size() > options)
        throw BrowserError(QStringLiteral("无法读取网页中选项的选中状态。"));
    TPaperReading reading;
    reading.states.reserve(ticks.size());
    for (const QChar tick : ticks)
        reading.states << (tick == u'1');
    reading.missingTitleOf = read[1].toInt();
    return reading;
}
