#pragma once

#include <QByteArray>

// Qt's own dialogs (the file pickers) write dates in the system locale, which
// the default locale does not change; on Unix the system locale comes from the
// environment. Called before the application object exists, PreferChineseDates
// makes those dates Chinese on any machine.

// The locale variables that decide how dates are written.
struct DateLocaleEnvironment {
    QByteArray all;  // LC_ALL
    QByteArray lang; // LANG
    QByteArray time; // LC_TIME
    bool operator==(const DateLocaleEnvironment&) const = default;
};

// The variables with Chinese dates: LC_TIME becomes zh_CN.UTF-8; an LC_ALL that
// would override it moves to LANG, where it still rules every other category.
DateLocaleEnvironment WithChineseDates(const DateLocaleEnvironment& environment);

// Applies WithChineseDates to this process's environment.
void PreferChineseDates();
