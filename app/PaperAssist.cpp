/*
 * Returns the paper-assist page script, read from the program's resources.
 */
#include "PaperAssist.h"

#include "ScriptFile.h"

QString PaperAssistScript() {
    return ScriptFile(QStringLiteral(":/app/scripts/paper-assist.js"));
}
