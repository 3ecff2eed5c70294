#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWebEngineView;
class QWidget;
class QVBoxLayout;

// One embedded browser and the operations the program needs of it, each
// synchronous from the caller's view: it returns when the browser is done.
// Local files only: the host follows no link that leaves the program folder
// and loads nothing from the network.
class TBrowserHost final : public QObject {
    Q_OBJECT
public:
    // The browser fills `place` (a widget with no layout of its own yet).
    explicit TBrowserHost(QWidget* place);
    ~TBrowserHost() override;

    QWebEngineView* View() const { return view_; }

    // Shows a local file (an absolute path) or "about:blank" and returns when the
    // page has loaded and its script is ready. Raises BrowserError when it fails.
    void Navigate(const QString& target);
    // The file or "about:blank" shown now.
    QString Location() const;

    // Runs one statement of the page's script; its value is returned. A statement
    // the page cannot run (an undefined function) raises BrowserError.
    QVariant RunScript(const QString& statement);

    // The first element whose id or name equals `idOrName`.
    bool HasElement(const QString& idOrName);
    // Whether that input element is ticked; false when it does not exist.
    bool Checked(const QString& idOrName);
    // The ticked state of many elements in one call, in the order asked.
    QList<bool> CheckedStates(const QStringList& idsOrNames);
    // Sets the colour of the element's inline style to a colour name (e.g. "red").
    void SetColor(const QString& idOrName, const QString& colorName);

    // Appends one line and a line break to the current (blank) document.
    void WriteLine(const QString& text);

    // Shows the print preview of the current page; the user prints from it.
    void PrintPreview(QWidget* parent);

    // Discards the browser and creates a new one in the same place.
    void Replace();

    // Installs `external` into every page loaded from `folder` (absolute path).
    // The handler receives the text passed to external.DoSeaarchData and
    // returns the text the page gets back.
    using BridgeHandler = std::function<QString(const QString&)>;
    void InstallExternal(const QString& folder, BridgeHandler handler);

signals:
    // A page finished loading (also after a navigation the page started itself).
    void loaded();

private:
    void createView();

    QWidget* place_;
    QVBoxLayout* layout_;
    QPointer<QWebEngineView> view_;
    QString bridgeFolder_;
    BridgeHandler bridgeHandler_;
};
