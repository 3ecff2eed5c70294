/*
 * Assembles a named QWebEngineScript from source, injection point and world; subframes are
 * excluded, so only each page's main frame runs it.
 */
#include "PageScript.h"

#include <QString>

QWebEngineScript PageScript(const QString& name, const QString& source,
                            QWebEngineScript::InjectionPoint when, quint32 world) {
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(when);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}
