#include "ReviewCells.h"

#include "DbQuery.h"
#include "DurationText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextDocumentFragment>

QString ReviewTime(const QString& stored) {
    const QDateTime time =
        QDateTime::fromString(stored.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("yyyy-M-d H:mm:ss")) : stored;
}

QString ReviewAmount(double value) {
    return QString::number(value, 'f', 2);
}

QString ReviewRate(double share) {
    return ReviewAmount(share * 100) + QChar(u'％');
}

namespace {

// Text that Qt's HTML reader gives back as it is: no markup, no entity, no
// white space but single ordinary blanks between other characters.
bool isAlreadyPlain(const QString& html) {
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'\u3000') // stands in for itself through the reader
            continue;
        if (c == QLatin1Char(' ')) {
            if (i == 0 || i + 1 == html.size() || html[i + 1] == QLatin1Char(' '))
                return false;
            continue;
        }
        if (c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('&') || c.isSpace() || c.category() == QChar::Other_Format ||
            c.unicode() == 0x7F || c.unicode() == 0xFFFC || c.unicode() == 0xE000 ||
            c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

QString ReviewPlainText(const QString& html) {
    if (isAlreadyPlain(html))
        return html;
    // Qt's HTML reader would fold the full-width blank, as between the brackets
    // of a choice question, into an ordinary one: it passes through in disguise.
    constexpr QChar fullWidthBlank = u'\u3000';
    constexpr QChar standIn = u'\uE000';
    QString text = QString(html).replace(fullWidthBlank, standIn);
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The grid shows one line per question: a line break and the blanks around
    // it become one blank.
    static const QRegularExpression lineBreaks(
        QStringLiteral("[ \\t]*[\\r\\n\\x{2028}\\x{2029}]+[ \\t]*"));
    static const QRegularExpression ends(QStringLiteral("^ +| +$"));
    return text.replace(lineBreaks, QStringLiteral(" "))
        .remove(ends)
        .replace(standIn, fullWidthBlank);
}

QString ReviewTimeTaken(const QString& seconds) {
    bool ok = false;
    const int value = seconds.trimmed().toInt(&ok);
    return ok ? DurationText(value) : QString();
}

QStringList ReviewTestCells(const TDbQuery& test) {
    return {ReviewTime(test.FieldAsString(QStringLiteral("测试时间"))),
            test.FieldAsString(QStringLiteral("试题数")),
            test.FieldAsString(QStringLiteral("答对")),
            ReviewAmount(test.FieldAsFloat(QStringLiteral("总分"))),
            ReviewAmount(test.FieldAsFloat(QStringLiteral("得分"))),
            ReviewRate(test.FieldAsFloat(QStringLiteral("正确率"))),
            ReviewTimeTaken(test.FieldAsString(QStringLiteral("用时")))};
}

QStringList ReviewQuestionCells(int position, const TDbQuery& question) {
    return {QString::number(position),
            ReviewPlainText(question.FieldAsString(QStringLiteral("题目内容"))),
            question.FieldAsString(QStringLiteral("题目类型"))};
}
