/*
 * Turns a cell into page markup: the text is trimmed and every CR LF or lone CR becomes LF, then
 * it is kept as it is when it is, or looks like, markup, and HTML-escaped otherwise.
 */
#include "CellText.h"

#include <QRegularExpression>

bool LooksLikeMarkup(const QString& text) {
    static const QRegularExpression markup(
        QStringLiteral("&(#\\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);|</?(br|p|div|span|sup|sub|b|i|u|em|"
                       "strong|pre|code|table|tr|td|th|ul|ol|li|img|font|hr)(\\s[^<>]*)?/?>"),
        QRegularExpression::CaseInsensitiveOption);
    // The regular expression runs only when a '<' or '&' is present, because neither a tag nor a
    // reference can match without one.
    return text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&'))
               ? markup.match(text).hasMatch()
               : false;
}

QString CellAsPageText(const QString& cell, CellMarkup markup) {
    QString text = cell.trimmed();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (markup == CellMarkup::Html || (markup == CellMarkup::Detect && LooksLikeMarkup(text)))
        return text;
    // toHtmlEscaped also turns '"' into &quot;, and this puts the plain quote back.
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}
