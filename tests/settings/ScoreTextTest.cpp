// Score texts: what counts as a number, the "0.0" form and one step of the arrows.

#include "ScoreText.h"
#include "SettingsTest.h"

#include <gtest/gtest.h>

// These cases define Parse. Decimals are read with surrounding spaces, a sign, an exponent or a
// leading point. Empty or blank text, commas, a second point, inf, nan and out-of-range values all
// give nothing. Per the cases, 10000 and -10000 are accepted while 10000.5, 1e39 and -1e39 are
// not.
TEST(ScoreText, ParsesDecimalNumbersOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {{"1.0", 1.0},
                                                                   {"250", 250.0},
                                                                   {" 2.5 ", 2.5},
                                                                   {"-3", -3.0},
                                                                   {"0", 0.0},
                                                                   {"1e2", 100.0},
                                                                   {".5", 0.5},
                                                                   {"", std::nullopt},
                                                                   {"  ", std::nullopt},
                                                                   {"abc", std::nullopt},
                                                                   {"2,5", std::nullopt},
                                                                   {"1,000", std::nullopt},
                                                                   {"1.2.3", std::nullopt},
                                                                   {"inf", std::nullopt},
                                                                   {"nan", std::nullopt},
                                                                   {"1e999", std::nullopt},
                                                                   {"10000", 10000.0},
                                                                   {"-10000", -10000.0},
                                                                   {"10000.5", std::nullopt},
                                                                   {"1e39", std::nullopt},
                                                                   {"-1e39", std::nullopt}};
    // Each failure streams the input text, so the report names the case that broke.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ScoreText::Parse(QString::fromUtf8(text)), number) << text;
}

// Format rounds to one decimal: 2.26 gives "2.3", and negative zero prints as "0.0" with no sign.
TEST(ScoreText, FormatsWithOneDecimal) {
    const std::pair<double, const char*> cases[] = {{1, "1.0"},    {100, "100.0"}, {0, "0.0"},
                                                    {-0.0, "0.0"}, {2.26, "2.3"},  {249, "249.0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ScoreText::Format(number), QString::fromUtf8(text)) << number;
}

// Show keeps as many decimals as the value needs, but at least one: 0.125 stays "0.125", while 250
// becomes "250.0".
TEST(ScoreText, ShowsAStoredScoreWithEveryDigitItNeeds) {
    const std::pair<double, const char*> cases[] = {
        {1, "1.0"}, {2.5, "2.5"}, {250, "250.0"}, {2.25, "2.25"}, {0.125, "0.125"}, {-3, "-3.0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ScoreText::Show(number), QString::fromUtf8(text)) << number;
}

// Step moves by the given step. It gives nothing when the result would pass 100 going up or 0
// going down: "99.5" plus one would be 100.5, and "0.5" minus one would be -0.5. A value already
// outside the range may still step toward it, as "250" down to "249.0" shows. Unreadable text such
// as "x" gives nothing.
TEST(ScoreText, StepsUpToHundredAndDownToZero) {
    const std::tuple<const char*, int, std::optional<QString>> cases[] = {
        {"99", 1, QStringLiteral("100.0")},
        {"99.5", 1, std::nullopt},
        {"100", 1, std::nullopt},
        {"1", -1, QStringLiteral("0.0")},
        {"0.5", -1, std::nullopt},
        {"x", 1, std::nullopt},
        {"250", -1, QStringLiteral("249.0")},
        {"250", 1, std::nullopt},
        {"-3", 1, QStringLiteral("-2.0")},
        {"-3", -1, std::nullopt}};
    // Both text and step go into the message, since the same text appears with both directions.
    for (const auto& [text, step, next] : cases)
        EXPECT_EQ(ScoreText::Step(QString::fromUtf8(text), step), next) << text << step;
}
