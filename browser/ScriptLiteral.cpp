/*
 * Builds script string and array literals from text: AppendScriptString scans the text once,
 * appends each run of plain characters in a single step and writes an escape for each character
 * that needs one; ScriptString and ScriptArray reserve room and wrap that.
 */
#include "ScriptLiteral.h"

namespace {

// Quotes, backslashes, control characters and the two line separators that
// older script engines end a line at.
bool needsEscape(char16_t c) {
    return c < 0x20 || c == u'"' || c == u'\\' || c == 0x2028 || c == 0x2029;
}

void appendEscape(QString& script, char16_t c) {
    switch (c) {
    case u'"':
        script += QLatin1StringView("\\\"");
        return;
    case u'\\':
        script += QLatin1StringView("\\\\");
        return;
    case u'\n':
        script += QLatin1StringView("\\n");
        return;
    case u'\r':
        script += QLatin1StringView("\\r");
        return;
    case u'\t':
        script += QLatin1StringView("\\t");
        return;
    default:
        script += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
}

} // namespace

void AppendScriptString(QString& script, QStringView text) {
    script += u'"';
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!needsEscape(c))
            continue;
        // Copies the plain run before i; in a"b the quote at 1 copies "a", appends \" and the next
        // run starts at 2.
        script += text.mid(run, i - run);
        appendEscape(script, c);
        run = i + 1;
    }
    // The tail after the last escape, which for text needing no escape is all of it.
    script += text.mid(run);
    script += u'"';
}

QString ScriptString(QStringView text) {
    QString script;
    // Room for the two quotes and about one escape per 16 characters; more escapes only make the
    // string grow.
    script.reserve(text.size() + text.size() / 16 + 2);
    AppendScriptString(script, text);
    return script;
}

QString ScriptArray(const QStringList& texts) {
    // The two brackets, then per text its length, two quotes and a comma.
    qsizetype size = 2;
    for (const QString& text : texts)
        size += text.size() + 3;
    QString script;
    script.reserve(size + size / 16);
    script += u'[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            script += u',';
        AppendScriptString(script, texts[i]);
    }
    script += u']';
    return script;
}
