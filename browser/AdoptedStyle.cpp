/*
 * Builds the statement that adopts a style sheet, running the packaged adopt-style script with the
 * given css.
 */
#include "AdoptedStyle.h"

#include "ScriptFile.h"
#include "ScriptLiteral.h"

QString AdoptStyleStatement(const QString& css) {
    // The css goes in as a script string literal, bound to the one parameter named css.
    return ScriptCall(QStringLiteral("css"),
                      ScriptFile(QStringLiteral(":/browser/scripts/adopt-style.js")),
                      ScriptString(css));
}
