/*
 * Works out and applies the locale variables that make dates Chinese. WithChineseDates works on
 * values only, and PreferChineseDates reads and rewrites the process environment.
 */
#include "ChineseDates.h"

#include <QtGlobal>

namespace {

constexpr char ChineseTime[] = "zh_CN.UTF-8";

void setOrUnset(const char* name, const QByteArray& value) {
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

DateLocaleEnvironment WithChineseDates(const DateLocaleEnvironment& environment) {
    DateLocaleEnvironment chinese = environment;
    // Example: LC_ALL=en_US.UTF-8 with LANG empty gives LANG=en_US.UTF-8, with LC_ALL unset.
    if (!chinese.all.isEmpty()) {
        chinese.lang = chinese.all;
        chinese.all.clear();
    }
    chinese.time = ChineseTime;
    return chinese;
}

void PreferChineseDates() {
    const DateLocaleEnvironment chinese =
        WithChineseDates({qgetenv("LC_ALL"), qgetenv("LANG"), qgetenv("LC_TIME")});
    setOrUnset("LC_ALL", chinese.all);
    setOrUnset("LANG", chinese.lang);
    setOrUnset("LC_TIME", chinese.time);
}
