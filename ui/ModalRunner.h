#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every modal dialog and picker runs through these functions, so that tests can
// stand in for the user instead of entering a real modal loop.

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// Who asks before an existing file is replaced: the picker, or the caller,
// which adds an extension to the chosen name first and asks about that file.
enum class OverwriteQuestion { Picker, Ours };

// Returns the chosen file name, or an empty text when the user cancels.
QString PickSaveFile(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter,
                     OverwriteQuestion overwrite = OverwriteQuestion::Picker);
QString PickOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                     const QString& filter);
// Returns the chosen colour, or an invalid colour when the user cancels.
QColor PickColor(QWidget* parent, const QColor& initial);

struct ModalHandlers {
    std::function<int(QDialog&)> dialog;
    std::function<QString(const QString& caption)> file;
    std::function<QColor(const QColor& initial)> color;
};
// Replaces the real modal loops; empty members keep the real ones.
void SetModalHandlers(ModalHandlers handlers);
