// Colour numbers (red + green * 256 + blue * 65536) and their "#RRGGBB" texts.

#include "ColorConversion.h"

#include <gtest/gtest.h>

// Each case expects "#" followed by two upper-case hexadecimal digits for red, then green, then
// blue, zero-padded, so (1, 2, 3) gives "#010203". The HSV case shows that only the colour's red,
// green and blue values count, however the QColor was made.
TEST(ColorConversion, ColorToHtmlWritesUpperCaseHexRedGreenBlue) {
    const std::pair<QColor, QString> cases[] = {
        {QColor(200, 237, 204), QStringLiteral("#C8EDCC")},
        {QColor(0, 0, 255), QStringLiteral("#0000FF")},
        {QColor(0, 0, 0), QStringLiteral("#000000")},
        {QColor(255, 255, 255), QStringLiteral("#FFFFFF")},
        {QColor(1, 2, 3), QStringLiteral("#010203")},
        {QColor(0xab, 0xcd, 0xef), QStringLiteral("#ABCDEF")},
        {QColor::fromHsv(120, 255, 255), QStringLiteral("#00FF00")}};
    for (const auto& [color, text] : cases)
        EXPECT_EQ(ColorToHtml(color), text) << text.toStdString();
    // A ColorNumber keeps red in its lowest byte. So 0xCCEDC8 is red 0xC8, green 0xED and blue
    // 0xCC, and its text reverses the byte order to "#C8EDCC".
    EXPECT_EQ(ColorToHtml(ColorNumber(0xCCEDC8)), QStringLiteral("#C8EDCC"));
}

TEST(ColorConversion, HtmlToColorReadsRedGreenBlueFromTheLeft) {
    // 200 + 237 * 256 + 204 * 65536 equals 0xCCEDC8, the same colour as the number used in the
    // previous test.
    constexpr ColorNumber c8edcc = 200 + 237 * 256 + 204 * 65536;
    // Digits are read in pairs from the left after any leading '#' and quotes. A short text fills
    // red first ("#12" gives red 18 only), and an empty text or a bare "#" gives 0. A pair that is
    // not hexadecimal, including one or two leftover spaces, counts as 0. The pairs after it still
    // shift into the later colours, as the "#C8 EDCC" case shows.
    const std::pair<QString, ColorNumber> cases[] = {
        {QStringLiteral("#C8EDCC"), c8edcc},
        {QStringLiteral("C8EDCC"), c8edcc},
        {QStringLiteral("#c8edcc"), c8edcc},
        {QStringLiteral("\"#C8EDCC\""), c8edcc},
        {QStringLiteral("#C8   EDCC"), c8edcc},    // three spaces go
        {QStringLiteral("#C8      EDCC"), c8edcc}, // six spaces: twice three
        {QStringLiteral("##C8EDCC"), c8edcc},
        {QStringLiteral("#C8EDCC99"), c8edcc}, // after the sixth: ignored
        {QStringLiteral("#12"), 18},
        {QStringLiteral(""), 0},
        {QStringLiteral("#"), 0},
        {QStringLiteral("#0000FF"), 255 * 65536},
        {QStringLiteral("#12345"), 0x12 + 0x34 * 256 + 5 * 65536}, // a lone last digit
        {QStringLiteral("#ZZ8000"), 0x80 * 256},                   // not hexadecimal: 0
        {QStringLiteral("#C8 EDCC"), 0xC8 + 0xDC * 65536},         // one space stays: " E" is 0
        {QStringLiteral("#C8  EDCC"), 0xC8 + 0xED * 65536}};       // "  " is 0
    // The text is streamed with a failure so the failing case can be told apart.
    for (const auto& [text, color] : cases)
        EXPECT_EQ(HtmlToColor(text), color) << text.toStdString();
}

// A text goes to a number, then to a QColor, then back to text. Comparing with QColor(text) checks
// that ColorFromNumber agrees with Qt's own reading of "#RRGGBB".
TEST(ColorConversion, NumberAndQColorRoundTrip) {
    for (const QString& text : {QStringLiteral("#C8EDCC"), QStringLiteral("#000000"),
                                QStringLiteral("#FBFBF6"), QStringLiteral("#1A1A1A")}) {
        const QColor color = ColorFromNumber(HtmlToColor(text));
        EXPECT_EQ(ColorToHtml(color), text);
        EXPECT_EQ(ColorNumberOf(color), HtmlToColor(text));
        EXPECT_EQ(color, QColor(text));
    }
}
