/*
 * Loads the element-lookup page script from the program's Qt resources as text.
 */
#include "ElementLookup.h"

#include "ScriptFile.h"

QString ElementLookupFunctions() {
    return ScriptFile(QStringLiteral(":/browser/scripts/element-lookup.js"));
}
