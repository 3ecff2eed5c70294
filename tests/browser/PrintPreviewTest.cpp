// The print preview: the dialog runs through the modal runner; the test stands
// in for it and has the preview paint the page into a PDF file.

#include "BrowserError.h"
#include "BrowserHost.h"
#include "BrowserTestSupport.h"
#include "ModalStandIn.h"
#include "TestBank.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

// The test writes a page into a temporary folder and loads it into a host inside a sized widget.
// It replaces the modal runner with a lambda, so no dialog blocks the test. The lambda then emits
// paintRequested itself with a PDF printer, so the preview's own handler renders the shown page
// into the file.
TEST(PrintPreview, PaintsTheShownPageThroughTheModalRunner) {
    QTemporaryDir dir;
    const QString page = QDir(dir.path()).filePath(QStringLiteral("卷.html"));
    WriteAll(page, HtmlPage({}, QStringLiteral("<h1>模拟考试</h1><p>第一题：1+1 等于几？</p>")));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("预览.pdf"));

    QWidget place;
    place.resize(800, 600);
    auto* host = new TBrowserHost(&place);
    host->Navigate(page);

    // The dialogs counter proves that exactly one dialog went through the runner. The resolution
    // variable keeps what the preview dialog's own printer was set to.
    int dialogs = 0;
    int resolution = 0;
    ModalStandIn standIn([&](QDialog& dialog) {
        ++dialogs;
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        // Any other dialog is rejected at once, so the test never waits on it.
        if (!preview)
            return int(QDialog::Rejected);
        // This is read from the dialog's printer, not from the test's printer below, and it is
        // expected to be 300 dpi.
        resolution = preview->printer()->resolution();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The handler paints into the printer passed here, so the PDF lands at the test's path
        // rather than wherever the dialog's printer points.
        emit preview->paintRequested(&printer);
        return int(QDialog::Accepted);
    });
    // PrintPreview returns only after the runner has called the lambda, so the checks below see
    // its results.
    host->PrintPreview(&place);

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(resolution, 300);
    const QByteArray bytes = ReadAll(pdf);
    // A "%PDF-" start and more than 1000 bytes show that pages were written, not just an empty
    // file.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1000);
}

// The printout: margins of 15 mm, the print style on top of the page's own, a
// busy cursor while the pages are made, and the screen unchanged.
TEST(PrintPreview, PrintsWithMarginsPrintStyleAndABusyCursor) {
    QTemporaryDir dir;
    const QString page = QDir(dir.path()).filePath(QStringLiteral("卷.html"));
    WriteAll(page, HtmlPage({}, QStringLiteral("<p>第一题</p><table class=\"TestToolBar\"><tr><td>"
                                               "显示答案</td></tr></table>")));
    QWidget place;
    place.resize(800, 600);
    auto* host = new TBrowserHost(&place);
    host->Navigate(page);

    QMarginsF margins;
    bool busyWhilePrinting = false;
    ModalStandIn standIn([&](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (!preview)
            return int(QDialog::Rejected);
        margins = preview->printer()->pageLayout().margins(QPageLayout::Millimeter);
        // A zero-delay timer fires on the next pass of the event loop. The check therefore sees
        // the cursor as it is while the pages are being made, not before or after.
        QTimer::singleShot(0, [&] {
            busyWhilePrinting = QApplication::overrideCursor() &&
                                QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("预览.pdf")));
        emit preview->paintRequested(&printer);
        return int(QDialog::Accepted);
    });
    const QString style = QStringLiteral(".TestToolBar { display: none !important; }");
    host->PrintPreview(&place, style);
    // Calling PrintPreview twice is what lets the style check below tell "added once" from "added
    // each time".
    host->PrintPreview(&place, style); // a second printout adds no second style

    EXPECT_EQ(margins, QMarginsF(15, 15, 15, 15));
    EXPECT_TRUE(busyWhilePrinting);
    // The wait cursor is removed again once both printouts are done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The script joins the count of print-media style elements with the first one's text. "1:"
    // plus the style means one element with exactly the given rule.
    EXPECT_EQ(
        host->RunScript(QStringLiteral("var s = document.querySelectorAll('style[media=print]');"
                                       "s.length + ':' + s[0].textContent"))
            .toString(),
        QStringLiteral("1:") + style);
    // On screen the toolbar still computes as "table", because the !important rule applies only to
    // print media.
    EXPECT_EQ(
        host->RunScript(
                QStringLiteral("getComputedStyle(document.querySelector('.TestToolBar')).display"))
            .toString(),
        QStringLiteral("table"));
    // Printing backgrounds stays off afterwards, so the view's settings are as they were before
    // printing.
    EXPECT_FALSE(
        host->View()->settings()->testAttribute(QWebEngineSettings::PrintElementBackgrounds));
}
