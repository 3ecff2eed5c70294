/*
 * Builds the script calls that read the shown paper's ticks and text fields and that colour the
 * wrong titles, and checks what the page sends back. StartReading passes the answer key to
 * read-paper.js as a flat plan literal, with the element lookup functions placed before it.
 * FinishReading waits for the result, checks that it is a list of four items and turns its digit
 * strings into flag lists. ReadPaper chains the two. StartMarking and FinishMarking do the same
 * for mark-read.js, which follows a reading on the same page.
 */
#include "PaperReading.h"

#include "BrowserError.h"
#include "BrowserHost.h"
#include "ElementLookup.h"
#include "Global.h"
#include "ScriptFile.h"
#include "ScriptLiteral.h"

namespace {

// [number, options, key, ...] as one flat array literal: ten thousand
// questions make a short text, where their option ids would make a long one.
QString planLiteral(const std::vector<std::unique_ptr<TShiTi>>& key) {
    QString plan;
    // About 16 characters per question plus the two brackets, as an estimate; the string still
    // grows past it when a key is long.
    plan.reserve(qsizetype(key.size()) * 16 + 2);
    plan += u'[';
    for (const auto& entry : key) {
        // Anything past the opening bracket means an entry was written, so commas go only between
        // entries and never first.
        if (plan.size() > 1)
            plan += u',';
        plan += QString::number(entry->XiaoTiHao);
        plan += u',';
        plan += QString::number(entry->NumOfSel);
        plan += u',';
        // For example, question 3 with 4 options and key "ab" adds 3, 4 and then "AB" written as a
        // script string.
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
    // OptionId(12, 3) gives "12/3".
    return QStringLiteral("%1/%2").arg(number).arg(option);
}

QString TitleId(int number) {
    // Both placeholders are %1, so both take the number: TitleId(7) gives "T7_7".
    return QStringLiteral("T%1_%1").arg(number);
}

QString UpperLetters(QString key) {
    // Only ASCII a to z are shifted, by the fixed distance to A, so "aB1c" becomes "AB1C" and
    // other letters stay as they are.
    for (QChar& c : key)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return key;
}

TPendingScript StartReading(TBrowserHost& browser,
                            const std::vector<std::unique_ptr<TShiTi>>& key) {
    return browser.Start(ScriptCall(QStringLiteral("plan"),
                                    ElementLookupFunctions() +
                                        ScriptFile(QStringLiteral(":/exam/scripts/read-paper.js")),
                                    planLiteral(key)));
}

TPaperReading FinishReading(TBrowserHost& browser, const TPendingScript& started,
                            const std::vector<std::unique_ptr<TShiTi>>& key) {
    // value() yields an empty QVariant past the end, so these reads cannot fail on a short list;
    // the size check below then rejects it.
    const QVariantList read = browser.Wait(started).toList();
    const QString ticks = read.value(0).toString();
    const QString titlesFound = read.value(3).toString();
    // Fewer ticks than options are allowed, since the states end at the first missing option; a
    // key of questions with 4 and 2 options allows at most 6. There must also be one title flag
    // per text field.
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
    // The places become an array literal: {2, 5} gives "[2,5]", and no places give "[]".
    QString places = QStringLiteral("[");
    for (const qsizetype place : wrongTexts) {
        if (places.size() > 1)
            places += u',';
        places += QString::number(place);
    }
    places += u']';
    return browser.Start(ScriptCall(QStringLiteral("wrongTexts"),
                                    ScriptFile(QStringLiteral(":/exam/scripts/mark-read.js")),
                                    places));
}

void FinishMarking(TBrowserHost& browser, const TPendingScript& marking) {
    bool isNumber = false;
    const qsizetype marked = browser.Wait(marking).toLongLong(&isNumber);
    // The script's result must be a non-negative number; anything else means the marking did not
    // report back.
    if (!isNumber || marked < 0)
        throw BrowserError(QStringLiteral("无法设置网页中元素的颜色。"));
}
