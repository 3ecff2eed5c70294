#include "PdfWriter.h"

#include "BrowserError.h"
#include "BrowserHost.h"
#include "SyncedFile.h"

#include <QEventLoop>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <optional>

namespace {

constexpr int PdfTimeoutMs = 120000;

} // namespace

namespace {

// The PDF's bytes as the browser makes them; empty when it made none in time.
QByteArray printPdf(QWebEngineView& view, const QPageLayout& layout) {
    // The loop is held through a QPointer: an answer that comes after the time
    // limit finds it gone and only sets a value nobody reads.
    QPointer<QEventLoop> loop = new QEventLoop;
    auto result = std::make_shared<std::optional<QByteArray>>();
    view.page()->printToPdf(
        [loop, result](const QByteArray& bytes) {
            *result = bytes;
            if (loop)
                loop->quit();
        },
        layout);
    if (!result->has_value()) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, loop.data(), &QEventLoop::quit);
        QObject::connect(&view, &QObject::destroyed, loop.data(), &QEventLoop::quit);
        timer.start(PdfTimeoutMs);
        loop->exec(QEventLoop::ExcludeUserInputEvents);
    }
    delete loop.data();
    return result->value_or(QByteArray());
}

} // namespace

void WritePdf(TBrowserHost& browser, const QString& path) {
    QWebEngineView* view = browser.View();
    if (!view || !view->page())
        throw BrowserError(QStringLiteral("没有可以导出的网页。"));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QByteArray pdf = printPdf(*view, layout);
    if (pdf.isEmpty())
        throw BrowserError(QStringLiteral("无法生成PDF文件“%1”。").arg(path));
    // A new file of its own, synced, renamed over an existing PDF only when whole:
    // a full disk leaves the old one as it was and no broken one beside it.
    TSyncedFile file(path);
    if (!file.Open() || !file.Write(pdf) || !file.Commit())
        throw BrowserError(file.ErrorText());
}
