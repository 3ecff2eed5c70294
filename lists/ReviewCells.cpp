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

QString ReviewPlainText(const QString& html) {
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
