#pragma once

#include <QString>

// The message for a statement that the shown page could not run, in Chinese:
// the user reads it in the general error report, so the engine's own English
// text stays out of it. `kind` and `message` are the thrown error's name and
// message ("ReferenceError", "changeFont is not defined").
QString ScriptFailure(const QString& statement, const QString& kind, const QString& message);
