#include "PdfWriter.h"

#include "BrowserError.h"
#include "BrowserHost.h"

#include <QEventLoop>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace {

constexpr int PdfTimeoutMs = 120000;

} // namespace

void WritePdf(TBrowserHost& browser, const QString& path) {
    QWebEngineView* view = browser.View();
    if (!view || !view->page())
        throw BrowserError(QStringLiteral("没有可以导出的网页。"));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The loop is held through a QPointer: an answer that comes after the time
    // limit finds it gone and only sets a flag nobody reads.
    QPointer<QEventLoop> loop = new QEventLoop;
    auto result = std::make_shared<int>(-1); // -1 waiting, 0 failed, 1 written
    QObject::connect(view->page(), &QWebEnginePage::pdfPrintingFinished, loop.data(),
                     [loop, result](const QString&, bool success) {
                         *result = success ? 1 : 0;
                         if (loop)
                             loop->quit();
                     });
    view->page()->printToPdf(path, layout);
    if (*result < 0) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, loop.data(), &QEventLoop::quit);
        QObject::connect(view, &QObject::destroyed, loop.data(), &QEventLoop::quit);
        timer.start(PdfTimeoutMs);
        loop->exec(QEventLoop::ExcludeUserInputEvents);
    }
    delete loop.data();
    if (*result != 1)
        throw BrowserError(QStringLiteral("无法写入PDF文件“%1”。").arg(path));
}
