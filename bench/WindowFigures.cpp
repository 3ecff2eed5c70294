// tikora-bench-window FIGURE value|floor: the figures that need the window
// system (offscreen) and the browser, run by scripts/bench.
//   startup      from process start to the first paper painted in the main
//                window, against a bare browser view with the same page scripts
//                started, loading the same page and painting it
//   search_100k  a search over every subject of the 100,000-question bank up to
//                the result list filled and shown, against its statement alone
//   bank_switch_10k  a switch between two banks of 10,000 questions up to the
//                second's first paper painted, against a cold start on that bank

#include "BankSwitchFigure.h"
#include "BareView.h"
#include "BrowserHost.h"
#include "BrowserPage.h"
#include "ChineseDates.h"
#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DataFolderSetup.h"
#include "DataModule.h"
#include "ErrorReport.h"
#include "FavouriteList.h"
#include "Figure.h"
#include "MainWindow.h"
#include "PageScript.h"
#include "PaintWait.h"
#include "PaperAssist.h"
#include "ProgramFolders.h"
#include "QuestionSearch.h"
#include "SCJST.h"
#include "Translations.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const char* const AppChild = "startup-app";
const char* const ViewChild = "startup-view";

// Tells the parent that the page is up, once the page has painted it, and
// ends without the teardown.
void reportPainted(QWebEnginePage& page) {
    QTimer::singleShot(0, [&page] {
        WaitForPaint(page);
        std::puts("shown");
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// The program's own start-up, as its main() does it.
int runApp(int argc, char** argv) {
    PreferChineseDates();
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    TikoraApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    LoadChineseTranslations(app);
    if (!SetUpFoldersOfThisProgram().isEmpty())
        return 1;
    TFrmMain window;
    if (!window.FormCreate())
        return 1;
    window.showMaximized();
    reportPainted(*window.WebBrowser1->View()->page());
    return app.exec();
}

// A bare browser view showing the page the program showed first, with the
// scripts the main browser gives every page: its page's own, the top of the
// page, `external` and the paper's assistant.
int runView(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QApplication app(argc, argv);
    if (!SetUpFoldersOfThisProgram().isEmpty())
        return 1;
    auto* page = new TBrowserPage(nullptr);
    page->SetBridge(WebFolder(), [](const QString&) { return QString(); });
    const QList<QWebEngineScript> scripts = {
        PageScript(QStringLiteral("tikora-from-top"),
                   QStringLiteral("history.scrollRestoration = 'manual';"),
                   QWebEngineScript::DocumentCreation, QWebEngineScript::MainWorld),
        PageScript(PaperAssistName, PaperAssistScript(), QWebEngineScript::DocumentReady,
                   QWebEngineScript::MainWorld)};
    TBareView view(scripts, 1024, 768, page);
    QObject::connect(page, &QWebEnginePage::loadFinished, [page](bool ok) {
        if (ok)
            reportPainted(*page);
    });
    view.Window().showMaximized();
    page->load(QUrl::fromLocalFile(QuestionPagePath()));
    return app.exec();
}

// Wall time from starting a child of this program to its report.
double timedChild(const char* mode) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double start = WallSeconds();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    QByteArray out;
    while (!out.contains("shown\n") && child.waitForReadyRead(120000))
        out += child.readAllStandardOutput();
    const double shown = WallSeconds() - start;
    child.waitForFinished(10000);
    if (!out.contains("shown\n"))
        throw std::runtime_error(std::string(mode) + " did not show its page");
    return shown;
}

// The search as the search dialog runs it once "开始查找" is pressed.
const QString SearchText = QStringLiteral("二叉树");

class OpenBank final {
public:
    OpenBank() {
        OpenDataFile(module_.ADOConnection1, BenchBankFolder(100000) + DataFileName);
        DataModule1 = &module_;
        names_ = QuestionSearch::ScopeEntryNames(module_.ADOQuery2);
    }
    ~OpenBank() { DataModule1 = nullptr; }
    OpenBank(const OpenBank&) = delete;
    OpenBank& operator=(const OpenBank&) = delete;
    TDataModule1& Module() { return module_; }
    const QStringList& Names() const { return names_; }

private:
    TDataModule1 module_;
    QStringList names_;
};

double search() {
    OpenBank bank;
    TDbQuery& query = bank.Module().ADOQuery2;
    const double start = CpuSeconds();
    const std::vector<int> scope = QuestionSearch::ScopeNumbers(query, bank.Names());
    QuestionSearch::OpenMatches(query, SearchText, scope);
    TFrmSCJST list;
    list.FillData(TListedQuestions(query));
    list.show();
    QApplication::processEvents();
    const double spent = CpuSeconds() - start;
    if (query.RecordCount() == 0)
        throw std::runtime_error("nothing found");
    return spent;
}

// The statement of the search, with the same condition as the program's (its
// byte search of a plain text), every column of every match read.
double searchFloor() {
    OpenBank bank;
    const std::vector<int> scope =
        QuestionSearch::ScopeNumbers(bank.Module().ADOQuery2, bank.Names());
    QStringList numbers;
    for (const int n : scope)
        numbers << QString::number(n);
    if (!QuestionSearch::IsPlainPiece(SearchText))
        throw std::runtime_error("the search text is not plain");
    const QByteArray sql = (QStringLiteral("SELECT * FROM 小题 WHERE CONTAINS_TEXT(题目内容, ?) "
                                           "AND 所属编号 IN(") +
                            numbers.join(QLatin1Char(',')) + QLatin1Char(')'))
                               .toUtf8();
    const QByteArray pattern = SearchText.toUtf8();
    sqlite3* db = bank.Module().ADOConnection1.Handle();
    const double start = CpuSeconds();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
    qint64 rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            sqlite3_column_text(stmt, c);
        ++rows;
    }
    sqlite3_finalize(stmt);
    const double spent = CpuSeconds() - start;
    if (rows == 0)
        throw std::runtime_error("nothing found");
    return spent;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2)
        if (const int code = BankSwitchFigure::RunChild(argc, argv); code >= 0)
            return code;
    if (argc == 2 && qstrcmp(argv[1], AppChild) == 0)
        return runApp(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], ViewChild) == 0)
        return runView(argc, argv);
    QApplication app(argc, argv);
    const std::vector<Figure> figures = {
        {QStringLiteral("startup"), [] { return timedChild(AppChild); },
         [] { return timedChild(ViewChild); }},
        {QStringLiteral("search_100k"), search, searchFloor},
        {QStringLiteral("bank_switch_10k"), BankSwitchFigure::Switch, BankSwitchFigure::ColdStart}};
    return RunFigure(argc, argv, figures);
}
