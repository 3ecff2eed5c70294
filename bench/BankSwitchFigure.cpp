/*
 * Times two start-ups in child runs of this same executable. The parent makes a temporary program
 * folder with the 10,000-question bank and a copy of it as a second bank, and records the first
 * section of each as the one to reopen. It then starts itself with a mode argument and the folder
 * in an environment variable. The child opens the main window, waits for its page to paint and
 * prints one line: either the seconds a bank switch took, or only that it is shown, which the
 * parent then times from process start.
 */
#include "BankSwitchFigure.h"

#include "BankMemory.h"
#include "BrowserHost.h"
#include "ChineseDates.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "ErrorReport.h"
#include "Figure.h"
#include "MainWindow.h"
#include "PaintWait.h"
#include "ProgramFolders.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace BankSwitchFigure {

namespace {

const char* const FolderVariable = "TIKORA_BENCH_SWITCH_FOLDER";

QString secondBank() {
    return BankFolder() + QStringLiteral("第二题库.db");
}

// `to` must end in a slash, as targets are joined to it by plain concatenation.
void copyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// A program folder with the 10,000-question bank as the shipped one and a
// copy of it as a second bank.
QString makeFolder(QTemporaryDir& dir) {
    QString folder = dir.path() + u'/';
    const QString source = BenchBankFolder(10000);
    copyTree(source + QStringLiteral("css"), folder + QStringLiteral("css/"));
    copyTree(source + QStringLiteral("images"), folder + QStringLiteral("images/"));
    QFile::copy(source + QStringLiteral("TIKO.db"), folder + QStringLiteral("TIKO.db"));
    QDir().mkpath(folder + QStringLiteral("题库"));
    QFile::copy(source + QStringLiteral("TIKO.db"), folder + QStringLiteral("题库/第二题库.db"));
    return folder;
}

// The program's start-up on the folder, as its main() does it.
bool startWindow(TFrmMain& window) {
    if (!window.FormCreate())
        return false;
    window.showMaximized();
    QApplication::processEvents();
    return true;
}

// Flushes the line to the waiting parent and ends the process at once, without running destructors
// or exit handlers.
void reportAndEnd(const QByteArray& line) {
    std::puts(line.constData());
    std::fflush(stdout);
    std::_Exit(0);
}

// The synthetic bank keeps its questions in the sections below its chapters:
// both banks open at their first section, as a user would have left them.
void rememberFirstSections() {
    TDbConnection bank;
    OpenDataFile(bank, DataFilePath());
    TDbQuery first(bank);
    // The lowest-numbered question gives the section to open; the two banks are byte copies, so
    // one section fits both.
    first.OpenLines({QStringLiteral("SELECT 所属编号 FROM 小题 ORDER BY 小题号 LIMIT 1")});
    const int section = first.FieldAsInteger(QStringLiteral("所属编号"));
    const QString node = QStringLiteral("catalogue/lastNode");
    QSettings memory(UserMemoryPath(), QSettings::IniFormat);
    memory.setValue(node, section);
    // KeyOfOpenBank is taken while the data file path names the second bank, and the path is
    // cleared again afterwards.
    SetDataFilePath(secondBank());
    memory.setValue(BankMemory::KeyOfOpenBank(node), section);
    SetDataFilePath({});
}

double runChild(const char* mode, bool secondRemembered) {
    QTemporaryDir dir;
    const QString folder = makeFolder(dir);
    SetProgramFolder(folder);
    rememberFirstSections();
    if (secondRemembered)
        BankMemory::RememberOpened(secondBank());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FolderVariable), folder);
    child.setProcessEnvironment(environment);
    // The clock starts before the child process does, so the cold figure includes process start-up
    // up to the painted page.
    const double start = WallSeconds();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    QByteArray out;
    // Reads until a full line arrives, each wait allowing two minutes; a child that exits without
    // the line ends in the throw below.
    while (!out.contains("\n") && child.waitForReadyRead(120000))
        out += child.readAllStandardOutput();
    const double shown = WallSeconds() - start;
    child.waitForFinished(10000);
    if (out.startsWith("switched "))
        return out.mid(9).trimmed().toDouble();
    if (out.startsWith("shown"))
        return shown;
    throw std::runtime_error(std::string(mode) + " did not show its page");
}

} // namespace

int RunChild(int argc, char** argv) {
    const bool switching = qstrcmp(argv[1], SwitchChild) == 0;
    if (!switching && qstrcmp(argv[1], ColdChild) != 0)
        return -1;
    PreferChineseDates();
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    TikoraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    LoadChineseTranslations(app);
    SetProgramFolder(qEnvironmentVariable(FolderVariable));
    TFrmMain window;
    if (!startWindow(window))
        return 1;
    QWebEnginePage& page = *window.WebBrowser1->View()->page();
    if (switching) {
        // Runs once the event loop has started; the captured references stay valid because every
        // path ends the process before app.exec() returns.
        QTimer::singleShot(0, [&window, &page] {
            // Up to the other bank's first paper painted.
            WaitForPaint(page);
            const double start = WallSeconds();
            if (!window.SwitchToBank(secondBank()))
                std::_Exit(1);
            WaitForPaint(page);
            reportAndEnd("switched " + QByteArray::number(WallSeconds() - start));
        });
    } else {
        QTimer::singleShot(0, [&page] {
            WaitForPaint(page);
            reportAndEnd("shown");
        });
    }
    return app.exec();
}

double Switch() {
    return runChild(SwitchChild, false);
}

double ColdStart() {
    // Marks the second bank as last opened before the child starts, so the cold start is on that
    // bank.
    return runChild(ColdChild, true);
}

} // namespace BankSwitchFigure
