#include "ElementLookup.h"

QString ElementLookupFunctions() {
    return QStringLiteral(
        "function indexNames(elements, wanted) {\n"
        "    var named = new Map();\n"
        "    for (var i = 0; i < elements.length; i++) {\n"
        "        var name = elements[i].getAttribute('name');\n"
        "        if (name !== null && !named.has(name) && wanted(name))\n"
        "            named.set(name, elements[i]);\n"
        "    }\n"
        "    return named;\n"
        "}\n"
        "function findElement(named, key) {\n"
        "    var byId = document.getElementById(key);\n"
        "    var byName = named.get(key) || null;\n"
        "    if (!byId || !byName || byId === byName)\n"
        "        return byId || byName;\n"
        "    return (byName.compareDocumentPosition(byId) & Node.DOCUMENT_POSITION_PRECEDING)\n"
        "        ? byId : byName;\n"
        "}\n");
}
