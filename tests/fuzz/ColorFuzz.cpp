// HtmlToColor on any text: never crashes, and its result is a colour number
// (blue, green and red below 256) that ColorToHtml writes back as "#RRGGBB".
#include "ColorConversion.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ColorNumber color = HtmlToColor(text);
    if (color > 0xFFFFFF)
        std::abort();
    const QString html = ColorToHtml(color);
    if (html.size() != 7 || HtmlToColor(html) != color)
        std::abort();
    return 0;
}
