#include "BrowserPage.h"
#include "FormListScript.h"
#include "LazyLayoutStyle.h"
#include "PageScript.h"
#include "ScriptFile.h"
#include "ScriptLiteral.h"

#include <QDir>
#include <QUuid>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>

namespace {

const QString BridgeScriptName = QStringLiteral("tikora-external");

// The prompt text by which the bridge script reaches javaScriptPrompt. It is made
// anew for every run, so that no page outside the bridge folder can know it.
const QString& bridgeMarker() {
    static const QString marker =
        QStringLiteral("tikora-external:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return marker;
}

Qt::CaseSensitivity fileNameCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString folderWithSeparator(const QString& folder) {
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Installed at document creation in the main world. Page script calls
// external.DoSeaarchData(text) synchronously; prompt() is the one synchronous
// way back into the program, and the marker tells the page's prompt handler
// that the call is ours. The script checks the document's own address, so a
// page anywhere else keeps the browser's own `external`.
QString bridgeScript(const QString& folder) {
    const QUrl folderUrl = QUrl::fromLocalFile(folderWithSeparator(folder));
    return ScriptCall(QStringLiteral("host, folder, marker"),
                      ScriptFile(QStringLiteral(":/browser/scripts/external-bridge.js")),
                      QStringList{ScriptString(folderUrl.host()),
                                  ScriptString(folderUrl.path(QUrl::FullyDecoded)),
                                  ScriptString(bridgeMarker())}
                          .join(QStringLiteral(", "))) +
           QLatin1Char(';');
}

} // namespace

bool TLocalOnlyInterceptor::IsLocal(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("qrc") || scheme == QLatin1String("about");
}

void TLocalOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (IsLocal(info.requestUrl()))
        return;
    info.block(true);
    emit refused(info.requestUrl());
}

TBrowserPage::TBrowserPage(QObject* parent)
    : QWebEnginePage(parent) {
    // A child of the page, so it outlives every request the page makes.
    auto* interceptor = new TLocalOnlyInterceptor(this);
    connect(interceptor, &TLocalOnlyInterceptor::refused, this, &TBrowserPage::refused,
            Qt::QueuedConnection);
    setUrlRequestInterceptor(interceptor);
    scripts().insert(LazyLayoutScript());
    scripts().insert(FormListScript());
}

void TBrowserPage::SetBridge(const QString& folder, BridgeHandler handler) {
    for (const QWebEngineScript& old : scripts().find(BridgeScriptName))
        scripts().remove(old);
    bridgeFolder_ = handler ? folder : QString();
    bridgeHandler_ = std::move(handler);
    if (!bridgeHandler_)
        return;
    scripts().insert(PageScript(BridgeScriptName, bridgeScript(bridgeFolder_),
                                QWebEngineScript::DocumentCreation, QWebEngineScript::MainWorld));
}

bool TBrowserPage::InsideFolder(const QUrl& url, const QString& folder) {
    if (folder.isEmpty() || !url.isLocalFile())
        return false;
    const QString file = QDir::cleanPath(url.toLocalFile());
    return file.startsWith(folderWithSeparator(folder), fileNameCase());
}

bool TBrowserPage::LocalFileOrigin(const QUrl& origin, const QString& folder) {
    if (origin.scheme() != QLatin1String("file") || !origin.host().isEmpty())
        return false;
    // The engine gives all local files one origin, "file:///"; a path, where
    // there is one, must lie in the folder.
    const QString path = origin.path();
    return path.isEmpty() || path == QLatin1String("/") || InsideFolder(origin, folder);
}

bool TBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The program's pages send nothing anywhere: a paper's fill-in field sits
    // in a form of its own, and Enter in it would submit that form, loading
    // the paper anew without any of its answers.
    if (type == NavigationTypeFormSubmitted)
        return false;
    const bool outsideFolder =
        url.isLocalFile() && !allowedFolder_.isEmpty() && !InsideFolder(url, allowedFolder_);
    if (!TLocalOnlyInterceptor::IsLocal(url) || outsideFolder) {
        emit refused(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool TBrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                    const QString& defaultValue, QString* result) {
    if (msg != bridgeMarker())
        return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
    // The address is checked again here: the page shown now must be one of ours,
    // and so must the frame that calls: a frame of another origin (a data: or
    // sandboxed frame inside our page) gets nothing, even if it knows the marker.
    if (!bridgeHandler_ || !InsideFolder(url(), bridgeFolder_) ||
        !LocalFileOrigin(securityOrigin, bridgeFolder_))
        return false;
    const BridgeHandler handler = bridgeHandler_; // the handler may replace the bridge
    ++bridgeDepth_;
    QString answer;
    try {
        answer = handler(defaultValue);
    } catch (...) {
        answer = QStringLiteral("Error");
    }
    --bridgeDepth_;
    *result = answer;
    return true;
}
