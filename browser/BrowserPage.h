#pragma once

#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <functional>

// Lets through only what stays on this machine: local files, inline data, the
// program's Qt resources and about: pages. Everything else is blocked before a
// connection is made.
class TLocalOnlyInterceptor final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool IsLocal(const QUrl& url);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    void refused(const QUrl& url);
};

// The page of one embedded browser: follows no link that leaves the machine and
// answers `external.DoSeaarchData` for the pages of one folder.
class TBrowserPage final : public QWebEnginePage {
    Q_OBJECT
public:
    using BridgeHandler = std::function<QString(const QString&)>;

    explicit TBrowserPage(QObject* parent);

    // Pages loaded from `folder` from now on get `external`; an empty handler
    // takes it away again.
    void SetBridge(const QString& folder, BridgeHandler handler);
    // Local files outside `folder` are not shown either; empty allows every local file.
    void SetAllowedFolder(const QString& folder) { allowedFolder_ = folder; }
    // True while a call of page script waits for the bridge handler: the page is
    // frozen until the handler returns.
    bool InBridge() const { return bridgeDepth_ > 0; }

    // Whether `url` is a local file inside `folder` (or one of its subfolders).
    static bool InsideFolder(const QUrl& url, const QString& folder);
    // Whether the origin of a calling frame is that of local files of `folder`.
    static bool LocalFileOrigin(const QUrl& origin, const QString& folder);

signals:
    // A navigation or request that was refused because it would leave the machine.
    void refused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;

private:
    QString allowedFolder_;
    QString bridgeFolder_;
    BridgeHandler bridgeHandler_;
    int bridgeDepth_ = 0;
};
