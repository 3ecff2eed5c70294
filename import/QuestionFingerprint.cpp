/*
 * Builds the fingerprint from the text a reader sees. visibleText strips tags, decodes numeric and
 * five named character references, and drops all white space. QuestionFingerprint then joins the
 * stem with each option, each option losing a leading "A．" to "H．", and puts U+001F between the
 * parts.
 */
#include "QuestionFingerprint.h"

#include <QRegularExpression>

namespace {

QString visibleText(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]+|\\d+);"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString text = html;
    text.remove(tags);
    QRegularExpressionMatch m;
    // Each match is replaced in place and the search resumes after the inserted character, so a
    // decoded "&" is not decoded again; a code of 0 or of 0x110000 and above becomes nothing.
    for (qsizetype at = 0; (at = text.indexOf(numeric, at, &m)) >= 0;) {
        const QString digits = m.captured(1);
        bool ok = false;
        const uint code =
            digits.startsWith(u'x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok);
        const QString character =
            ok && code > 0 && code < 0x110000
                ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1)
                : QString();
        text.replace(at, m.capturedLength(), character);
        at += character.size();
    }
    // &amp; goes last so that "&amp;lt;" ends as the text "&lt;" rather than "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.remove(space);
}

} // namespace

QString QuestionFingerprint(const QString& stem, const QStringList& options) {
    QString print = visibleText(stem);
    for (const QString& option : options) {
        QString text = visibleText(option);
        if (text.size() >= 2 && text[0] >= u'A' && text[0] <= u'H' && text[1] == u'．')
            text.remove(0, 2);
        // The separator keeps options apart: {"ab", "c"} and {"a", "bc"} give different prints.
        print += QChar(u'\x1f') + text;
    }
    return print;
}
