#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QWebEngineView;
class QWidget;
class QVBoxLayout;
class TBrowserPage;

// A script started in a browser whose value is waited for later
// (TBrowserHost::Wait), so that the caller can do other work meanwhile, for
// example in another browser, whose page runs in a process of its own.
class TPendingScript final {
public:
    TPendingScript();

private:
    friend class TBrowserHost;
    struct State;
    std::shared_ptr<State> state_;
};

// One embedded browser and the operations the program needs of it, each
// synchronous from the caller's view: it returns when the browser is done.
// Start and Preload return at once, for a caller that works meanwhile: Wait
// gives a started script's value, and the next navigation or script waits for
// a preloaded page.
// Local files only: the host follows no link that leaves the machine and loads
// nothing from the network.
//
// Every wait runs a local event loop that excludes user input and ends after a
// bounded time; a late answer of the browser finds the wait gone and is dropped.
// While page script waits for the `external` handler the page is frozen: the
// operations that wait on the page raise BrowserError when called from there.
class TBrowserHost final : public QObject {
    Q_OBJECT
public:
    // The browser fills `place` (a widget with no layout of its own yet); the
    // host is a child of `place` and is freed with it unless deleted earlier.
    explicit TBrowserHost(QWidget* place);
    ~TBrowserHost() override;
    Q_DISABLE_COPY_MOVE(TBrowserHost)

    QWebEngineView* View() const;

    // Shows a local file (an absolute path) or "about:blank" and returns when the
    // page has loaded and its script is ready. Raises BrowserError when it fails.
    void Navigate(const QString& target);
    // Navigate, except that a page that cannot be loaded (a missing file) is
    // left to the browser's own error page: false instead of BrowserError.
    bool ShowFile(const QString& target);
    // Starts showing a local file or "about:blank" and returns at once, so
    // that the browser prepares the page while the caller works: the next
    // Navigate or ShowFile of the same target, or the next script, waits for
    // this load instead of starting another. A preload of the same target not
    // yet navigated to is kept.
    void Preload(const QString& target);
    // The file or "about:blank" shown now.
    QString Location() const;
    // Whether a page was loaded since the browser was made or replaced.
    bool HasShownPage() const { return hasDocument_; }

    // Runs one statement of the page's script; its value is returned. A statement
    // the page cannot run (an undefined function) raises BrowserError.
    QVariant RunScript(const QString& statement);

    // Starts a script (an expression of the main world) and returns at once;
    // Wait gives its value. The host's other calls may come between.
    TPendingScript Start(const QString& script);
    // The value of a started script, when it has ended. Raises BrowserError as
    // RunScript does when the browser fails to answer.
    QVariant Wait(const TPendingScript& pending);

    // Runs a script without waiting: `done` gets its value later, from the
    // event loop, unless the browser is gone by then. For work that must not
    // hold the caller up, such as watching a page's state.
    void RunScriptLater(const QString& script, std::function<void(const QVariant&)> done);

    // Adds a script that every page shown from now on runs once its document is
    // ready (main world); kept when the browser is replaced. A script of the
    // same name is replaced.
    void AddPageScript(const QString& name, const QString& source);

    // The first element whose id or name equals `idOrName`.
    bool HasElement(const QString& idOrName);
    // Whether that input element is ticked; false when it does not exist.
    bool Checked(const QString& idOrName);
    // The ticked states of many elements, read in one call in the order asked.
    // The list ends before the first key that names no element: a list shorter
    // than asked tells which element the page lacks.
    QList<bool> CheckedStates(const QStringList& idsOrNames);
    // Sets the colour of the element's inline style to a colour name (e.g. "red").
    // Raises BrowserError when there is no such element.
    void SetColor(const QString& idOrName, const QString& colorName);
    // The same for many elements in one call, in order; an element the page
    // lacks raises BrowserError after the ones before it were coloured.
    void SetColors(const QStringList& idsOrNames, const QString& colorName);
    // Runs `body`, the body of a function of `keys` and `extra` (a JSON text),
    // where `find(key)` gives the first element whose id or name is one of
    // `keys`, or null; the names are indexed once for the call. For reading
    // and changing many elements of a big page in one call. Returns its value.
    QVariant EvaluateOnElements(const QString& body, const QStringList& keys,
                                const QString& extra = QString());

    // Appends one line and a line break to the current (blank) document. The
    // first line after a page has loaded opens the document anew; the lines
    // that follow are added to it.
    void WriteLine(const QString& text);
    // The same for many lines, written in order in one call.
    void WriteLines(const QStringList& lines);
    // The statement that WriteLines runs, for a caller that starts it (Start).
    static QString WriteLinesScript(const QStringList& lines);

    // Shows the print preview of the current page (300 dpi, margins of 15 mm, no
    // element backgrounds) through RunModal; the user prints from it. `printStyle`
    // (CSS) applies to the printout only, for example to leave out links. A busy
    // cursor shows while the preview is prepared. Raises BrowserError when the page
    // could not be printed.
    void PrintPreview(QWidget* parent, const QString& printStyle = QString());

    // Discards the browser and creates a new one in the same place; the new one
    // shows "about:blank" and keeps `external` if it was installed.
    void Replace();

    // Installs `external` into every page loaded from `folder` (absolute path)
    // or its subfolders from the next navigation on. The handler receives the
    // text passed to external.DoSeaarchData and returns the text the page gets
    // back; an exception in it gives the page "Error".
    using BridgeHandler = std::function<QString(const QString&)>;
    void InstallExternal(const QString& folder, BridgeHandler handler);
    // Takes `external` away from the pages loaded from now on.
    void RemoveExternal();

    // Shows no local file outside `folder` (absolute path): a link in a page that
    // leads elsewhere is not followed.
    void RestrictToFolder(const QString& folder);

signals:
    // The program starts loading a page over the one shown.
    void loadStarting();
    // A page finished loading (also after a navigation the page started itself).
    void loaded();
    // A link or a request that was refused because it would leave the machine.
    void refused(const QUrl& url);

private:
    void createView();
    TBrowserPage& page();
    void requireResponsivePage() const;
    void ensureDocument();
    QUrl localUrl(const QString& target) const;
    struct LoadState;
    std::shared_ptr<LoadState> startLoad(const QUrl& url);
    // False when the page could not be loaded; raises when the wait fails.
    bool waitForLoad(LoadState& load);
    bool load(const QUrl& url);
    QVariant evaluate(const QString& script);
    void addPrintStyle(const QString& css);

    QWidget* place_;
    QVBoxLayout* layout_;
    QPointer<QWebEngineView> view_;
    QPointer<TBrowserPage> page_;
    bool hasDocument_ = false;
    std::shared_ptr<LoadState> preload_;
    QString allowedFolder_;
    QString bridgeFolder_;
    BridgeHandler bridgeHandler_;
    QList<QPair<QString, QString>> pageScripts_; // name, source
};
