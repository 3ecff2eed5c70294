// The environment that gives Qt's own dialogs Chinese dates.

#include "ChineseDates.h"

#include <gtest/gtest.h>

TEST(ChineseDates, TimeBecomesChineseAndTheRestStays) {
    const struct {
        const char* name;
        DateLocaleEnvironment given, expected;
    } cases[] = {
        {"nothing set", {"", "", ""}, {"", "", "zh_CN.UTF-8"}},
        {"an English system",
         {"", "en_US.UTF-8", "en_GB.UTF-8"},
         {"", "en_US.UTF-8", "zh_CN.UTF-8"}},
        // LC_ALL would override LC_TIME: it moves to LANG and still rules the rest.
        {"LC_ALL set", {"de_DE.UTF-8", "en_US.UTF-8", ""}, {"", "de_DE.UTF-8", "zh_CN.UTF-8"}},
        {"already Chinese", {"", "zh_CN.UTF-8", ""}, {"", "zh_CN.UTF-8", "zh_CN.UTF-8"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithChineseDates(c.given), c.expected) << c.name;
}
