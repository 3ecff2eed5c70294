/*
 * Draws each Icon value as strokes and fills on an IconCanvas in its 24-unit grid. drawIcon
 * creates the canvas and dispatches on the enum to one drawing function; the canvas composites
 * onto the painter when drawIcon returns. Call order inside a function matters because clear()
 * erases whatever was drawn before it. Icons therefore draw their base shape, clear a gap, and
 * then draw what sits in that gap. Helpers build shared paths (star, database, gear, eye outline),
 * and badge() cuts a symbol out of an accent disc in the lower right corner.
 */
#include "Icons.h"

#include "IconCanvas.h"

#include <QtMath>
#include <cmath>

namespace {

// --- Tile bar icons ---------------------------------------------------------

void pencil(IconCanvas& c) {
    // The pencil body is drawn in the accent colour.
    c.stroke(polyline({{3.5, 20.5}, {5, 15}, {15.5, 4.5}, {19.5, 8.5}, {9, 19}}, true));
    // A main-colour line across the body near its upper end.
    c.line({{13, 7}, {17, 11}});
    // An accent line along the bottom beside the pencil tip.
    c.line({{13.5, 20.5}, {20.5, 20.5}}, true);
}

void exam(IconCanvas& c) {
    QPainterPath board;
    board.addRoundedRect(QRectF(4.5, 4, 15, 17.5), 2, 2);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(8.5, 2, 7, 4), 1.2, 1.2);
    c.stroke(board);
    // Erasing the clip, widened by one unit on each side, before stroking it leaves a gap between
    // the clip and the board's top edge.
    c.clear(clip, 2);
    c.stroke(clip);
    // Two rows, at y 11 and 16.5, each with an accent tick and a main-colour line half a unit
    // lower.
    for (qreal y : {11.0, 16.5}) {
        c.line({{7.5, y}, {9, y + 1.5}, {11.5, y - 1}}, true);
        c.line({{13.5, y + 0.5}, {16.5, y + 0.5}});
    }
}

void search(IconCanvas& c) {
    c.stroke(circle({10.5, 10.5}, 6.8));
    c.line({{15.6, 15.6}, {20.5, 20.5}}, false, 1.25);
    QPainterPath glint;
    const QRectF inner(6.5, 6.5, 8, 8);
    // The glint is a 60-degree arc from 105 to 165 degrees on an inner 8-unit square, in the
    // lens's upper left.
    glint.arcMoveTo(inner, 105);
    glint.arcTo(inner, 105, 60);
    c.stroke(glint, true);
}

QPainterPath starShape(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    // Ten points alternate between the outer and inner radius every 36 degrees. The first point is
    // at -90 degrees, which is straight up because screen y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90 + 36.0 * i);
        const qreal r = i % 2 ? inner : outer;
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void star(IconCanvas& c) {
    const QPainterPath shape = starShape({12, 12.8}, 9.5, 4.3);
    // Filling before stroking keeps the outline on top of the fill.
    c.fillAccent(shape);
    c.stroke(shape);
}

void history(IconCanvas& c) {
    // The arc starts at 220 degrees and sweeps 300 degrees counter-clockwise, leaving a 60-degree
    // gap before the head.
    c.stroke(arcArrow({12, 12}, 8.5, 220, 300, 2.6));
    c.line({{12, 7.5}, {12, 12}, {15, 14}}, true);
}

// A calendar page with today ticked.
void calendar(IconCanvas& c) {
    QPainterPath page;
    page.addRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
    c.stroke(page);
    c.line({{3.5, 9.5}, {20.5, 9.5}});
    c.line({{8, 3}, {8, 6.5}}, true);
    c.line({{16, 3}, {16, 6.5}}, true);
    c.line({{8, 14.5}, {11, 17.5}, {16.5, 12}}, true);
}

// A cylinder: the full top ellipse, sides starting at the ellipse's middle height 5.75 (3 +
// 5.5/2), the lower half of the bottom ellipse, and a middle band.
QPainterPath database() {
    QPainterPath path;
    path.addEllipse(QRectF(3.5, 3, 15, 5.5));
    path.moveTo(3.5, 5.75);
    path.lineTo(3.5, 17);
    // The bottom rectangle's centre height is 17, so the arc starts exactly where the left side
    // ends. A sweep of 180 from 180 degrees runs through the bottom, giving the lower half.
    path.arcTo(QRectF(3.5, 14.25, 15, 5.5), 180, 180);
    path.lineTo(18.5, 5.75);
    // arcMoveTo starts the middle band as a separate subpath, so it is not joined to the right
    // side.
    path.arcMoveTo(QRectF(3.5, 8.6, 15, 5.5), 180);
    path.arcTo(QRectF(3.5, 8.6, 15, 5.5), 180, 180);
    return path;
}

// A solid accent disc in the lower right corner with a symbol cut out of it,
// readable whatever the icon's own colours are.
void badge(IconCanvas& c, const QPainterPath& symbol) {
    // Clearing radius 6.6 and then filling radius 5.4 leaves a 1.2-unit transparent ring between
    // the badge and the database lines.
    const QPointF centre(18, 18);
    c.clear(circle(centre, 6.6));
    c.fillAccent(circle(centre, 5.4));
    // The symbol is erased with a 1.9-unit stroke, so it shows as a transparent cut through the
    // disc.
    c.clear(symbol, 1.9);
}

void backup(IconCanvas& c) {
    c.stroke(database());
    // The backup arrow points up, with its tip at y 15.2; restore uses the same shape pointing
    // down.
    QPainterPath arrow = polyline({{18, 21}, {18, 15.2}});
    arrow.addPath(arrowHead({18, 15.2}, {0, -1}, 2.4));
    badge(c, arrow);
}

void restore(IconCanvas& c) {
    c.stroke(database());
    QPainterPath arrow = polyline({{18, 15}, {18, 20.8}});
    arrow.addPath(arrowHead({18, 20.8}, {0, 1}, 2.4));
    badge(c, arrow);
}

// Three books on a shelf: the banks of the bank manager.
void banks(IconCanvas& c) {
    QPainterPath books;
    books.addRoundedRect(QRectF(3.5, 5, 5, 15.5), 1, 1);
    books.addRoundedRect(QRectF(9.5, 3, 5, 17.5), 1, 1);
    c.stroke(books);
    QPainterPath leaning;
    // The third book is a quadrilateral tilted against the second one.
    leaning.moveTo(15.5, 7.5);
    leaning.lineTo(20, 6.3);
    leaning.lineTo(21, 19.5);
    leaning.lineTo(16.5, 20.5);
    leaning.closeSubpath();
    c.stroke(leaning);
    c.line({{5, 9}, {7, 9}}, true);
    c.line({{11, 7}, {13, 7}}, true);
    // The shelf line is wider than the books on both sides.
    c.line({{2.5, 20.5}, {21.5, 20.5}});
}

// Each tooth uses four points at -0.36, -0.2, 0.2 and 0.36 of the angular step. The inner two lie
// on `outer` and the outer two on `root`, which gives trapezoidal teeth. With 8 teeth the step is
// 45 degrees, so tooth 0 spans -16.2, -9, 9 and 16.2 degrees.
QPainterPath gear(QPointF centre, qreal outer, qreal root, int teeth) {
    QPolygonF points;
    const qreal step = 360.0 / teeth;
    for (int k = 0; k < teeth; ++k) {
        for (qreal offset : {-0.36, -0.2, 0.2, 0.36}) {
            const qreal angle = qDegreesToRadians(k * step + offset * step);
            const qreal r = std::abs(offset) < 0.3 ? outer : root;
            points << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        }
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void userSettings(IconCanvas& c) {
    c.stroke(circle({9.5, 7.5}, 4));
    QPainterPath shoulders;
    shoulders.moveTo(2.5, 21);
    shoulders.cubicTo(2.5, 16.5, 5.5, 13.5, 9.5, 13.5);
    shoulders.cubicTo(13.5, 13.5, 16.5, 16.5, 16.5, 21);
    c.stroke(shoulders);
    const QPointF centre(18, 18);
    // Clearing radius 6.8 around a gear of outer radius 5.6 leaves a 1.2-unit gap to the
    // shoulders.
    c.clear(circle(centre, 6.8));
    c.fillAccent(gear(centre, 5.6, 4.2, 8));
    // The hub hole is cleared after filling, so it cuts through the gear.
    c.clear(circle(centre, 1.9));
}

void courseware(IconCanvas& c) {
    QPainterPath board;
    board.addRoundedRect(QRectF(3.5, 4, 17, 11.5), 1.5, 1.5);
    c.stroke(board);
    c.line({{2, 4}, {22, 4}});
    c.line({{12, 15.5}, {12, 18}});
    c.line({{8, 21.5}, {12, 18}, {16, 21.5}});
    c.line({{7, 12}, {10, 9}, {13, 11}, {17, 7.5}}, true);
}

void lightbulb(IconCanvas& c) {
    QPainterPath bulb;
    bulb.moveTo(9.5, 16);
    bulb.cubicTo(9.5, 13.8, 6, 12.6, 6, 9);
    // A negative sweep from 180 degrees runs clockwise over the top, forming the bulb's dome on a
    // 12-unit circle.
    bulb.arcTo(QRectF(6, 3, 12, 12), 180, -180);
    bulb.cubicTo(18, 12.6, 14.5, 13.8, 14.5, 16);
    bulb.closeSubpath();
    // The glow goes down first so the outline and filament are drawn over it.
    c.glow(bulb, 0.85);
    c.stroke(bulb);
    c.line({{9.5, 19}, {14.5, 19}});
    c.line({{10.5, 22}, {13.5, 22}});
    c.line({{10.5, 9.5}, {12, 11}, {13.5, 9.5}}, false, 0.8); // filament over the glow
}

// --- Toolbar icons ----------------------------------------------------------

void magnifier(IconCanvas& c, bool plus) {
    c.stroke(circle({10.5, 10.5}, 7));
    c.line({{15.8, 15.8}, {21, 21}}, false, 1.2);
    // The accent bar makes a minus; zoom-in adds the vertical bar to make a plus.
    c.line({{7.5, 10.5}, {13.5, 10.5}}, true);
    if (plus)
        c.line({{10.5, 7.5}, {10.5, 13.5}}, true);
}

void again(IconCanvas& c) {
    // A clockwise arc of 290 degrees from 20 degrees, with the head at its end.
    c.stroke(arcArrow({12, 12}, 8.5, 20, -290, 3));
}

void grade(IconCanvas& c) {
    c.stroke(circle({12, 12}, 9.5));
    c.line({{7.5, 12.5}, {10.5, 15.5}, {16.5, 8.5}}, true, 1.15);
}

void corners(IconCanvas& c, bool outward) {
    const qreal a = outward ? 3 : 8; // where each bracket's corner sits
    const qreal b = outward ? 8.5 : 3;
    // Each of the four brackets is mirrored through 24 - x. Outward brackets have their corner at
    // 3 and arms reaching to 8.5; inward brackets have their corner at 8 and arms reaching back
    // out to 3.
    c.line({{a, b}, {a, a}, {b, a}});
    c.line({{24 - b, a}, {24 - a, a}, {24 - a, b}});
    c.line({{24 - a, 24 - b}, {24 - a, 24 - a}, {24 - b, 24 - a}});
    c.line({{b, 24 - a}, {a, 24 - a}, {a, 24 - b}});
}

void appearance(IconCanvas& c) {
    QPainterPath palette;
    palette.addEllipse(QRectF(2.5, 3.5, 19, 17));
    // Subtracting a circle cuts the thumb hole out of the palette outline.
    palette = palette.subtracted(circle({16, 15.5}, 3));
    c.stroke(palette);
    c.fillAccent(circle({7.5, 11}, 1.9));
    c.fillMain(circle({11.5, 7.5}, 1.7));
    c.fillMain(circle({16, 9}, 1.7));
}

void filter(IconCanvas& c) {
    const QPainterPath funnel =
        polyline({{3, 4.5}, {21, 4.5}, {14, 12.5}, {14, 19.5}, {10, 21.5}, {10, 12.5}}, true);
    c.glow(funnel, 0.85);
    c.stroke(funnel);
}

// A page with a folded corner and an arrow out of it: the paper saved as a file.
void pdf(IconCanvas& c) {
    c.stroke(polyline({{5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5, 21.5}}, true));
    // The fold is drawn as a separate stroke inside the page's cut corner.
    c.line({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}});
    c.line({{12, 9.5}, {12, 18}}, true);
    c.line({{8.5, 14.5}, {12, 18}, {15.5, 14.5}}, true);
}

void print(IconCanvas& c) {
    // The paper feeding in at the top is open at its lower end, where the body hides it.
    c.line({{7, 9}, {7, 3}, {17, 3}, {17, 9}});
    QPainterPath body;
    // The body path is left open between x 7 and 17 at the bottom, where the output sheet is
    // drawn.
    body.moveTo(7, 17.5);
    body.lineTo(4.5, 17.5);
    body.quadTo(3, 17.5, 3, 16);
    body.lineTo(3, 10.5);
    body.quadTo(3, 9, 4.5, 9);
    body.lineTo(19.5, 9);
    body.quadTo(21, 9, 21, 10.5);
    body.lineTo(21, 16);
    body.quadTo(21, 17.5, 19.5, 17.5);
    body.lineTo(17, 17.5);
    c.stroke(body);
    c.stroke(polyline({{7, 14}, {17, 14}, {17, 21.5}, {7, 21.5}}, true));
    // An accent dot on the body.
    c.fillAccent(circle({17.5, 12}, 1.3));
}

// Four cubic curves, mirrored across both axes, form an almond from (2, 12) to (22, 12).
QPainterPath eyeOutline() {
    QPainterPath path;
    path.moveTo(2, 12);
    path.cubicTo(5, 6.5, 8.5, 5, 12, 5);
    path.cubicTo(15.5, 5, 19, 6.5, 22, 12);
    path.cubicTo(19, 17.5, 15.5, 19, 12, 19);
    path.cubicTo(8.5, 19, 5, 17.5, 2, 12);
    path.closeSubpath();
    return path;
}

void eye(IconCanvas& c, bool crossed) {
    c.stroke(eyeOutline());
    c.fillAccent(circle({12, 12}, 3.4));
    if (!crossed)
        return;
    const QPainterPath slash = polyline({{3.5, 3.5}, {20.5, 20.5}});
    // Clearing a 5-unit band (2.5 units on each side) before stroking the slash leaves gaps in the
    // outline and the pupil on both sides of it.
    c.clear(slash, 5);
    c.stroke(slash);
}

} // namespace

void drawIcon(QPainter& painter, Icon icon, const QRectF& box, const IconStyle& style) {
    // The canvas lives until drawIcon returns, and its destructor composites the finished icon
    // onto `painter` after whichever case ran.
    IconCanvas c(painter, box, style);
    // The switch has no default case, so a value not listed here draws nothing.
    switch (icon) {
    case Icon::Pencil:
        return pencil(c);
    case Icon::Exam:
        return exam(c);
    case Icon::Search:
        return search(c);
    case Icon::Star:
        return star(c);
    case Icon::History:
        return history(c);
    case Icon::Calendar:
        return calendar(c);
    case Icon::Backup:
        return backup(c);
    case Icon::Restore:
        return restore(c);
    case Icon::UserSettings:
        return userSettings(c);
    case Icon::Courseware:
        return courseware(c);
    case Icon::Lightbulb:
        return lightbulb(c);
    case Icon::Banks:
        return banks(c);
    case Icon::ZoomIn:
        return magnifier(c, true);
    case Icon::ZoomOut:
        return magnifier(c, false);
    case Icon::Again:
        return again(c);
    case Icon::Grade:
        return grade(c);
    case Icon::FullScreen:
        return corners(c, true);
    case Icon::ExitFullScreen:
        return corners(c, false);
    case Icon::Appearance:
        return appearance(c);
    case Icon::Filter:
        return filter(c);
    case Icon::Print:
        return print(c);
    case Icon::Pdf:
        return pdf(c);
    case Icon::Eye:
        return eye(c, false);
    case Icon::EyeOff:
        return eye(c, true);
    }
}
