#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Texts as literals of page script. A big page's calls carry megabytes of
// text (a report's lines, a paper's answer key), so the text is copied in runs
// between the characters that need an escape, not through a JSON document.

// The text as a double-quoted string literal.
QString ScriptString(QStringView text);
// The texts as an array literal of such strings.
QString ScriptArray(const QStringList& texts);
// Appends the literal of `text` to `script`.
void AppendScriptString(QString& script, QStringView text);
