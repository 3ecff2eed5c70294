/*
 * Converts between QColor, "#RRGGBB" text and a packed colour number with red in the lowest byte;
 * each direction passes through that number.
 */
#include "ColorConversion.h"

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Characters `from` and `from + 1` as a hexadecimal number; 0 when they are
// missing or not hexadecimal. A lone last character is read alone.
ColorNumber channel(QStringView text, qsizetype from) {
    const QStringView pair = text.mid(from, 2);
    if (pair.isEmpty())
        return 0;
    for (const QChar c : pair)
        if (!isHexDigit(c))
            return 0;
    // Example: "C8" gives 200. "Z1" never reaches toUInt, because the loop above returns 0 for it.
    return pair.toUInt(nullptr, 16);
}

} // namespace

QString ColorToHtml(const QColor& color) {
    return ColorToHtml(ColorNumberOf(color));
}

QString ColorToHtml(ColorNumber color) {
    // Bytes are read from the low end: 0xCCEDC8 gives red C8, green ED and blue CC, so the text is
    // "#C8EDCC".
    return QString::asprintf("#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                             (color >> 16) & 0xFF);
}

ColorNumber HtmlToColor(const QString& text) {
    QString rest = text;
    rest.remove(QLatin1Char('#'));
    rest.remove(QStringLiteral("   "));
    rest.remove(QLatin1Char('"'));
    // Example: "#c8edcc" becomes "c8edcc", giving 200 + 237 * 256 + 204 * 65536.
    return channel(rest, 0) + channel(rest, 2) * 256 + channel(rest, 4) * 65536;
}

QColor ColorFromNumber(ColorNumber color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorNumber ColorNumberOf(const QColor& color) {
    const QColor rgb = color.toRgb();
    return ColorNumber(rgb.red()) + ColorNumber(rgb.green()) * 256 +
           ColorNumber(rgb.blue()) * 65536;
}
