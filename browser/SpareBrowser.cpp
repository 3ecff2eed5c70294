/*
 * Keeps one hidden, preloaded browser per top-level window, found by object name among the
 * window's direct children; PrepareSpareBrowser makes it and TakeBrowserPlace hands it over or
 * builds a new place.
 */
#include "SpareBrowser.h"

#include "BrowserHost.h"

#include <QWidget>

namespace {

const char* const SpareName = "tikora-spare-browser";

QWidget* spareOf(QWidget* widget) {
    if (!widget)
        return nullptr;
    return widget->window()->findChild<QWidget*>(QLatin1String(SpareName),
                                                 Qt::FindDirectChildrenOnly);
}

} // namespace

void PrepareSpareBrowser(QWidget* widget) {
    // A window that already has a spare gets no second one.
    if (!widget || spareOf(widget))
        return;
    auto* place = new QWidget(widget->window());
    place->setObjectName(QLatin1String(SpareName));
    place->hide();
    auto* host = new TBrowserHost(place);
    host->Preload(QStringLiteral("about:blank"));
}

QWidget* TakeBrowserPlace(QWidget* widget, TBrowserHost*& host) {
    QWidget* place = spareOf(widget);
    if (place) {
        // Clearing the name and dropping the parent first means the next PrepareSpareBrowser no
        // longer finds this place and makes a new spare.
        place->setObjectName(QString());
        place->setParent(nullptr);
        host = place->findChild<TBrowserHost*>(QString(), Qt::FindDirectChildrenOnly);
        if (host)
            return place;
        // A named place without a browser is thrown away and a new one made below.
        delete place;
    }
    place = new QWidget;
    host = new TBrowserHost(place);
    return place;
}
