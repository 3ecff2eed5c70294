#include "ApplicationEnd.h"
#include "ChineseDates.h"
#include "DataFolderSetup.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "UserMemory.h"

#include <QIcon>

int main(int argc, char** argv) {
    PreferChineseDates(); // before the application reads the locale
    // Qt's compiled shaders of the browser would otherwise go to ~/.cache.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    TikoraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cn.tikora.Tikora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tikora.png")));
    LoadChineseTranslations(app);

    if (const QString problem = ChooseFoldersOfThisProgram(); !problem.isEmpty()) {
        ShowMessage(problem, QStringLiteral("错误"), MsgIcon::Error);
        return 1;
    }

    // Before anything in the data folder is touched, the first copy of the
    // shipped files into a per-user folder included.
    TSingleInstance instance(DataFolder());
    if (!instance.Start())
        return 0;
    if (const QString problem = FillDataFolder(); !problem.isEmpty()) {
        ShowMessage(problem, QStringLiteral("错误"), MsgIcon::Error);
        return 1;
    }
    TFrmMain window;
    instance.OnShowRequest([&window] { BringToFront(window); });
    // A step of start-up that cannot go on without the data file ends the
    // program, with the error shown rather than lost.
    bool started = false;
    RunReportingErrors([&] { started = window.FormCreate(); });
    if (!started)
        return 1;
    if (ApplicationEndRequested())
        return 0;
    window.Memory->ShowWindow();
    return app.exec();
}
