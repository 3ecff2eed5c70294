/*
 * Opens a bank file on a connection and switches the program's data file. OpenBankQuietly gives a
 * reason text instead of throwing: empty means the bank is open and carries this program's brand.
 * SwitchBankFile ends the run on the current bank, points DataFilePath at the new one, opens and
 * checks it, then records it. On any failure it opens the previous bank again and reports through
 * `back` whether that worked.
 */
#include "BankOpening.h"

#include "BankMemory.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataFileStartup.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Empty when the bank has no brand row.
QString brandOf(TDbConnection& connection) {
    TDbQuery query(connection);
    query.OpenLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='软件品牌'")});
    return query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
}

// The reopen step handed to a restore: opens DataFilePath again on DataModule1; true when no
// reason came back.
bool reopenDataModule() {
    return OpenBankQuietly(DataModule1->ADOConnection1, DataFilePath()).isEmpty();
}

// The bank open now on DataModule1 passes the checks of start-up.
bool checked(QWidget* parent, const QString& bank) {
    return DataFileStartup::CheckAfterUncleanEnd(parent, bank, reopenDataModule);
}

} // namespace

QString OpenBankQuietly(TDbConnection& connection, const QString& bank) {
    // Closing before Tidy means the connection holds no file while Tidy removes and sets aside
    // files beside the bank.
    connection.Close();
    DataFileStartup::Tidy(bank);
    const QFileInfo info(bank);
    if (!info.exists())
        return QStringLiteral("文件已经不存在");
    // The owner's write bit counts too: a file the user made read-only stays untouched.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        return QStringLiteral("文件是只读的");
    try {
        OpenDataFile(connection, bank, CurrentDeployment());
        if (brandOf(connection) == CurrentDeployment().brand)
            return {};
        // Closed so that a bank of another brand is not left open on the connection.
        connection.Close();
        return QStringLiteral("它不是本程序的题库");
    } catch (const DbError& error) {
        connection.Close();
        return QStringLiteral("无法打开（%1）").arg(QString::fromUtf8(error.what()));
    }
}

QString SwitchBankFile(QWidget* parent, const QString& bank, bool& back) {
    TDbConnection& connection = DataModule1->ADOConnection1;
    const QString before = DataFilePath();
    // The bank being left counts as cleanly ended, unless it was found damaged this run, so its
    // next start only checks it quickly.
    DataFileStartup::MarkCleanEnd(before);
    connection.Close();
    // Set before opening, so that a restore offered by the checks reopens the new bank through
    // reopenDataModule.
    SetDataFilePath(bank);
    QString why = OpenBankQuietly(connection, bank);
    if (why.isEmpty() && !checked(parent, bank))
        why = QStringLiteral("不能使用");
    // A switch the next start would not know of is no switch.
    if (why.isEmpty() && !BankMemory::RememberOpened(bank))
        why = QStringLiteral("无法写入文件“%1”").arg(QDir::toNativeSeparators(OpenBankNotePath()));
    // True on success, since the new bank is then open.
    back = true;
    if (why.isEmpty())
        return {};
    connection.Close();
    SetDataFilePath(before);
    // False when the previous bank fails to reopen or fails the start-up checks again.
    back = OpenBankQuietly(connection, before).isEmpty() && checked(parent, before);
    return why;
}
