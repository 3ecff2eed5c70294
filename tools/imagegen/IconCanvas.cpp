/*
 * Gives each icon its own offscreen layer and maps the icon's 24-unit grid onto the requested box.
 * Drawing calls go to the layer's painter. The destructor ends that painter and composites the
 * layer onto the target, so nothing appears on the target until the canvas goes out of scope. Line
 * widths come from the style in logical pixels and are converted to grid units, so lines look
 * equally thick at any box size.
 */
#include "IconCanvas.h"

#include <QtMath>
#include <cmath>

namespace {
constexpr qreal kGrid = 24;
}

IconCanvas::IconCanvas(QPainter& target, const QRectF& box, const IconStyle& style)
    : target_(target)
    , style_(style) {
    const QPaintDevice* device = target.device();
    const qreal dpr = device->devicePixelRatioF();
    // The layer covers the whole device at device-pixel size, so the target's full transform can
    // be reused unchanged.
    layer_ =
        QImage(device->width() * dpr, device->height() * dpr, QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(dpr);
    layer_.fill(Qt::transparent);
    painter_.begin(&layer_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setTransform(target.transform());
    painter_.translate(box.topLeft());
    const qreal scale = box.width() / kGrid;
    painter_.scale(scale, scale);
    // Example: a 48-unit box gives scale 2, so a 1.5 px style stroke becomes 0.75 grid units,
    // which paints back as 1.5 px.
    unitStroke_ = style.stroke / scale;
}

IconCanvas::~IconCanvas() {
    painter_.end();
    target_.save();
    // The layer already has the target's transform applied to its pixels, so it is drawn with no
    // transform at the origin; save and restore give the caller back its transform.
    target_.resetTransform();
    target_.drawImage(QPointF(0, 0), layer_);
    target_.restore();
}

void IconCanvas::stroke(const QPainterPath& path, bool accent, qreal weight) {
    QPen pen(accent ? style_.accent : style_.main, unitStroke_ * weight, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter_.strokePath(path, pen);
}

void IconCanvas::line(std::initializer_list<QPointF> points, bool accent, qreal weight) {
    stroke(polyline(points), accent, weight);
}

void IconCanvas::fill(const QPainterPath& path, const QColor& color) {
    painter_.fillPath(path, color);
}

void IconCanvas::glow(const QPainterPath& path, qreal alpha) {
    QColor color = style_.accent;
    // Scales the accent's own alpha, e.g. an opaque accent with alpha 0.85 gives 85% opacity.
    color.setAlphaF(color.alphaF() * alpha);
    painter_.fillPath(path, color);
}

void IconCanvas::clear(const QPainterPath& path, qreal width) {
    painter_.save();
    // Clear mode sets the covered layer pixels to transparent, which erases earlier strokes of
    // this icon only.
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.fillPath(path, Qt::black);
    // A stroke of `width` widens the erased area by half that width on each side of the path.
    if (width > 0)
        painter_.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
    painter_.restore();
}

QPainterPath polyline(std::initializer_list<QPointF> points, bool closed) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath arrowHead(QPointF tip, QPointF direction, qreal size) {
    const qreal length = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / length;
    const QPointF n(-d.y(), d.x());
    // Each wing ends `size` back along the direction and `size` to one side, so the wings open at
    // 45 degrees.
    return polyline({tip - d * size + n * size, tip, tip - d * size - n * size});
}

QPainterPath arcArrow(QPointF centre, qreal radius, qreal start, qreal sweep, qreal head) {
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(bounds, start);
    path.arcTo(bounds, start, sweep);

    // Screen y grows downwards, so a counter-clockwise tangent is (-sin, -cos).
    const qreal end = qDegreesToRadians(start + sweep);
    // A clockwise (negative) sweep reverses the tangent so the head still points the way the arc
    // travels.
    const qreal sign = sweep > 0 ? 1 : -1;
    const QPointF tip = path.currentPosition();
    path.addPath(arrowHead(tip, QPointF(-std::sin(end), -std::cos(end)) * sign, head));
    return path;
}
