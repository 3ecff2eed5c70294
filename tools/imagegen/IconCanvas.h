#pragma once

#include "Icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

// A private layer on which one icon is drawn in its 24-unit grid. Working on
// a layer lets an icon cut gaps into its own lines (around badges, slashes)
// without punching holes into whatever the icon is placed on.
class IconCanvas final {
public:
    IconCanvas(QPainter& target, const QRectF& box, const IconStyle& style);
    ~IconCanvas();
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    void stroke(const QPainterPath& path, bool accent = false, qreal weight = 1);
    void line(std::initializer_list<QPointF> points, bool accent = false, qreal weight = 1);
    void fill(const QPainterPath& path, const QColor& color);
    void fillMain(const QPainterPath& path) { fill(path, style_.main); }
    void fillAccent(const QPainterPath& path) { fill(path, style_.accent); }
    void glow(const QPainterPath& path, qreal alpha); // translucent accent fill
    // Clears the layer inside `path`, optionally widened by a stroke of `width`.
    void clear(const QPainterPath& path, qreal width = 0);

private:
    QPainter& target_;
    const IconStyle& style_;
    QImage layer_;
    QPainter painter_;
    qreal unitStroke_;
};

QPainterPath polyline(std::initializer_list<QPointF> points, bool closed = false);
QPainterPath circle(QPointF centre, qreal radius);
// Two wings meeting at `tip`, opening against `direction`.
QPainterPath arrowHead(QPointF tip, QPointF direction, qreal size);
// An open circular arc (angles in degrees, counter-clockwise) with an arrow
// head at its end that points along the direction of travel.
QPainterPath arcArrow(QPointF centre, qreal radius, qreal start, qreal sweep, qreal head);
