#pragma once

#include <QFont>
#include <QString>

class QDialog;
class QPushButton;
class QRect;
class QTabWidget;
class QWidget;

// The common look of the program's dialogs.

// 14-pixel 宋体, falling back to the CJK fonts of the machine, on top of `base`.
QFont DialogFont(QFont base = QFont());

// A push button with an object name (by which tests find it), placed at `place`
// unless that is null (a layout places it).
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place);

// A dialog of fixed size with a title and a close button, nothing to resize.
void MakeFixedDialog(QDialog& dialog, const QString& title, int width, int height);

// Adds an empty page named `name` with this caption and returns it.
QWidget* AddTab(QTabWidget* pages, const char* name, const QString& caption);
