#include "ShowTestResult.h"

#include "BrowserHost.h"
#include "DialogLook.h"
#include "Grading.h"
#include "MessageBox.h"
#include "ReportRowsStyle.h"
#include "ScriptFile.h"
#include "ScriptLiteral.h"
#include "ShownPaper.h"
#include "SpareBrowser.h"
#include "TestHistory.h"
#include "TypeSummary.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

TFrmShowTestResult::TFrmShowTestResult(QWidget* mainWindow, const TReportOptions& options,
                                       Build build)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
    , options_(options) {
    setWindowTitle(QStringLiteral("测试结果"));
    setFixedSize(688, 406);
    setFont(DialogFont(font()));

    // The main window's spare browser when it has one: its blank page is ready.
    QWidget* place = TakeBrowserPlace(mainWindow, WebBrowser1);
    place->setParent(this);
    place->setGeometry(8, 8, 670, 337);
    place->show();
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("关闭"), this);
    BitBtn1->setGeometry(591, 351, 89, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // The page takes the keys it is given before a shortcut of the window sees
    // them; Esc closes the window from there too.
    qApp->installEventFilter(this);

    centreOver(mainWindow);
    if (build == Build::Now)
        FormCreate();
    else
        WebBrowser1->Preload(QStringLiteral("about:blank"));
}

TFrmShowTestResult::~TFrmShowTestResult() = default;

void TFrmShowTestResult::centreOver(QWidget* mainWindow) {
    if (!mainWindow)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow->frameGeometry().center());
    move(frame.topLeft());
}

void TFrmShowTestResult::Prepare(const std::vector<std::unique_ptr<TTest>>& runs) {
    QStringList lines = ReportHeadLines(options_.secondsTaken);
    preparedCells_.clear();
    for (const auto& run : runs) {
        lines << TallyRowLines(*run);
        preparedCells_.push_back(TallyAnswerCellTexts(*run));
    }
    // The blank page started with the window is ready by now, or nearly.
    const QString write = TBrowserHost::WriteLinesScript(lines);
    WebBrowser1->Navigate(QStringLiteral("about:blank"));
    // The rows' style comes before the first layout, which is forced here so
    // that the browser does it now rather than when the document is closed.
    prepared_ =
        WebBrowser1->Start(write + QStringLiteral(";\n") + ReportRowsStyleStatement() +
                           QStringLiteral(";\ndocument.body.getBoundingClientRect().height"));
}

void TFrmShowTestResult::FormCreate() {
    const TShownPaper& paper = CurrentPaper();
    const auto& TestList = paper.TestList;
    const QStringList byType = TypeSummaryLines(SumByType(TestList, paper.TextAnswerList),
                                                UnjudgedCount(paper.TextAnswerList));
    if (prepared_) {
        if (preparedCells_.size() == TestList.size()) {
            completePrepared(byType);
            return;
        }
        // Rows for other runs than the tallies have: the page is written anew.
        WebBrowser1->Wait(*prepared_);
        prepared_.reset();
    }
    WebBrowser1->Navigate(QStringLiteral("about:blank"));
    // One call for all lines: a paper of many short runs of types has many rows.
    WebBrowser1->WriteLines(TestReportLines(TestList, totals_, options_.secondsTaken, byType));
    // Ends the written document, so the page counts as loaded; closing lays it
    // out, so the rows' style comes first.
    WebBrowser1->RunScript(ReportRowsStyleStatement() + QStringLiteral(";\ndocument.close()"));
}

void TFrmShowTestResult::completePrepared(const QStringList& byType) {
    WebBrowser1->Wait(*prepared_);
    prepared_.reset();
    const auto& TestList = CurrentPaper().TestList;
    // [row, 答对, 得分, 正确率, ...] for the rows whose answers changed their cells.
    QStringList changed;
    for (size_t i = 0; i < TestList.size(); ++i) {
        const QStringList cells = TallyAnswerCellTexts(*TestList[i]);
        if (cells != preparedCells_[i])
            changed << QString::number(i + 1) << cells;
    }
    preparedCells_.clear();
    WebBrowser1->RunScript(ScriptCall(QStringLiteral("changed"),
                                      ScriptFile(QStringLiteral(":/exam/scripts/report-cells.js")),
                                      ScriptArray(changed)));
    WebBrowser1->WriteLines(ReportTailLines(TestList, totals_, byType));
    // Ends the written document, so the page counts as loaded.
    WebBrowser1->RunScript(QStringLiteral("document.close()"));
}

bool TFrmShowTestResult::FormCloseQuery() {
    QuerySave();
    return true;
}

bool TFrmShowTestResult::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget != this && widget->window() == this) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmShowTestResult::done(int result) {
    // A message box of the close question must not start a second close.
    if (closing_)
        return;
    const QScopedValueRollback guard(closing_, true);
    if (FormCloseQuery())
        QDialog::done(result);
}

void TFrmShowTestResult::QuerySave() {
    if (!options_.storable)
        return;
    if (ShowMessage(QStringLiteral("是否将本次测试结果保存到测试历史中？(Y/N)"),
                    QStringLiteral("保存测试历史"), MsgIcon::Question,
                    MsgButtons::YesNo) != MsgResult::Yes)
        return;
    try {
        StoreTest(totals_, CurrentPaper(), QDateTime::currentDateTime(), options_.secondsTaken);
    } catch (const TestHistoryError& error) {
        ShowMessage(error.Failed() == TestHistoryError::Part::Test
                        ? QStringLiteral("保存测试结果到测试历史中出错，请重新操作！")
                        : QStringLiteral("保存测试题目到测试历史中出错，请重新操作！"),
                    QStringLiteral("保存失败"), MsgIcon::Warning);
        return;
    }
    ShowMessage(QStringLiteral("已经成功地保存到测试历史中！"), QStringLiteral("保存成功"),
                MsgIcon::Information);
}
