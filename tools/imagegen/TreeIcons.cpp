/*
 * Draws the four 16x16 catalogue tree pictures: a closed and an open folder, a plain and a
 * selected page. Each shape is a QPainterPath filled first and then stroked with a 1 px pen, so
 * the outline lies over the fill. Coordinates end in .5 so that 1 px lines fall on pixel centres.
 * folderBack and pageOutline build the shared outlines and are called once for the fill and once
 * for the stroke.
 */
#include "TreeIcons.h"

#include "PictureWriter.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// At 16 pixels line icons turn to mush, so these are small filled shapes with
// one-pixel outlines placed on half-pixel coordinates to stay crisp.
const QColor kFolderLine{0xb8, 0x6a, 0x17};
const QColor kFolderBack{0xe9, 0x9a, 0x36};
const QColor kFolderLight{0xfd, 0xd6, 0x86};
// Outline colour of an unselected page; a selected page uses theme::deep instead.
const QColor kPageLine{0x6d, 0x8c, 0x97};

// Traces the folder's back with a tab: up the left side, round the top-left corner, along the tab
// at y 2.5, down a slant to y 4.5 at x 7.5, across to the rounded right corner and down to y 13.5;
// closeSubpath draws the bottom edge.
QPainterPath folderBack() {
    QPainterPath path;
    path.moveTo(1.5, 13.5);
    path.lineTo(1.5, 3.5);
    path.quadTo(1.5, 2.5, 2.5, 2.5);
    path.lineTo(5.5, 2.5);
    path.lineTo(7.5, 4.5);
    path.lineTo(13.5, 4.5);
    path.quadTo(14.5, 4.5, 14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.closeSubpath();
    return path;
}

// The back is painted first so the front flap covers its lower part.
void paintFolder(QPainter& p, bool open) {
    p.fillPath(folderBack(), kFolderBack);
    p.strokePath(folderBack(), QPen(kFolderLine, 1));

    QPainterPath front;
    if (open) {
        // The front flap tips forward so the folder looks opened.
        front.addPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    } else {
        front.addRoundedRect(QRectF(1.5, 5.5, 13, 8), 1, 1);
    }
    front.closeSubpath();
    // The ramp runs from y 5.5 to 13.5, the closed flap's full height; the open flap starts at 7.5
    // and so shows less of the light colour.
    QLinearGradient fill(0, 5.5, 0, 13.5);
    fill.setColorAt(0, kFolderLight);
    fill.setColorAt(1, theme::accent);
    p.fillPath(front, fill);
    // Square caps and mitre joins keep the corners sharp at this size.
    p.strokePath(front, QPen(kFolderLine, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// The top-right corner is cut diagonally from (9.5, 1.5) to (12.5, 4.5) for the folded corner.
QPainterPath pageOutline() {
    QPainterPath path;
    path.moveTo(3.5, 1.5);
    path.lineTo(9.5, 1.5);
    path.lineTo(12.5, 4.5);
    path.lineTo(12.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.closeSubpath();
    return path;
}

void paintPage(QPainter& p, bool selected) {
    QLinearGradient fill(0, 1.5, 0, 14.5);
    fill.setColorAt(0, selected ? theme::tealBright : theme::paper);
    fill.setColorAt(1, selected ? theme::teal : theme::frost);
    p.fillPath(pageOutline(), fill);
    const QColor edge = selected ? theme::deep : kPageLine;
    p.strokePath(pageOutline(), QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    // The fold triangle goes on after the page's fill and outline, so it covers the cut corner.
    QPainterPath fold;
    fold.addPolygon(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
    fold.closeSubpath();
    p.fillPath(fold, selected ? theme::accentPale : theme::tealPale);
    p.strokePath(fold, QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    const QColor text = selected ? QColor(Qt::white) : theme::tealBright;
    // Three 1 px text rules on whole-pixel rows 7, 9 and 11, drawn with fillRect rather than
    // stroked; the last one is 4 px long instead of 6.
    for (int y : {7, 9, 11})
        p.fillRect(QRectF(5, y, y == 11 ? 4 : 6, 1), text);
    // Repaints the short rule in accentPale over the white just drawn.
    if (selected)
        p.fillRect(QRectF(5, 11, 4, 1), theme::accentPale);
}

} // namespace

// Writes the four pictures "tree-folder", "tree-folder-open", "tree-page" and
// "tree-page-selected".
void writeTreeIcons(PictureWriter& out) {
    const QSize size(16, 16);
    out.write(QStringLiteral("tree-folder"), size, [](QPainter& p) { paintFolder(p, false); });
    out.write(QStringLiteral("tree-folder-open"), size, [](QPainter& p) { paintFolder(p, true); });
    out.write(QStringLiteral("tree-page"), size, [](QPainter& p) { paintPage(p, false); });
    out.write(QStringLiteral("tree-page-selected"), size, [](QPainter& p) { paintPage(p, true); });
}
