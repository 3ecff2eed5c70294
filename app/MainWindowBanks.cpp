// The banks: which one start-up opens, the bank manager, and the switch.

#include "BankFiles.h"
#include "BankInfo.h"
#include "BankMemory.h"
#include "BankOpening.h"
#include "BrowserHost.h"
#include "DataFileCopy.h"
#include "DataModule.h"
#include "DbQuery.h"
#include "ErrorReport.h"
#include "Global.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "ShippedBankUpdate.h"
#include "ShownPaper.h"
#include "StyleSheet.h"
#include "SystemParameters.h"
#include "TKGL.h"
#include "UserMemory.h"

// Opens DataFilePath() on DataModule1 without telling the user; the reason
// when it cannot be opened, else an empty text.
QString TFrmMain::openBank() {
    return OpenBankQuietly(DataModule1->ADOConnection1, DataFilePath());
}

// The bank of the last run; when it is gone or refused, the shipped one, and
// the user is told which and why.
bool TFrmMain::openStartBank() {
    BankFiles::Tidy();
    OfferShippedBankUpdate(this);
    const QString remembered = BankMemory::RememberedBank();
    if (!remembered.isEmpty() && !DataFileCopy::SameFile(remembered, ShippedDataFilePath())) {
        SetDataFilePath(remembered);
        const QString why = openBank();
        if (why.isEmpty())
            return true;
        SetDataFilePath({});
        ShowMessage(QStringLiteral("上次使用的题库“%1”%2，现在打开随程序提供的题库。")
                        .arg(DataFileCopy::Shown(remembered), why),
                    QStringLiteral("打开题库"), MsgIcon::Information);
    }
    return openDataFile();
}

void TFrmMain::ActTKGLExecute() {
    const TBankManagerResult result = ShowBankManager(this);
    if (result.openBankRenamed)
        RunReportingErrors([this] {
            LoadSystemParameters();
            setWindowTitle(SoftwareTitle);
        });
    if (!result.switchTo.isEmpty())
        SwitchToBank(result.switchTo);
}

namespace {

bool bankHasQuestions() {
    TDbQuery query(DataModule1->ADOConnection1);
    query.OpenLines({QStringLiteral("SELECT EXISTS(SELECT 1 FROM 小题 WHERE 所属编号<>0) AS n")});
    return query.FieldAsInteger(QStringLiteral("n")) != 0;
}

} // namespace

// Nothing of the paper of the bank before stays: its numbers mean other
// questions in the next bank.
void TFrmMain::dropCurrentPaper() {
    DropCurrentPaper();
    if (WebBrowser1->HasShownPage())
        WebBrowser1->Navigate(QStringLiteral("about:blank"));
}

bool TFrmMain::SwitchToBank(const QString& bank) {
    const QString before = DataFilePath();
    Memory->Save();
    bool back = true;
    const QString why = SwitchBankFile(this, bank, back);
    if (!why.isEmpty())
        ShowMessage(
            QStringLiteral("题库“%1”%2，仍在使用原来的题库。").arg(DataFileCopy::Shown(bank), why),
            QStringLiteral("切换题库"), MsgIcon::Warning);
    if (!back)
        ShowMessage(QStringLiteral("原来的题库“%1”也无法再打开，请重新启动程序。")
                        .arg(DataFileCopy::Shown(before)),
                    QStringLiteral("切换题库"), MsgIcon::Error);
    if (!why.isEmpty())
        return false;
    takeBankIn();
    return true;
}

// Everything the window takes from a bank, as at start-up: parameters,
// caption, stylesheet, what is remembered for it, catalogue and first paper.
void TFrmMain::takeBankIn() {
    dropCurrentPaper();
    RunReportingErrors([this] {
        LoadSystemParameters();
        setWindowTitle(SoftwareTitle);
        WriteMainStyleSheet();
    });
    Memory->BankOpened();
    RunReportingErrors([this] {
        if (!bankHasQuestions()) {
            // A new bank: its catalogue, and what to do next instead of a refusal.
            showBankCatalogue();
            ShowMessage(
                QStringLiteral("题库“%1”里还没有试题。可以在“题库管理”中用“导入试题…”加入试题。")
                    .arg(BankNameOf(DataModule1->ADOConnection1)),
                QStringLiteral("切换题库"), MsgIcon::Information);
            return;
        }
        ActShiTiKuExecute();
    });
}
