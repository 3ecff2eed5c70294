#pragma once

#include <QColor>
#include <QFont>

// The one palette every picture draws from: deep teal/blue with a warm amber
// accent, so the tile bar, toolbar, tree and program icon read as one product.
namespace theme {

inline const QColor barTop{0x1a, 0x6e, 0x84};
inline const QColor barBottom{0x0c, 0x3f, 0x52};
inline const QColor deep{0x0b, 0x3a, 0x4b};
inline const QColor teal{0x13, 0x6a, 0x7f};
inline const QColor tealBright{0x22, 0x93, 0xa8};
inline const QColor tealPale{0xdc, 0xef, 0xf2};
inline const QColor accent{0xf3, 0xa6, 0x3b};
inline const QColor accentDeep{0xdc, 0x7c, 0x23};
inline const QColor accentPale{0xfb, 0xd2, 0x8c};
inline const QColor ink{0x1c, 0x33, 0x3d};
inline const QColor paper{0xfc, 0xfe, 0xfe};
inline const QColor frost{0xe8, 0xf1, 0xf3};
inline const QColor rule{0xb4, 0xc7, 0xcd};

inline QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(alpha);
    return c;
}

// Labels use the CJK sans face at whole pixel sizes, so at 1x the strokes land
// on the pixel grid and stay sharp.
inline QFont uiFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace theme
