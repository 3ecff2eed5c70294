// tikora-bench-web FIGURE value|floor: the figures of showing, grading and
// answering a paper of 10,000 questions in the real browser, each against a
// floor measured on the same page in the same kind of process.

#include "BrowserHost.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "Figure.h"
#include "Global.h"
#include "Grading.h"
#include "PaperDisplay.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "ShowTestResult.h"
#include <cstdio>

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>
#include <stdexcept>

namespace {

constexpr int Questions = 10000;

// Lets the browser finish what it does after a call returned (layout, paint).
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The synthetic bank of 10,000 questions opened as the program opens its data
// file, every question on XiaoTiList as the favourites put them (page mode 4),
// and a window with the main browser, which has shown about:blank.
class Desk final {
public:
    Desk()
        : folder_(BenchBankFolder(Questions)) {
        SetProgramFolder(folder_);
        OpenDataFile(module_.ADOConnection1, folder_ + QStringLiteral("TIKO.db"));
        DataModule1 = &module_;
        TDbQuery& q = module_.ADOQuery2;
        q.OpenLines({QStringLiteral("SELECT 小题号 FROM 小题")});
        for (; !q.Eof(); q.Next()) {
            XiaoTiList.push_back(std::make_unique<TXiaoTi>());
            XiaoTiList.back()->XiaoTiHao = q.FieldAsInteger(QStringLiteral("小题号"));
        }
        q.Close();
        PageMode = 4;
        window_.resize(1280, 900);
        window_.show();
        host_ = new TBrowserHost(&window_);
        host_->Navigate(QStringLiteral("about:blank"));
    }
    ~Desk() { DataModule1 = nullptr; }

    TBrowserHost& Host() { return *host_; }

    // The paper built and shown, untimed, and the browser done with it.
    void ShowPaper() {
        BuildAndShowPaper(*host_, QStringLiteral("收藏夹试题"));
        settle(2000);
    }

private:
    QString folder_;
    TDataModule1 module_;
    QWidget window_;
    TBrowserHost* host_ = nullptr;
};

double timed(const std::function<void()>& work) {
    const double start = WallSeconds();
    work();
    return WallSeconds() - start;
}

// From the call that builds the paper to the page loaded in the main browser.
double paperShow() {
    Desk desk;
    return timed([&] { BuildAndShowPaper(desk.Host(), QStringLiteral("收藏夹试题")); });
}

// A bare browser loading the same page file.
double paperShowFloor() {
    Desk desk;
    BuildQuestionPage(QStringLiteral("收藏夹试题"));
    QWebEngineView bare;
    bare.resize(1280, 900);
    bare.show();
    const auto load = [&bare](const QUrl& url) {
        QEventLoop loop;
        QObject::connect(&bare, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        bare.load(url);
        loop.exec();
    };
    load(QUrl(QStringLiteral("about:blank")));
    return timed([&] { load(QUrl::fromLocalFile(QuestionPagePath())); });
}

// Forces the layout that the last change needs, so that its cost is counted.
void layOut(TBrowserHost& host) {
    host.RunScript(QStringLiteral("document.body.getBoundingClientRect().height"));
}

// Nothing ticked: every title turns red. Up to the report built, as the
// grade button builds it, and the paper laid out with its red titles.
double grade() {
    Desk desk;
    desk.ShowPaper();
    return timed([&] {
        if (!GradeIntoReport(desk.Host(), desk.Host().View()->window(), {}))
            throw std::runtime_error("no paper");
        layOut(desk.Host());
    });
}

// One script call that indexes the inputs once and returns every checked state.
double gradeFloor() {
    Desk desk;
    desk.ShowPaper();
    QStringList ids;
    for (const auto& entry : ShiTiList)
        for (int i = 0; i < entry->NumOfSel; ++i)
            ids << QStringLiteral("%1/%2").arg(entry->XiaoTiHao).arg(i);
    const QString array = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
    return timed([&] {
        const QVariant states = desk.Host().RunScript(
            QStringLiteral(
                "(function (ids) {\n"
                "  var inputs = new Map(), all = document.getElementsByTagName('input');\n"
                "  for (var i = 0; i < all.length; i++)\n"
                "    if (!inputs.has(all[i].id)) inputs.set(all[i].id, all[i]);\n"
                "  return ids.map(function (id) {\n"
                "    var e = inputs.get(id);\n"
                "    return !!(e && e.checked);\n"
                "  });\n"
                "})(%1)")
                .arg(array));
        if (states.toList().size() != ids.size())
            throw std::runtime_error("states missing");
    });
}

// "显示全部答案" then "隐藏全部答案", as the toolbar runs them.
double showAll() {
    Desk desk;
    desk.ShowPaper();
    return timed([&] {
        desk.Host().RunScript(QStringLiteral("showAllAnswer(1)"));
        layOut(desk.Host());
        desk.Host().RunScript(QStringLiteral("showAllAnswer(0)"));
        layOut(desk.Host());
    });
}

// One script that sets the same display and texts in one pass, each way.
double showAllFloor() {
    Desk desk;
    desk.ShowPaper();
    const QString pass = QStringLiteral(
        "(function (show) {\n"
        "  var labels = document.querySelectorAll('span[id^=ShowButton]');\n"
        "  for (var i = 0; i < labels.length; i++) {\n"
        "    document.getElementById('Answer' + labels[i].id.substr(10)).style.display =\n"
        "      show ? '' : 'none';\n"
        "    labels[i].textContent = show ? '隐藏答案' : '显示答案';\n"
        "  }\n"
        "})(%1)");
    return timed([&] {
        desk.Host().RunScript(pass.arg(1));
        layOut(desk.Host());
        desk.Host().RunScript(pass.arg(0));
        layOut(desk.Host());
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<Figure> figures = {
        {QStringLiteral("grade_10k"), grade, gradeFloor},
        {QStringLiteral("show_all_10k"), showAll, showAllFloor},
        {QStringLiteral("paper_show_10k"), paperShow, paperShowFloor},
    };
    return RunFigure(argc, argv, figures);
}
