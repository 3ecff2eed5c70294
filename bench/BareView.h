#pragma once

#include <QList>
#include <QWebEngineScript>
#include <memory>

class QUrl;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

// A browser view with the page scripts and style sheets of one of the program's
// browsers and nothing of its host: no waits of its own, no checks, no
// toolbar. The floors load and change their pages in it.
class TBareView final {
public:
    // A window of `width` × `height` holding the view, not yet shown; the view
    // takes `page` when one is given.
    TBareView(const QList<QWebEngineScript>& scripts, int width, int height,
              QWebEnginePage* page = nullptr);
    ~TBareView();
    TBareView(const TBareView&) = delete;
    TBareView& operator=(const TBareView&) = delete;

    // Loads the address and waits for the load to finish.
    void Load(const QUrl& url);
    // Runs a script of the main world and waits for its value.
    QVariant Run(const QString& script);

    QWebEnginePage& Page();
    QWidget& Window() { return *window_; }

private:
    std::unique_ptr<QWidget> window_;
    QWebEngineView* view_ = nullptr;
};

// The scripts every page of `page` gets.
QList<QWebEngineScript> ScriptsOf(QWebEnginePage& page);
