/*
 * Answers page script's external call through the data module, and installs that answer as the
 * host's bridge handler for pages of the css folder.
 */
#include "ExternalContainer.h"

#include "BrowserHost.h"
#include "DataModule.h"

#include <stdexcept>

QString TMyExternal::DoSeaarchData(const QString& ASQL) const {
    // Every exception, including a missing data module, becomes "Error", so the page never
    // receives an exception from this call.
    try {
        if (!DataModule1)
            throw std::logic_error("the data module has not been created");
        return DataModule1->SCBT(ASQL);
    } catch (...) {
        return QStringLiteral("Error");
    }
}

TExternalContainer::TExternalContainer(TBrowserHost* hostedBrowser, const QString& cssFolder,
                                       QObject* parent)
    : TNulWBContainer(hostedBrowser, parent)
    , fExternalObj(std::make_shared<TMyExternal>()) {
    HostedBrowser()->InstallExternal(cssFolder, [external = fExternalObj](const QString& text) {
        return external->DoSeaarchData(text);
    });
}
