/*
 * Runs the backup or restore dialog modally on the stack; only the restore's acceptance reaches
 * the caller.
 */
#include "BackupCommands.h"

#include "DBBackup.h"
#include "DBRestore.h"
#include "ModalRunner.h"

void ShowBackup(QWidget* parent) {
    TFrmDBBackup dialog(parent);
    RunModal(dialog);
}

bool ShowRestore(QWidget* parent, std::function<bool()> reopen) {
    TFrmDBRestore dialog(std::move(reopen), parent);
    return RunModal(dialog) == QDialog::Accepted;
}
