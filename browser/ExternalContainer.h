#pragma once

#include "NulContainer.h"

#include <QString>
#include <memory>

// The object page script reaches as `external`: one method, spelt as the
// question page calls it.
class TMyExternal final {
public:
    // Marks question `ASQL` (its 小题号 as text) as favourite through the data
    // module's SCBT and returns "ok" or "Error"; never raises.
    QString DoSeaarchData(const QString& ASQL) const;
};

// The container of the main window's browser: the pages of the program's css
// folder get `external` with the TMyExternal it holds; pages anywhere else get
// none. Created before the browser shows anything; every page loaded while it
// is attached sees the same object.
class TExternalContainer final : public TNulWBContainer {
    Q_OBJECT
public:
    // `cssFolder`: the absolute path of the program's css folder.
    TExternalContainer(TBrowserHost* hostedBrowser, const QString& cssFolder,
                       QObject* parent = nullptr);

private:
    // Shared with the host's bridge handler, which keeps it for as long as it
    // may still be called.
    std::shared_ptr<TMyExternal> fExternalObj;
};
