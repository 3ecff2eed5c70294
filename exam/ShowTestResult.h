#pragma once

#include "BrowserHost.h"
#include "TestReport.h"

#include <QDialog>
#include <optional>

class QPushButton;
class TTest;

// What a report is about beyond the tallies.
struct TReportOptions {
    // A mock exam: the seconds it took, shown and stored with the test.
    std::optional<int> secondsTaken;
    // False for a paper whose result is stored already: closing asks nothing.
    bool storable = true;
};

// The result report of a grading: the tallies of the current paper's TestList
// as a table in a
// browser of its own, built when the window is created. Every way of closing
// the window asks once whether the test goes into the history.
class TFrmShowTestResult final : public QDialog {
    Q_OBJECT
public:
    // When the page is built: as the window is made, or by a later call of
    // FormCreate, its browser preparing the blank page meanwhile (so that
    // grading can read the paper at the same time).
    enum class Build { Now, Later };

    // The window has no owner; it is centred over `mainWindow` when one is given.
    explicit TFrmShowTestResult(QWidget* mainWindow = nullptr, const TReportOptions& options = {},
                                Build build = Build::Now);
    ~TFrmShowTestResult() override;
    Q_DISABLE_COPY_MOVE(TFrmShowTestResult)

    // Before the tallies are known (Build::Later): writes the page's head and
    // a row for each of `runs`, the runs of types of the paper whose answers
    // are not read yet, and has the browser lay them out without waiting for
    // it, while the program reads the paper. FormCreate then puts the answers
    // into those rows; the page is the same as one written at once.
    void Prepare(const std::vector<std::unique_ptr<TTest>>& runs);
    // Writes the report page of the current paper's TestList and sets the totals.
    void FormCreate();
    // Asks and stores; the window closes afterwards whatever the answer.
    bool FormCloseQuery();
    // Asks whether to store the test; on Yes stores it with the current paper and tells
    // the user the outcome.
    void QuerySave();

    TBrowserHost* WebBrowser1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    // The one way out of the window: the button, the close box and Esc all end here.
    void done(int result) override;

protected:
    // Esc pressed in the page closes the window as Esc on the window does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOver(QWidget* mainWindow);
    void completePrepared(const QStringList& byType);

    TTestTotals totals_;
    TReportOptions options_;
    // The page being written by Prepare, and the answer cells of its rows.
    std::optional<TPendingScript> prepared_;
    std::vector<QStringList> preparedCells_;
    bool closing_ = false;
};
