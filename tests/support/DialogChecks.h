#pragma once

#include <QSize>
#include <QString>

class QDialog;

// Whether a dialog's size is fixed, free, or not looked at.
enum class DialogSizing { Fixed, Resizable, Unchecked };

// Checks what the program's dialogs share: the caption, the size, whether the
// user may change it, and the dialog font (宋体, 14 px).
void ExpectDialogLook(const QDialog& dialog, const QString& caption, QSize size,
                      DialogSizing sizing);
