// The print preview: the dialog runs through the modal runner; the test stands
// in for it and has the preview paint the page into a PDF file.

#include "BrowserError.h"
#include "BrowserHost.h"
#include "BrowserTestSupport.h"
#include "ModalRunner.h"
#include "TestBank.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Replaces the modal runner while it lives.
struct ModalStandIn {
    explicit ModalStandIn(std::function<int(QDialog&)> dialog) {
        ModalHandlers handlers;
        handlers.dialog = std::move(dialog);
        SetModalHandlers(handlers);
    }
    ~ModalStandIn() { SetModalHandlers({}); }
};

} // namespace

TEST(PrintPreview, PaintsTheShownPageThroughTheModalRunner) {
    QTemporaryDir dir;
    const QString page = QDir(dir.path()).filePath(QStringLiteral("卷.html"));
    WriteAll(page, HtmlPage({}, QStringLiteral("<h1>模拟考试</h1><p>第一题：1+1 等于几？</p>")));
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("预览.pdf"));

    QWidget place;
    place.resize(800, 600);
    auto* host = new TBrowserHost(&place);
    host->Navigate(page);

    int dialogs = 0;
    int resolution = 0;
    ModalStandIn standIn([&](QDialog& dialog) {
        ++dialogs;
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (!preview)
            return int(QDialog::Rejected);
        resolution = preview->printer()->resolution();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit preview->paintRequested(&printer);
        return int(QDialog::Accepted);
    });
    host->PrintPreview(&place);

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(resolution, 300);
    const QByteArray bytes = ReadAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1000);
}
