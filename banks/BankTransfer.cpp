/*
 * Carries out the bank manager's import and export commands. The import hands the shared import
 * dialog a maker that builds an empty bank from the program's shipped bank, or from the data
 * folder's copy when the program's file is absent. The export asks for an XLSX target and writes
 * the chosen bank through ExportBank. It then reports the question count, or the TikoraError's
 * message.
 */
#include "BankTransfer.h"

#include "BankExport.h"
#include "BankFiles.h"
#include "DataFileCopy.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "ImportCommands.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgramFolders.h"
#include "TikoraError.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// The import dialog may also put the file's questions into a new bank named
// after the file, made from the shipped bank's types and parameters.
void ImportQuestionsCommand(QWidget* parent, const QString& bank, bool) {
    // The source of types and parameters is the program's shipped bank when that file exists,
    // otherwise the data folder's copy. CreateEmpty's result is the new bank's path.
    const BankMaker makeBank = [](const QString& name) {
        const QString source = QFileInfo::exists(ShippedBankOfProgram()) ? ShippedBankOfProgram()
                                                                         : ShippedDataFilePath();
        return BankFiles::CreateEmpty(name, source);
    };
    ImportQuestionsIntoBank(parent, bank, makeBank);
}

namespace {

int exportFrom(const QString& bank, const QString& target) {
    TLongWork work(QStringLiteral("正在导出题库……"));
    // When the chosen bank is the file DataModule1 holds open, its live connection is used rather
    // than opening the same file a second time.
    if (DataFileCopy::SameFile(bank, DataFilePath()) && DataModule1 &&
        DataModule1->ADOConnection1.Connected())
        return ExportBank(DataModule1->ADOConnection1, target);
    TDbConnection connection;
    OpenDataFile(connection, bank, CurrentDeployment());
    return ExportBank(connection, target);
}

} // namespace

void ExportBankCommand(QWidget* parent, const QString& bank) {
    const QString caption = QStringLiteral("导出题库");
    QString target =
        PickSaveFile(parent, caption,
                     QDir(DefaultBackupFolder())
                         .filePath(QFileInfo(bank).completeBaseName() + QStringLiteral(".xlsx")),
                     QStringLiteral("Excel 工作簿 (*.xlsx)"));
    // An empty target means the user cancelled the file picker.
    if (target.isEmpty())
        return;
    // A name typed without the extension gets one, e.g. "bank" becomes "bank.xlsx". The test
    // ignores case, so "a.XLSX" is left as it is.
    if (!target.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        target += QStringLiteral(".xlsx");
    try {
        const int count = exportFrom(bank, target);
        ShowMessage(QStringLiteral("已经把 %1 道题导出到“%2”。")
                        .arg(count)
                        .arg(QDir::toNativeSeparators(target)),
                    caption, MsgIcon::Information);
    } catch (const TikoraError& error) {
        ShowMessage(error.Message(), caption, MsgIcon::Error);
    }
}
