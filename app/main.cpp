#include "ApplicationEnd.h"
#include "ChineseDates.h"
#include "DataFolderSetup.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "MessageBox.h"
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

    if (const QString problem = SetUpFoldersOfThisProgram(); !problem.isEmpty()) {
        ShowMessage(problem, QStringLiteral("错误"), MsgIcon::Error);
        return 1;
    }

    TFrmMain window;
    if (!window.FormCreate())
        return 1;
    if (ApplicationEndRequested())
        return 0;
    window.Memory->ShowWindow();
    return app.exec();
}
