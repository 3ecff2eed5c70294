#include "BankTransfer.h"

#include "MessageBox.h"

#include <QString>

// The readers and writers of outside formats come with the question library;
// until they are there the buttons say so, and nothing is written.
void ImportQuestionsCommand(QWidget*, const QString&, bool) {
    ShowMessage(QStringLiteral("这个版本还不能导入试题。"), QStringLiteral("导入试题"),
                MsgIcon::Information);
}

void ExportBankCommand(QWidget*, const QString&) {
    ShowMessage(QStringLiteral("这个版本还不能导出题库。"), QStringLiteral("导出题库"),
                MsgIcon::Information);
}
