/*
 * Helpers that give dialogs a shared font, a fixed size and fixed window decorations, and that
 * create named buttons and tab pages owned by their parents.
 */
#include "DialogLook.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

QFont DialogFont(QFont base) {
    base.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")});
    // A pixel size replaces any point size that came in with `base`.
    base.setPixelSize(14);
    return base;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // A null rect, with both width and height zero, leaves the placement to a layout.
    if (!place.isNull())
        b->setGeometry(place);
    return b;
}

void MakeFixedDialog(QDialog& dialog, const QString& title, int width, int height) {
    dialog.setWindowTitle(title);
    dialog.setFont(DialogFont());
    dialog.setFixedSize(width, height);
    // CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
    // buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QWidget* AddTab(QTabWidget* pages, const char* name, const QString& caption) {
    // It is created without a parent; addTab reparents it into the tab widget.
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    pages->addTab(tab, caption);
    return tab;
}
