#pragma once

#include "TestReport.h"

#include <QDialog>
#include <optional>

class QPushButton;
class TBrowserHost;

// What a report is about beyond the tallies.
struct TReportOptions {
    // A mock exam: the seconds it took, shown and stored with the test.
    std::optional<int> secondsTaken;
    // False for a paper whose result is stored already: closing asks nothing.
    bool storable = true;
};

// The result report of a grading: the tallies of TestList as a table in a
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

    // Writes the report page of TestList and sets the totals.
    void FormCreate();
    // Asks and stores; the window closes afterwards whatever the answer.
    bool FormCloseQuery();
    // Asks whether to store the test; on Yes stores it with ShiTiList and tells
    // the user the outcome.
    void QuerySave();

    TBrowserHost* WebBrowser1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    // The one way out of the window: the button, the close box and Esc all end here.
    void done(int result) override;

private:
    void centreOver(QWidget* mainWindow);

    TTestTotals totals_;
    TReportOptions options_;
    bool closing_ = false;
};
