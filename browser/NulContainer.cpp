/*
 * Attaches a container to a host: any installed external is taken away on attaching and again on
 * detaching.
 */
#include "NulContainer.h"

#include "BrowserHost.h"

#include <stdexcept>

TNulWBContainer::TNulWBContainer(TBrowserHost* hostedBrowser, QObject* parent)
    : QObject(parent)
    , fHostedBrowser(hostedBrowser) {
    Q_ASSERT_X(hostedBrowser, "TNulWBContainer", "a container needs a browser");
    if (!hostedBrowser)
        throw std::invalid_argument("TNulWBContainer: a container needs a browser");
    fHostedBrowser->RemoveExternal();
}

// The QPointer is null once the host is gone, so nothing is detached then.
TNulWBContainer::~TNulWBContainer() {
    if (fHostedBrowser)
        fHostedBrowser->RemoveExternal();
}
