#include "FillInKey.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace FillInKey {

namespace {

bool isWordChar(QChar c) {
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

bool matchesBlank(const QString& blank, const QString& typed) {
    return blank.split(QLatin1Char('\n')).contains(typed);
}

// The forms of one blank of a key: a note in full-width brackets at its end
// ("支撑软件（又称工具软件）") may be left out.
QString blankForms(const QString& part) {
    static const QRegularExpression note(QStringLiteral("^(.+)（[^（）]*）\\s*$"));
    const QString blank = Normalized(part);
    const QRegularExpressionMatch m = note.match(part);
    return m.hasMatch() ? blank + QLatin1Char('\n') + Normalized(m.captured(1)) : blank;
}

// Whether the HTML parser would show the text as it is: no markup, character
// reference or white space (which it collapses), no control or special
// character it might drop.
bool showsAsWritten(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == 0x7F || u == 0xFEFF ||
            (u >= 0xFDD0 && u <= 0xFDEF) || c.isSpace() || c.isSurrogate())
            return false;
    }
    return true;
}

// The visible text of bank markup. A page of 10,000 questions asks for it of
// every fill-in key, and most keys are plain words, which spare the parser.
QString visibleText(const QString& keyHtml) {
    return showsAsWritten(keyHtml) ? keyHtml
                                   : QTextDocumentFragment::fromHtml(keyHtml).toPlainText();
}

bool matchesParts(const QStringList& blanks, const QStringList& parts) {
    if (parts.size() != blanks.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!matchesBlank(blanks[i], Normalized(parts[i])))
            return false;
    return true;
}

} // namespace

QString Normalized(const QString& text) {
    const QString wide = text.normalized(QString::NormalizationForm_KC);
    QString out;
    bool pendingBlank = false;
    for (const QChar c : wide) {
        if (c.isSpace()) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank && isWordChar(out.back()) && isWordChar(c))
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

std::optional<QStringList> Blanks(const QString& keyHtml) {
    // The key is bank markup: its visible text is what the candidate types.
    const QString plain = visibleText(keyHtml);
    if (plain.contains(QLatin1Char('\n')))
        return std::nullopt;
    QStringList blanks;
    for (const QString& part : plain.split(QChar(u'；'))) {
        const QString blank = Normalized(part);
        if (blank.isEmpty() || blank.size() > MaxBlankLength)
            return std::nullopt;
        blanks << blankForms(part);
    }
    return blanks;
}

bool Matches(const QStringList& blanks, const QString& typed) {
    const QString text = Normalized(typed);
    if (blanks.size() == 1)
        return matchesBlank(blanks.front(), text);
    // NFKC has turned "；" into ";" and "，" into ",".
    static const QRegularExpression separators[] = {
        QRegularExpression(QStringLiteral("\\s*;\\s*")),
        QRegularExpression(QStringLiteral("\\s*[,、]\\s*")),
        QRegularExpression(QStringLiteral("\\s+")),
    };
    for (const QRegularExpression& separator : separators)
        if (matchesParts(blanks, text.split(separator)))
            return true;
    return false;
}

} // namespace FillInKey
