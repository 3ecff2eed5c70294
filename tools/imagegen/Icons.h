#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Line icons shared by the tile bar and the toolbar.
enum class Icon {
    Pencil,
    Exam,
    Search,
    Star,
    History,
    Backup,
    Restore,
    UserSettings,
    Courseware,
    Lightbulb,
    Banks,
    ZoomIn,
    ZoomOut,
    Again,
    Grade,
    FullScreen,
    ExitFullScreen,
    Appearance,
    Filter,
    Print,
    Pdf,
    Eye,
    EyeOff,
    Calendar,
};

struct IconStyle {
    QColor main;
    QColor accent;
    qreal stroke = 1.5; // line width in logical pixels, whatever the icon size
};

// Draws `icon` (designed on a 24-unit grid) scaled into the square `box`.
void drawIcon(QPainter& painter, Icon icon, const QRectF& box, const IconStyle& style);
