/*
 * Draws the program icon on a 256-unit grid and has a PictureWriter render it at several sizes.
 * writeAppIcon registers one 256 px picture and five smaller ones. Each paint callback runs
 * paintIcon, which scales the painter and then paints the tile, the paper and the check in that
 * order, so each later shape covers the earlier ones. A picture whose device pixel width is 32 or
 * less gets a compact variant with no shadows and fewer, thicker marks.
 */
#include "AppIcon.h"

#include "PictureWriter.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr qreal kDesign = 256; // the icon is drawn on a 256-unit grid

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void paintTile(QPainter& p, bool compact) {
    // Tiny icons spend no pixels on margins and shadows.
    const QRectF tile = compact ? QRectF(6, 6, 244, 244) : QRectF(16, 16, 224, 224);
    // The shadow is the tile moved 5 units down and painted first, so the body covers all of it
    // except a strip below.
    if (!compact)
        p.fillPath(rounded(tile.translated(0, 5), 54), theme::withAlpha(theme::deep, 0.25));
    QLinearGradient body(tile.topLeft(), tile.bottomRight());
    body.setColorAt(0, theme::tealBright);
    body.setColorAt(1, theme::deep);
    p.fillPath(rounded(tile, 52), body);
    // The sheen fades from 18% white at the tile's top to nothing at its vertical centre, so only
    // the upper half is brightened.
    QLinearGradient sheen(0, tile.top(), 0, tile.center().y());
    sheen.setColorAt(0, theme::withAlpha(Qt::white, 0.18));
    sheen.setColorAt(1, theme::withAlpha(Qt::white, 0));
    p.fillPath(rounded(tile, 52), sheen);
}

// Small sizes get fewer, bolder strokes so the mark still reads at 16 px.
void paintPaper(QPainter& p, bool compact) {
    const QRectF sheet(62, 44, 116, 152);
    if (!compact)
        p.fillPath(rounded(sheet.translated(0, 6), 14), theme::withAlpha(theme::deep, 0.35));
    QLinearGradient fill(0, sheet.top(), 0, sheet.bottom());
    fill.setColorAt(0, theme::paper);
    fill.setColorAt(1, theme::frost);
    p.fillPath(rounded(sheet, 14), fill);

    const QColor line{0xbf, 0xd7, 0xdd};
    // Compact paper has just two thick bars, a teal one and a grey one, instead of a heading and
    // four thin lines.
    if (compact) {
        p.fillPath(rounded(QRectF(84, 74, 72, 18), 9), theme::teal);
        p.fillPath(rounded(QRectF(84, 108, 72, 18), 9), line);
        return;
    }
    p.fillPath(rounded(QRectF(84, 70, 58, 12), 6), theme::teal);
    // The four lines are 22 units apart starting at y 98; the last one is 40 units wide instead of
    // 72.
    for (int i = 0; i < 4; ++i)
        p.fillPath(rounded(QRectF(84, 98 + i * 22, i == 3 ? 40 : 72, 9), 4.5), line);
}

void paintCheck(QPainter& p, bool compact) {
    const QPointF centre(176, 176);
    const qreal radius = compact ? 56 : 46;
    // Without clearing the pen, drawEllipse would also outline each disc with the painter's
    // current pen.
    p.setPen(Qt::NoPen);
    if (!compact) {
        p.setBrush(theme::withAlpha(theme::deep, 0.3));
        p.drawEllipse(centre + QPointF(0, 4), radius + 6, radius + 6);
    }
    p.setBrush(Qt::white);
    // The white disc is 6 units wider than the coloured one, so it shows as a white ring around
    // it.
    p.drawEllipse(centre, radius + 6, radius + 6);
    QRadialGradient warm(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    warm.setColorAt(0, theme::accentPale);
    warm.setColorAt(0.45, theme::accent);
    warm.setColorAt(1, theme::accentDeep);
    p.setBrush(warm);
    p.drawEllipse(centre, radius, radius);

    // The tick coordinates are designed for radius 46; a compact radius of 56 scales them by about
    // 1.22.
    const qreal s = radius / 46;
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-21, 1) * s);
    tick.lineTo(centre + QPointF(-6, 16) * s);
    tick.lineTo(centre + QPointF(22, -14) * s);
    p.strokePath(
        tick, QPen(Qt::white, (compact ? 17 : 13) * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintIcon(QPainter& p, int size) {
    // The test uses device pixels, so the @2x render of 16 px (32) is compact, while the @2x
    // render of 32 px (64) is not.
    const bool compact = size * p.device()->devicePixelRatioF() <= 32;
    // Maps the 256-unit design onto `size` pixels, e.g. a factor of 0.1875 for 48 px.
    p.scale(size / kDesign, size / kDesign);
    paintTile(p, compact);
    paintPaper(p, compact);
    paintCheck(p, compact);
}

} // namespace

void writeAppIcon(PictureWriter& out) {
    // The 256 px picture is the one without a size suffix.
    out.write(QStringLiteral("tikora"), QSize(256, 256), [](QPainter& p) { paintIcon(p, 256); });
    for (int size : {16, 32, 48, 64, 128}) {
        out.write(QStringLiteral("tikora-%1").arg(size), QSize(size, size),
                  [size](QPainter& p) { paintIcon(p, size); });
    }
}
