// tikora-bench-web FIGURE value|floor: what a user waits for on a paper of
// 10,000 favourite questions in the program's main window (offscreen), each up
// to the frame that shows it painted, against a floor doing the same change to
// the same page in a bare view with the same page scripts.

#include "BareView.h"
#include "BrowserHost.h"
#include "Figure.h"
#include "MainWindow.h"
#include "ModalRunner.h"
#include "PaintWait.h"
#include "PaperDisplay.h"
#include "ProcessTreeMemory.h"
#include "ProgramDesk.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "ReportRowsStyle.h"
#include "ScriptLiteral.h"
#include "ShowTestResult.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <stdexcept>

namespace {

constexpr int Questions = 10000;

// Lets the browser finish what it does after a call returned.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QUrl pageUrl() {
    return QUrl::fromLocalFile(QuestionPagePath());
}

// A bare view of the main browser's size and page scripts, showing the paper
// the main window showed first (if any), as the main browser does before the
// figure.
std::unique_ptr<TBareView> bareViewBeside(TProgramDesk& desk) {
    const QWebEngineView* main = desk.Window().WebBrowser1->View();
    auto bare =
        std::make_unique<TBareView>(ScriptsOf(desk.PaperPage()), main->width(), main->height());
    bare->Window().show();
    if (desk.Window().WebBrowser1->HasShownPage()) {
        bare->Load(pageUrl());
        WaitForPaint(bare->Page());
    }
    return bare;
}

// From the command that builds the paper to the paper painted in the main window.
double paperShow() {
    TProgramDesk desk(Questions);
    desk.PutFavourites();
    const double start = WallSeconds();
    BuildAndShowPaper(*desk.Window().WebBrowser1, desk.Favourites());
    WaitForPaint(desk.PaperPage());
    const double spent = WallSeconds() - start;
    desk.RequireNoMessage();
    return spent;
}

// The same file loaded over the same first paper in the bare view, and painted.
double paperShowFloor() {
    TProgramDesk desk(Questions);
    const auto bare = bareViewBeside(desk);
    desk.PutFavourites();
    BuildQuestionPage(desk.Favourites());
    const double start = WallSeconds();
    bare->Load(pageUrl());
    WaitForPaint(bare->Page());
    return WallSeconds() - start;
}

// What the report window shows once painted, kept by a grading of the figure's
// own before the floor is timed: its page with its adopted style, its size,
// and the titles grading coloured on the paper.
struct GradedState {
    QString reportHtml;
    QSize reportBrowserSize;
    QStringList redTitles;
};

// The report as the grade button shows it, with `shown` called once it is painted.
void gradeShowingReport(TProgramDesk& desk, const std::function<void(TFrmShowTestResult&)>& shown) {
    SetModalHandlers({[&](QDialog& dialog) {
                          auto& report = dynamic_cast<TFrmShowTestResult&>(dialog);
                          report.show();
                          WaitForPaint(*report.WebBrowser1->View()->page());
                          shown(report);
                          return int(QDialog::Rejected);
                      },
                      {},
                      {}});
    desk.Window().ToolButton8Click();
    SetModalHandlers({});
}

// Nothing ticked: every title turns red. From the grade button to the report painted.
double grade() {
    TProgramDesk desk(Questions);
    desk.ShowFavourites();
    settle(500);
    double painted = 0;
    const double start = WallSeconds();
    gradeShowingReport(desk, [&](TFrmShowTestResult&) { painted = WallSeconds(); });
    desk.RequireNoMessage();
    if (painted == 0)
        throw std::runtime_error("no report");
    return painted - start;
}

GradedState gradedState(TProgramDesk& desk) {
    GradedState state;
    gradeShowingReport(desk, [&](TFrmShowTestResult& report) {
        state.reportHtml =
            report.WebBrowser1->RunScript(QStringLiteral("document.documentElement.outerHTML"))
                .toString();
        state.reportBrowserSize = report.WebBrowser1->View()->size();
    });
    state.redTitles =
        desk.Window()
            .WebBrowser1
            ->RunScript(QStringLiteral(
                "Array.prototype.filter.call(document.querySelectorAll('span[id^=T]'),"
                " function (e) { return e.style.color !== ''; })"
                ".map(function (e) { return e.id; })"))
            .toStringList();
    if (state.reportHtml.isEmpty() || state.redTitles.isEmpty())
        throw std::runtime_error("the grading of the floor showed nothing");
    return state;
}

// Reads what was answered in one call (the ticked inputs and the typed texts)
// and colours the same titles in a second, while a blank view made beforehand
// writes the same report page with its rows' style; up to that report window
// painted.
double gradeFloor() {
    TProgramDesk desk(Questions);
    desk.ShowFavourites();
    const GradedState graded = gradedState(desk);
    desk.ShowFavourites(); // the paper as it was before grading
    TBareView report({}, graded.reportBrowserSize.width(), graded.reportBrowserSize.height());
    report.Load(QUrl(QStringLiteral("about:blank")));
    settle(500);
    TBrowserHost& paper = *desk.Window().WebBrowser1;
    const double start = WallSeconds();
    bool written = false;
    report.Page().runJavaScript(
        QStringLiteral("document.open();\ndocument.write(%1);\n%2;\n"
                       "document.close();")
            .arg(ScriptString(graded.reportHtml), ReportRowsStyleStatement()),
        QWebEngineScript::MainWorld, [&](const QVariant&) { written = true; });
    const QVariant answers = paper.RunScript(QStringLiteral(
        "[Array.prototype.map.call(document.querySelectorAll('input:checked'),\n"
        "     function (e) { return e.id; }),\n"
        " Array.prototype.map.call(document.querySelectorAll('input[type=text], textarea'),\n"
        "     function (e) { return e.value; })]"));
    paper.RunScript(QStringLiteral("(function (ids) {\n"
                                   "  for (var i = 0; i < ids.length; i++)\n"
                                   "    document.getElementById(ids[i]).style.color = 'red';\n"
                                   "  return document.body.getBoundingClientRect().height;\n"
                                   "})(%1)")
                        .arg(ScriptArray(graded.redTitles)));
    while (!written)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    report.Window().show();
    WaitForPaint(report.Page());
    const double spent = WallSeconds() - start;
    if (answers.toList().size() != 2)
        throw std::runtime_error("answers missing");
    return spent;
}

// "显示全部答案" then "隐藏全部答案" from the toolbar, each up to the paper painted.
double showAll() {
    TProgramDesk desk(Questions);
    desk.ShowFavourites();
    settle(500);
    const double start = WallSeconds();
    for (int i = 0; i < 2; ++i) {
        desk.Window().ToolButton1Click();
        WaitForPaint(desk.PaperPage());
    }
    const double spent = WallSeconds() - start;
    desk.RequireNoMessage();
    return spent;
}

// One pass that sets the same display and texts, each way, on the same paper
// in the bare view, each up to the paper painted.
double showAllFloor() {
    TProgramDesk desk(Questions);
    const auto bare = bareViewBeside(desk);
    desk.PutFavourites();
    BuildQuestionPage(desk.Favourites());
    bare->Load(pageUrl());
    WaitForPaint(bare->Page());
    settle(500);
    const QString pass = QStringLiteral(
        "(function (show) {\n"
        "  var labels = document.querySelectorAll('span[id^=ShowButton]');\n"
        "  for (var i = 0; i < labels.length; i++) {\n"
        "    document.getElementById('Answer' + labels[i].id.substr(10)).style.display =\n"
        "      show ? '' : 'none';\n"
        "    labels[i].textContent = show ? '隐藏答案' : '显示答案';\n"
        "  }\n"
        "})(%1)");
    const double start = WallSeconds();
    for (const int show : {1, 0}) {
        bare->Run(pass.arg(show));
        WaitForPaint(bare->Page());
    }
    return WallSeconds() - start;
}

// A new user's favourites paper of the whole 100,000-question bank opened,
// graded (the report painted) and all its answers shown: the peak memory of
// the whole program, its browser processes included, in GiB.
double paper100kMemory() {
    TProgramDesk desk(100000);
    TProcessTreeMemory memory;
    desk.ShowFavourites();
    gradeShowingReport(desk, [](TFrmShowTestResult&) {});
    desk.Window().ToolButton1Click();
    WaitForPaint(desk.PaperPage());
    desk.RequireNoMessage();
    return memory.PeakBytes() / double(1 << 30);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<Figure> figures = {
        {QStringLiteral("grade_10k"), grade, gradeFloor},
        {QStringLiteral("show_all_10k"), showAll, showAllFloor},
        {QStringLiteral("paper_show_10k"), paperShow, paperShowFloor},
        {QStringLiteral("paper_100k_memory"), paper100kMemory, {}},
    };
    return RunFigure(argc, argv, figures);
}
