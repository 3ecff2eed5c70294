/*
 * Holds the main window's start-up, close and tile dispatch. FormCreate must run after
 * construction. It builds the layout, checks the css folder and sets the deployment. Then it opens
 * the start bank and checks for an unclean end, ending the program on any failure. Later steps
 * report their errors but keep the window. Closing asks for confirmation unless an end was
 * requested, and saves Memory when the close goes ahead.
 */
#include "MainWindow.h"

#include "ApplicationEnd.h"
#include "BankMemory.h"
#include "BrowserHost.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataFileStartup.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "DialogLook.h"
#include "ErrorReport.h"
#include "ExamRoom.h"
#include "ExternalContainer.h"
#include "Global.h"
#include "MLKC.h"
#include "MemoryStates.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "ShownPaper.h"
#include "StyleSheet.h"
#include "SystemParameters.h"
#include "TileBar.h"
#include "UserMemory.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>

TFrmMain::TFrmMain(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tikora"));
    setFont(DialogFont(font()));
}

TFrmMain::~TFrmMain() = default;

bool TFrmMain::openDataFile() {
    const QString dataFile = DataFilePath();
    // A scratch copy left by an older version of the program is of no use any more.
    QFile::remove(OldScratchCopyPath());
    DataFileStartup::Tidy(dataFile);
    const QFileInfo info(dataFile);
    // The owner's write bit counts too: root may write anything, but a file the
    // user made read-only is meant to stay untouched.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
        ShowMessage(QStringLiteral("数据文件 TIKO.db 是只读的，程序无法打开它。"
                                   "请取消该文件的只读属性后重新启动程序。"),
                    QStringLiteral("错误"), MsgIcon::Error);
        return false;
    }
    // The opening header goes in, the connection opens, the resting header goes
    // back, whether or not the connection opened.
    bool connected = true;
    try {
        OpenDataFile(DataModule1->ADOConnection1, dataFile, CurrentDeployment());
    } catch (const DbError&) {
        connected = false;
    }
    // Memory states are completed only on an open connection.
    if (connected)
        CompleteMemoryStatesAfterOpen(DataModule1->ADOConnection1);
    if (!connected)
        ShowMessage(QStringLiteral("打开数据库出现严重的错误，程序将中止！"),
                    QStringLiteral("错误"), MsgIcon::Error);
    return connected;
}

bool TFrmMain::FormCreate() {
    const QString folder = DataFolder();
    // Runs first, because WebBrowser1 is used on the next line.
    buildLayout();
    WebBrowser1->RestrictToFolder(folder);
    f = std::make_unique<TExternalContainer>(WebBrowser1, WebFolder());
    DropCurrentPaper();
    if (!QFileInfo(WebFolder()).isDir()) {
        ShowMessage(QStringLiteral("程序文件夹中缺少 css 文件夹，试题无法显示。请重新安装程序。"),
                    QStringLiteral("错误"), MsgIcon::Error);
        RequestApplicationEnd();
        return false;
    }
    // OpenDataFile takes CurrentDeployment(), so the deployment is set before any bank opens.
    SetCurrentDeployment(DeploymentSettings::ForFolder(folder));
    // The data module is created once and reused if it already exists.
    if (!DataModule1)
        DataModule1 = new TDataModule1;
    if (!openStartBank()) {
        RequestApplicationEnd();
        return false;
    }
    // ReopenDataFile is handed over so that the check can reopen the file itself.
    if (!DataFileStartup::CheckAfterUncleanEnd(this, DataFilePath(), ReopenDataFile)) {
        RequestApplicationEnd();
        return false;
    }
    BankMemory::RememberOpened(DataFilePath());
    // With the data file open the program can go on whatever fails next: each
    // step's error is reported, and the user keeps a working window.
    RunReportingErrors([this] {
        LoadSystemParameters();
        setWindowTitle(SoftwareTitle);
        EnsureMainStyleSheet();
    });
    // A separate run, so a failing catalogue still leaves the parameters and title loaded.
    RunReportingErrors([this] { ActShiTiKuExecute(); });
    ShowDueCount();
    return true;
}

bool TFrmMain::FormCloseQuery() {
    if (ShowMessage(QStringLiteral("是否要退出系统？(Y/N)"), QStringLiteral("询问"),
                    MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    // The clean-end mark is written only after the user says yes.
    QFile::remove(QuestionPagePath());
    DataFileStartup::MarkCleanEnd(DataFilePath());
    return true;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    // When an end was requested, no question is asked; Memory is saved before every accepted
    // close.
    if (ApplicationEndRequested() || FormCloseQuery()) {
        Memory->Save();
        event->accept();
    } else {
        event->ignore();
    }
}

void TFrmMain::runTileCommand(int tag) {
    // During an exam, MayLeave asks and ends the exam; a refusal skips the tile's command.
    if (!ExamRoom->MayLeave())
        return;
    switch (tag) {
    case PracticeTile:
        ActShiTiKuExecute();
        break;
    case MockExamTile:
        ActMLKCExecute();
        break;
    case SearchTile:
        ActSTCZExecute();
        break;
    case FavouritesTile:
        ActSCJSTExecute();
        break;
    case ReviewTile:
        ActWGZXExecute();
        break;
    case BackupTile:
        ActShuJuBeiFenExecute();
        break;
    case RestoreTile:
        ActShuJuHuanYuanExecute();
        break;
    case UserSettingsTile:
        ActYHSZExecute();
        break;
    // Both tiles open the tips catalogue.
    case CoursewareTile:
    case StudyTipsTile:
        ActShiTiJiQiaoExecute();
        break;
    case BankManagerTile:
        ActTKGLExecute();
        break;
    case DailyPaperTile:
        ActDailyPaperExecute();
        break;
    default:
        break;
    }
    // Runs after every tile that passed MayLeave, even an unknown tag.
    ShowDueCount();
}

void TFrmMain::ActMLKCExecute() {
    TFrmMLKC dialog(this);
    // A cancelled dialog starts nothing; the exam begins only after its paper is shown, so the
    // lock script acts on that paper.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    BuildAndShowPaper(*WebBrowser1, dialog.Paper());
    ExamRoom->Begin(dialog.ExamMinutes());
}
