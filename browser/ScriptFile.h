#pragma once

#include <QString>

// The program's own page scripts are .js files compiled in as Qt resources
// (qt_add_resources in each folder's CMakeLists.txt), each under the path
// ":/<folder>/scripts/<name>.js", and checked by scripts/check-scripts.

// The text of the script at that resource path, read once per run. A missing
// script raises BrowserError.
const QString& ScriptFile(const QString& path);

// A call of `body` as the body of a function of `parameters`, with
// `arguments`: all of them script texts, the arguments made with
// ScriptLiteral. A script file that returns a value is such a body.
QString ScriptCall(const QString& parameters, const QString& body, const QString& arguments);
