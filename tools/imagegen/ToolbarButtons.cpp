/*
 * Draws each toolbar button in kButtons as a pill-shaped face with its icon and label painted in,
 * in a plain version and a "-hot" version with a teal face and white text. writeToolbarButtons
 * names each picture "tb-" plus the button's name and passes PictureWriter a paint callback.
 * paintButton draws the face through paintFace, then places icon and label using labelWidth to
 * size the content. Widths come from the table; the height is fixed at kHeight.
 */
#include "ToolbarButtons.h"

#include "Icons.h"
#include "Label.h"
#include "PictureWriter.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kHeight = 23;
constexpr int kNarrow = 45; // two-character buttons need a tighter layout

// name is ASCII and becomes part of the file name; width is the picture's width in pixels.
struct Button {
    const char* name;
    int width;
    Icon icon;
    const char16_t* label;
};

constexpr std::array<Button, 12> kButtons{{
    {"zoomin", 45, Icon::ZoomIn, u"放大"},
    {"zoomout", 45, Icon::ZoomOut, u"缩小"},
    {"again", 82, Icon::Again, u"重新答题"},
    {"grade", 82, Icon::Grade, u"批阅试卷"},
    {"fullscreen", 82, Icon::FullScreen, u"全屏显示"},
    {"exitfullscreen", 82, Icon::ExitFullScreen, u"退出全屏"},
    {"appearance", 82, Icon::Appearance, u"界面设置"},
    {"filter", 82, Icon::Filter, u"试题过滤"},
    {"print", 82, Icon::Print, u"打印试题"},
    {"pdf", 82, Icon::Pdf, u"导出PDF"},
    {"showanswers", 104, Icon::Eye, u"显示全部答案"},
    {"hideanswers", 104, Icon::EyeOff, u"隐藏全部答案"},
}};

// A corner radius of half the height makes both ends fully round.
QPainterPath pill(const QRectF& r) {
    QPainterPath path;
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return path;
}

// The face covers y 0.5 to 21.5; its shadow copy is shifted down 1 px, so the bottom row of the 23
// is the shadow's alone. The hot version has a darker shadow (22% against 10%) and a darker
// outline.
void paintFace(QPainter& p, int width, bool hot) {
    // Half-pixel insets keep the one-pixel outline on whole pixels.
    const QRectF face(0.5, 0.5, width - 1, kHeight - 2);
    p.fillPath(pill(face.translated(0, 1)), theme::withAlpha(theme::deep, hot ? 0.22 : 0.10));

    QLinearGradient fill(0, face.top(), 0, face.bottom());
    fill.setColorAt(0, hot ? theme::tealBright : theme::paper);
    fill.setColorAt(1, hot ? theme::teal : theme::frost);
    p.fillPath(pill(face), fill);
    p.strokePath(pill(face), QPen(hot ? theme::teal.darker(115) : theme::rule, 1));
    // A faint inner highlight makes the face read as raised.
    p.strokePath(pill(face.adjusted(1, 1, -1, -1)),
                 QPen(theme::withAlpha(Qt::white, hot ? 0.22 : 0.7), 1));
}

void paintButton(QPainter& p, const Button& button, bool hot) {
    paintFace(p, button.width, hot);

    LabelStyle label;
    label.font = theme::uiFont(12);
    label.color = hot ? QColor(Qt::white) : theme::ink;
    const QString text = QString::fromUtf16(button.label);
    // Two characters and an icon barely fit 45 px, so there the round icon
    // tucks into the pill's left cap, where the label could not go.
    const bool narrow = button.width <= kNarrow;
    // On a 45 px button the icon is 12 px with a 1 px gap, starting at x 3. Wider buttons use a 14
    // px icon with a 4 px gap, centred as a block: for an 82 px button with a 48 px label, content
    // is 66 and left is round(16 / 2) = 8.
    const qreal iconSize = narrow ? 12 : 14;
    const qreal gap = narrow ? 1 : 4;
    const qreal content = iconSize + gap + labelWidth(text, label.font);
    const qreal left = narrow ? 3 : qRound((button.width - content) / 2);

    IconStyle icon;
    icon.main = hot ? QColor(Qt::white) : theme::teal;
    icon.accent = hot ? theme::accentPale : theme::accentDeep;
    icon.stroke = 1.4;
    // Centres the icon in the top 22 rows, leaving the shadow row out: a 14 px icon gets top 4, a
    // 12 px icon top 5.
    const qreal iconTop = (kHeight - 1 - iconSize) / 2;
    drawIcon(p, button.icon, QRectF(left, iconTop, iconSize, iconSize), icon);
    // The label box starts right after the icon and gap; its width is the whole content width,
    // wider than the label itself.
    drawLabel(p, text, QRectF(left + iconSize + gap, 0, content, kHeight - 1), false, label);
}

} // namespace

// Two pictures per button, 24 in all, with "-hot" appended for the second.
void writeToolbarButtons(PictureWriter& out) {
    for (const Button& button : kButtons) {
        const QString name = QStringLiteral("tb-") + QLatin1String(button.name);
        const QSize size(button.width, kHeight);
        out.write(name, size, [&](QPainter& p) { paintButton(p, button, false); });
        out.write(name + QStringLiteral("-hot"), size,
                  [&](QPainter& p) { paintButton(p, button, true); });
    }
}
