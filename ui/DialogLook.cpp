#include "DialogLook.h"

#include <QDialog>
#include <QTabWidget>

QFont DialogFont() {
    QFont font;
    font.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(14);
    return font;
}

void MakeFixedDialog(QDialog& dialog, const QString& title, int width, int height) {
    dialog.setWindowTitle(title);
    dialog.setFont(DialogFont());
    dialog.setFixedSize(width, height);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QWidget* AddTab(QTabWidget* pages, const char* name, const QString& caption) {
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    pages->addTab(tab, caption);
    return tab;
}
