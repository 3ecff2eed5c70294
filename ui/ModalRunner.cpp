/*
 * Routes modal dialogs and the file and colour pickers through optional replacements kept in one
 * static ModalHandlers. Each function calls its replacement when one is set, and otherwise runs
 * Qt's real modal dialog. Both file pickers share the file replacement, which sees only the
 * caption.
 */
#include "ModalRunner.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

namespace {

ModalHandlers& handlers() {
    static ModalHandlers slot;
    return slot;
}

} // namespace

// Replaces all three at once; a member left empty restores that real loop.
void SetModalHandlers(ModalHandlers replacement) {
    handlers() = std::move(replacement);
}

int RunModal(QDialog& dialog) {
    if (handlers().dialog)
        return handlers().dialog(dialog);
    return dialog.exec();
}

QString PickSaveFile(QWidget* parent, const QString& caption, const QString& fileName,
                     const QString& filter, OverwriteQuestion overwrite) {
    if (handlers().file)
        return handlers().file(caption);
    // With Ours, the picker skips its overwrite question, and the caller asks after adding an
    // extension.
    const QFileDialog::Options options = overwrite == OverwriteQuestion::Ours
                                             ? QFileDialog::DontConfirmOverwrite
                                             : QFileDialog::Options();
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter, nullptr, options);
}

QString PickOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                     const QString& filter) {
    if (handlers().file)
        return handlers().file(caption);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QColor PickColor(QWidget* parent, const QColor& initial) {
    if (handlers().color)
        return handlers().color(initial);
    return QColorDialog::getColor(initial, parent);
}
