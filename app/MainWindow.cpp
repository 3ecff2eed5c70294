#include "MainWindow.h"

#include "ApplicationEnd.h"
#include "DataError.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "EncryptionMDB.h"
#include "Global.h"
#include "MessageBox.h"
#include "SystemParameters.h"
#include "TileBar.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

TFrmMain::TFrmMain(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tikora"));
    QFont base(QStringLiteral("宋体"));
    base.setPixelSize(14);
    setFont(base);
}

TFrmMain::~TFrmMain() = default;

bool TFrmMain::openDataFile() {
    const QString folder = ProgramFolder();
    const QString dataFile = folder + QStringLiteral("TIKO.db");
    // A scratch copy left by an older version of the program is of no use any more.
    QFile::remove(folder + QStringLiteral("temp.db"));
    const QFileInfo info(dataFile);
    // The owner's write bit counts too: root may write anything, but a file the
    // user made read-only is meant to stay untouched.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
        ShowMessage(QStringLiteral("数据文件 TIKO.db 是只读的，程序无法打开它。"
                                   "请取消该文件的只读属性后重新启动程序。"),
                    QStringLiteral("错误"), MsgIcon::Error);
        return false;
    }
    bool connected = true;
    try {
        WriteOpeningHeader(dataFile);
        DataModule1->ADOConnection1.ConnectionString =
            TDbConnection::BuildConnectionString(folder, CurrentDeployment().password);
        DataModule1->ADOConnection1.Open();
    } catch (const DbError&) {
        connected = false;
    }
    // The file goes back under the resting header whether or not it opened.
    try {
        WriteRestingHeader(dataFile);
    } catch (const DbError&) {
        connected = false;
    }
    if (!connected)
        ShowMessage(QStringLiteral("打开数据库出现严重的错误，程序将中止！"),
                    QStringLiteral("错误"), MsgIcon::Error);
    return connected;
}

bool TFrmMain::FormCreate() {
    PaperShown = false;
    const QString folder = ProgramFolder();
    if (!QFileInfo(folder + QStringLiteral("css")).isDir()) {
        ShowMessage(QStringLiteral("程序文件夹中缺少 css 文件夹，试题无法显示。请重新安装程序。"),
                    QStringLiteral("错误"), MsgIcon::Error);
        RequestApplicationEnd();
        return false;
    }
    SetCurrentDeployment(DeploymentSettings::ForFolder(folder));
    if (!DataModule1)
        DataModule1 = new TDataModule1;
    if (!openDataFile()) {
        RequestApplicationEnd();
        return false;
    }
    LoadSystemParameters();
    setWindowTitle(SoftwareTitle);

    panel1_ = new QWidget(this);
    auto* layout = new QVBoxLayout(panel1_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tileBar_ = new TTileBar(panel1_);
    connect(tileBar_, &TTileBar::commandRequested, this, &TFrmMain::runTileCommand);
    layout->addWidget(tileBar_);
    layout->addStretch(1);
    setCentralWidget(panel1_);
    return true;
}

void TFrmMain::runTileCommand(int) {}

bool TFrmMain::FormCloseQuery() {
    if (ShowMessage(QStringLiteral("是否要退出系统？(Y/N)"), QStringLiteral("询问"),
                    MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    QFile::remove(ProgramFolder() + QStringLiteral("css/Question.html"));
    return true;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (ApplicationEndRequested() || FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
