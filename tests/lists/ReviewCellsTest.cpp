// The texts of the review dialog's cells: times, amounts, rates and question
// texts as the grid shows them.

#include "ReviewCells.h"
#include "ReviewTest.h"

#include <gtest/gtest.h>

namespace {

// One case of a cell-text table: a name that becomes the GoogleTest case name, the text handed to
// the formatter, and the exact text the grid must show for it.
struct TextCase {
    const char* name;
    QString input;
    QString shown;
};

// Names each instance after its case so a failure reports which row broke; GoogleTest requires
// these names to be unique and made only of letters, digits and underscores.
std::string caseName(const auto& info) {
    return info.param.name;
}

class TimeTest : public ::testing::TestWithParam<TextCase> {};

// The stored time string goes in unchanged, so these cases also cover text that is not a valid
// time.
TEST_P(TimeTest, ShowsTheStoredTime) {
    EXPECT_EQ(ReviewTime(GetParam().input), GetParam().shown);
}

// Month, day and hour lose their leading zeros while minutes and seconds keep two digits:
// "2024-11-05 08:03:07" shows as "2024-11-5 8:03:07". Text in another form, or naming a day that
// does not exist (February 30), comes back exactly as stored, and an empty string stays empty.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeTest,
    ::testing::Values(TextCase{"leading_zeros_dropped", QStringLiteral("2010-02-16 15:40:29"),
                               QStringLiteral("2010-2-16 15:40:29")},
                      TextCase{"morning_hour_and_minutes_keep_two_digits",
                               QStringLiteral("2024-11-05 08:03:07"),
                               QStringLiteral("2024-11-5 8:03:07")},
                      TextCase{"midnight", QStringLiteral("2023-01-01 00:00:00"),
                               QStringLiteral("2023-1-1 0:00:00")},
                      TextCase{"last_second_of_the_year", QStringLiteral("1999-12-31 23:59:59"),
                               QStringLiteral("1999-12-31 23:59:59")},
                      TextCase{"other_form_as_stored", QStringLiteral("2010/2/16 15:40"),
                               QStringLiteral("2010/2/16 15:40")},
                      TextCase{"impossible_date_as_stored", QStringLiteral("2010-02-30 10:00:00"),
                               QStringLiteral("2010-02-30 10:00:00")},
                      TextCase{"empty", QString(), QString()}),
    [](const auto& info) { return caseName(info); });

// Each value is checked as an amount and as a rate, so one row pins both formatters to the same
// rounding.
struct NumberCase {
    const char* name;
    double value;
    QString amount; // ReviewAmount(value)
    QString rate;   // ReviewRate(value)
};

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

// An amount is the value with two decimals; a rate is the value times 100 with two decimals and
// the percent sign.
TEST_P(NumberTest, ShowsTwoDecimals) {
    EXPECT_EQ(ReviewAmount(GetParam().value), GetParam().amount);
    EXPECT_EQ(ReviewRate(GetParam().value), GetParam().rate);
}

// rounded_up traces the rounding: 0.123456 shows as "0.12", while as a rate 12.3456 rounds to
// "12.35％". two_thirds gives "0.67" and 66.666… gives "66.67％".
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTest,
    ::testing::Values(
        NumberCase{"zero", 0, QStringLiteral("0.00"), QStringLiteral("0.00％")},
        NumberCase{"three_quarters", 0.75, QStringLiteral("0.75"), QStringLiteral("75.00％")},
        NumberCase{"whole", 1, QStringLiteral("1.00"), QStringLiteral("100.00％")},
        NumberCase{"twenty", 20, QStringLiteral("20.00"), QStringLiteral("2000.00％")},
        NumberCase{"half_point", 2.5, QStringLiteral("2.50"), QStringLiteral("250.00％")},
        NumberCase{"rounded_up", 0.123456, QStringLiteral("0.12"), QStringLiteral("12.35％")},
        NumberCase{"two_thirds", 2.0 / 3, QStringLiteral("0.67"), QStringLiteral("66.67％")}),
    [](const auto& info) { return caseName(info); });

// Checks the sign's code point directly, because the full-width sign and the ASCII "%" look alike
// in the expected strings above.
TEST(RateTest, EndsInTheFullWidthPercentSign) {
    EXPECT_TRUE(ReviewRate(0.5).endsWith(QChar(0xFF05)));
}

class PlainTextTest : public ::testing::TestWithParam<TextCase> {};

// Question texts may carry HTML, and a grid cell shows a single line of visible text.
TEST_P(PlainTextTest, ShowsTheVisibleTextOnOneLine) {
    EXPECT_EQ(ReviewPlainText(GetParam().input), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainTextTest,
    ::testing::Values(
        TextCase{"plain", QStringLiteral("1+1 等于（　）。"), QStringLiteral("1+1 等于（　）。")},
        TextCase{"tags_dropped", QStringLiteral("下列<b>成立</b>的是"),
                 QStringLiteral("下列成立的是")},
        TextCase{"entities_decoded", QStringLiteral("#include &lt;iostream&gt; &amp;"),
                 QStringLiteral("#include <iostream> &")},
        TextCase{"lines_joined", QStringLiteral("<p>阅读：</p><pre>int a;\nint b;</pre>填空"),
                 QStringLiteral("阅读： int a; int b; 填空")},
        TextCase{"full_width_blanks_kept",
                 QStringLiteral("<p>甲\u3000乙</p>\n<p>（\u3000\u3000）</p>"),
                 QStringLiteral("甲\u3000乙 （\u3000\u3000）")},
        TextCase{"break_tag", QStringLiteral("甲<br>乙"), QStringLiteral("甲 乙")},
        // Text without markup whose blanks the reader still folds.
        TextCase{"double_blank_folded", QStringLiteral("甲  乙"), QStringLiteral("甲 乙")},
        TextCase{"outer_blanks_dropped", QStringLiteral(" 甲 "), QStringLiteral("甲")},
        TextCase{"no_break_space_as_blank", QStringLiteral("甲\u00A0乙"), QStringLiteral("甲 乙")},
        TextCase{"tab_as_blank", QStringLiteral("甲\t乙"), QStringLiteral("甲 乙")},
        TextCase{"em_space_as_blank", QStringLiteral("甲\u2003乙"), QStringLiteral("甲 乙")},
        TextCase{"empty", QString(), QString()}),
    [](const auto& info) { return caseName(info); });

} // namespace
