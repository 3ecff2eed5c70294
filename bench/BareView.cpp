/*
 * Gives the benchmarks a bare web view that can be driven synchronously: Load and Run each spin a
 * local event loop until the page answers, so callers get results as plain return values.
 */
#include "BareView.h"

#include <QEventLoop>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QWidget>
#include <stdexcept>

TBareView::TBareView(const QList<QWebEngineScript>& scripts, int width, int height,
                     QWebEnginePage* page)
    : window_(std::make_unique<QWidget>()) {
    window_->resize(width, height);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QWebEngineView(window_.get());
    layout->addWidget(view_);
    // A given page is reparented to the view, so it is deleted along with the window.
    if (page) {
        page->setParent(view_);
        view_->setPage(page);
    }
    for (const QWebEngineScript& script : scripts)
        view_->page()->scripts().insert(script);
}

TBareView::~TBareView() = default;

void TBareView::Load(const QUrl& url) {
    QEventLoop loop;
    bool ok = false;
    QObject::connect(view_, &QWebEngineView::loadFinished, &loop, [&](bool finished) {
        ok = finished;
        loop.quit();
    });
    view_->load(url);
    loop.exec();
    // A load that finishes unsuccessfully throws with the address.
    if (!ok)
        throw std::runtime_error("the bare view could not load " + url.toString().toStdString());
}

QVariant TBareView::Run(const QString& script) {
    QEventLoop loop;
    QVariant value;
    // Runs in the main world, sharing the page's own script context; the loop waits until the
    // callback fires.
    view_->page()->runJavaScript(script, QWebEngineScript::MainWorld, [&](const QVariant& v) {
        value = v;
        loop.quit();
    });
    loop.exec();
    return value;
}

QWebEnginePage& TBareView::Page() {
    return *view_->page();
}

QList<QWebEngineScript> ScriptsOf(QWebEnginePage& page) {
    return page.scripts().toList();
}
