/*
 * Builds the form-list page script from a Qt resource; it runs at document creation in the
 * application world.
 */
#include "FormListScript.h"

#include "PageScript.h"
#include "ScriptFile.h"

#include <QWebEngineScript>

QWebEngineScript FormListScript() {
    return PageScript(QStringLiteral("tikora-form-lists"),
                      ScriptFile(QStringLiteral(":/browser/scripts/form-lists.js")),
                      QWebEngineScript::DocumentCreation, QWebEngineScript::ApplicationWorld);
}
