#include "BrowserHost.h"

#include "BrowserError.h"
#include "BrowserPage.h"
#include "ElementLookup.h"
#include "LongWork.h"
#include "ModalRunner.h"
#include "PageScript.h"
#include "ScriptFailure.h"
#include "ScriptFile.h"
#include "ScriptLiteral.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

namespace {

// Bounds of the waits: generous, only there so that a browser that never
// answers cannot hang the program. They grow with the size of the page, so
// that a big paper is never cut short; the user sees a progress dialog meanwhile.
constexpr qint64 LoadTimeoutMs = 60000;
constexpr qint64 ScriptTimeoutMs = 30000;
constexpr qint64 PrintTimeoutMs = 120000;
constexpr qint64 MsPerMegabyte = 30000;

qint64 boundFor(qint64 baseMs, qint64 pageBytes) {
    return baseMs + MsPerMegabyte * (pageBytes / (qint64(1024) * 1024) + 1);
}

qint64 fileBytes(const QUrl& url) {
    return url.isLocalFile() ? QFileInfo(url.toLocalFile()).size() : 0;
}

// A local event loop that ends when Finisher() is called or the time runs out.
// The loop is held through a QPointer and deleted with the wait: a finisher
// called late (by a browser callback that arrives after a timeout) finds no loop
// and only sets a flag that nobody reads any more. Connections made with
// Context() as their context end with the wait.
class TLocalWait final {
public:
    TLocalWait()
        : loop_(new QEventLoop) {}
    ~TLocalWait() { delete loop_.data(); }
    TLocalWait(const TLocalWait&) = delete;
    TLocalWait& operator=(const TLocalWait&) = delete;

    QObject* Context() const { return loop_.data(); }

    std::function<void()> Finisher() const {
        return [loop = loop_, done = done_] {
            *done = true;
            if (loop)
                loop->quit();
        };
    }

    // True when finished in time. The wait also ends when `watched` is destroyed.
    bool Wait(qint64 timeoutMs, QObject* watched) {
        if (*done_)
            return true;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, loop_.data(), &QEventLoop::quit);
        if (watched)
            QObject::connect(watched, &QObject::destroyed, loop_.data(), &QEventLoop::quit);
        timer.start(std::chrono::milliseconds(timeoutMs));
        loop_->exec(QEventLoop::ExcludeUserInputEvents);
        return *done_;
    }

private:
    QPointer<QEventLoop> loop_;
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

// Calls `ended` when the page's renderer process goes away (a crash, or the
// system ending it), for as long as `context` lives.
void onRendererExit(QWebEnginePage& page, QObject* context, std::function<void()> ended) {
    QObject::connect(
        &page, &QWebEnginePage::renderProcessTerminated, context,
        [ended = std::move(ended)](QWebEnginePage::RenderProcessTerminationStatus status, int) {
            if (status != QWebEnginePage::NormalTerminationStatus)
                ended();
        });
}

// Ends the wait when the renderer process goes away; the flag tells the
// caller why the wait ended.
std::shared_ptr<bool> endOnRendererExit(QWebEnginePage& page, const TLocalWait& wait) {
    auto ended = std::make_shared<bool>(false);
    onRendererExit(page, wait.Context(), [ended, finish = wait.Finisher()] {
        *ended = true;
        finish();
    });
    return ended;
}

// The first element whose id or name equals the key, the names indexed once
// per call and only under the names asked for.
QString findElementFunction() {
    return ElementLookupFunctions() +
           ScriptFile(QStringLiteral(":/browser/scripts/element-call.js"));
}

// The wait cursor for as long as it lives.
class TBusyCursor final {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

void insertPageScript(QWebEnginePage& page, const QString& name, const QString& source) {
    for (const QWebEngineScript& old : page.scripts().find(name))
        page.scripts().remove(old);
    page.scripts().insert(
        PageScript(name, source, QWebEngineScript::DocumentReady, QWebEngineScript::MainWorld));
}

QUrl targetUrl(const QString& target) {
    if (target.startsWith(QLatin1String("about:"), Qt::CaseInsensitive) ||
        target.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(target);
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

} // namespace

TBrowserHost::TBrowserHost(QWidget* place)
    : QObject(place)
    , place_(place)
    , layout_(new QVBoxLayout(place)) {
    Q_ASSERT(place);
    layout_->setContentsMargins(0, 0, 0, 0);
    createView();
}

TBrowserHost::~TBrowserHost() {
    delete view_.data();
}

QWebEngineView* TBrowserHost::View() const {
    return view_;
}

void TBrowserHost::createView() {
    view_ = new QWebEngineView(place_);
    page_ = new TBrowserPage(view_);
    view_->setPage(page_);
    // Local pages never reach remote addresses (the page's own rule refuses them too).
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A printout is the paper on white paper.
    page_->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    // Papers are rewritten into the same file: showing it again must not bring
    // back the scroll position of the paper before. With this the browser saves
    // the state of the page's form controls while it parses, which is cheap
    // because each form's controls are collected early (FormListScript).
    page_->scripts().insert(PageScript(
        QStringLiteral("tikora-from-top"), QStringLiteral("history.scrollRestoration = 'manual';"),
        QWebEngineScript::DocumentCreation, QWebEngineScript::MainWorld));
    layout_->addWidget(view_);
    hasDocument_ = false;
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok)
            emit loaded();
    });
    connect(page_, &TBrowserPage::refused, this, &TBrowserHost::refused);
    page_->SetAllowedFolder(allowedFolder_);
    if (bridgeHandler_)
        page_->SetBridge(bridgeFolder_, bridgeHandler_);
    for (const auto& [name, source] : pageScripts_)
        insertPageScript(*page_, name, source);
}

TBrowserPage& TBrowserHost::page() {
    if (!page_)
        throw BrowserError(QStringLiteral("浏览器已经关闭。"));
    return *page_;
}

void TBrowserHost::requireResponsivePage() const {
    if (!page_)
        throw BrowserError(QStringLiteral("浏览器已经关闭。"));
    if (page_->InBridge())
        throw BrowserError(QStringLiteral("网页正在等待程序的回答，现在不能操作这个网页。"));
}

QString TBrowserHost::Location() const {
    if (!page_ || page_->url().isEmpty())
        return QStringLiteral("about:blank");
    const QUrl url = page_->url();
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

void TBrowserHost::Navigate(const QString& target) {
    if (!ShowFile(target))
        throw BrowserError(QStringLiteral("无法打开页面“%1”。").arg(target));
}

QUrl TBrowserHost::localUrl(const QString& target) const {
    QUrl url = targetUrl(target);
    if (!url.isValid() || !TLocalOnlyInterceptor::IsLocal(url))
        throw BrowserError(QStringLiteral("浏览器只能打开本机的文件，不能打开“%1”。").arg(target));
    return url;
}

bool TBrowserHost::ShowFile(const QString& target) {
    return load(localUrl(target));
}

// A load the program started; the connections end with it.
struct TBrowserHost::LoadState {
    QUrl url;
    bool done = false;
    bool ok = false;
    bool rendererEnded = false;
    std::function<void()> finish;
    QObject context;

    void end() {
        done = true;
        if (finish)
            finish();
    }
};

void TBrowserHost::Preload(const QString& target) {
    const QUrl url = localUrl(target);
    requireResponsivePage();
    // A preload of the same page, waited for or not, is still to come.
    if (!preload_ || preload_->url != url)
        preload_ = startLoad(url);
}

std::shared_ptr<TBrowserHost::LoadState> TBrowserHost::startLoad(const QUrl& url) {
    TBrowserPage& shown = page();
    auto state = std::make_shared<LoadState>();
    state->url = url;
    LoadState* load = state.get();
    // A load that the new one cuts short also reports its end; the new load is
    // done when the page reports the end and is no longer loading.
    connect(&shown, &QWebEnginePage::loadFinished, &state->context,
            [load, page = QPointer<TBrowserPage>(&shown)](bool success) {
                if (page && page->isLoading())
                    return;
                load->ok = success;
                load->end();
            });
    onRendererExit(shown, &state->context, [load] {
        load->rendererEnded = true;
        load->end();
    });
    emit loadStarting();
    shown.load(url);
    return state;
}

bool TBrowserHost::waitForLoad(LoadState& load) {
    const QString name = load.url.isLocalFile() ? load.url.toLocalFile() : load.url.toString();
    if (!load.done) {
        TBrowserPage& shown = page();
        TLongWork work(QStringLiteral("正在打开页面……"));
        TLocalWait wait;
        load.finish = wait.Finisher();
        const bool inTime = wait.Wait(boundFor(LoadTimeoutMs, fileBytes(load.url)), &shown);
        load.finish = nullptr;
        page(); // raises when the browser was closed meanwhile
        if (!inTime)
            throw BrowserError(QStringLiteral("页面“%1”没有在规定的时间内打开。").arg(name));
    }
    if (load.rendererEnded)
        throw BrowserError(QStringLiteral("显示页面“%1”的浏览器进程意外结束了。").arg(name));
    hasDocument_ = true;
    return load.ok;
}

bool TBrowserHost::load(const QUrl& url) {
    requireResponsivePage();
    // A preload of another page is cut short by this one.
    std::shared_ptr<LoadState> state = std::move(preload_);
    if (!state || state->url != url)
        state = startLoad(url);
    return waitForLoad(*state);
}

void TBrowserHost::ensureDocument() {
    // A page started by Preload is waited for; a browser that has shown
    // nothing yet has no document to run script in.
    const QUrl url = preload_ ? preload_->url : QUrl(QStringLiteral("about:blank"));
    if ((preload_ || !hasDocument_) && !load(url))
        throw BrowserError(QStringLiteral("无法打开页面“%1”。").arg(url.toString()));
}

struct TPendingScript::State {
    QVariant value;
    bool done = false;
    // The wait's finisher while one waits.
    std::function<void()> finish;

    void end(const QVariant& result) {
        value = result;
        done = true;
        if (finish)
            finish();
    }
};

TPendingScript::TPendingScript()
    : state_(std::make_shared<State>()) {}

QVariant TBrowserHost::evaluate(const QString& script) {
    return Wait(Start(script));
}

TPendingScript TBrowserHost::Start(const QString& script) {
    requireResponsivePage();
    ensureDocument();
    TPendingScript pending;
    page().runJavaScript(script, QWebEngineScript::MainWorld,
                         [state = pending.state_](const QVariant& value) { state->end(value); });
    return pending;
}

QVariant TBrowserHost::Wait(const TPendingScript& pending) {
    const std::shared_ptr<TPendingScript::State> state = pending.state_;
    if (!state->done) {
        TBrowserPage& shown = page();
        TLongWork work(QStringLiteral("正在处理页面……"));
        TLocalWait wait;
        state->finish = wait.Finisher();
        const auto ended = endOnRendererExit(shown, wait);
        const bool inTime = wait.Wait(boundFor(ScriptTimeoutMs, fileBytes(shown.url())), &shown);
        state->finish = nullptr;
        page(); // raises when the browser was closed meanwhile
        if (*ended)
            throw BrowserError(QStringLiteral("显示网页的浏览器进程意外结束了。"));
        if (!inTime)
            throw BrowserError(QStringLiteral("网页脚本没有在规定的时间内结束。"));
    }
    return state->value;
}

void TBrowserHost::RunScriptLater(const QString& script,
                                  std::function<void(const QVariant&)> done) {
    if (!page_ || page_->InBridge())
        return;
    page_->runJavaScript(
        script, QWebEngineScript::MainWorld,
        [host = QPointer<TBrowserHost>(this), done = std::move(done)](const QVariant& value) {
            if (host && done)
                done(value);
        });
}

void TBrowserHost::AddPageScript(const QString& name, const QString& source) {
    for (qsizetype i = 0; i < pageScripts_.size(); ++i)
        if (pageScripts_[i].first == name)
            pageScripts_.removeAt(i--);
    pageScripts_.append({name, source});
    if (page_)
        insertPageScript(*page_, name, source);
}

QVariant TBrowserHost::RunScript(const QString& statement) {
    const QVariantMap reply =
        evaluate(ScriptCall(QStringLiteral("statement"),
                            ScriptFile(QStringLiteral(":/browser/scripts/run-statement.js")),
                            ScriptString(statement)))
            .toMap();
    if (!reply.value(QStringLiteral("ok")).toBool())
        throw BrowserError(ScriptFailure(statement, reply.value(QStringLiteral("kind")).toString(),
                                         reply.value(QStringLiteral("error")).toString()));
    return reply.value(QStringLiteral("value"));
}

QVariant TBrowserHost::EvaluateOnElements(const QString& body, const QStringList& keys,
                                          const QString& extra) {
    return evaluate(ScriptCall(QStringLiteral("keys, extra"), findElementFunction() + body,
                               ScriptArray(keys) + QStringLiteral(", ") + ScriptString(extra)));
}

bool TBrowserHost::HasElement(const QString& idOrName) {
    return EvaluateOnElements(QStringLiteral("return find(keys[0]) !== null;"), {idOrName})
        .toBool();
}

bool TBrowserHost::Checked(const QString& idOrName) {
    return EvaluateOnElements(QStringLiteral("var e = find(keys[0]);\n"
                                             "return !!(e && e.checked === true);"),
                              {idOrName})
        .toBool();
}

QList<bool> TBrowserHost::CheckedStates(const QStringList& idsOrNames) {
    if (idsOrNames.isEmpty())
        return {};
    const QVariantList states =
        EvaluateOnElements(ScriptFile(QStringLiteral(":/browser/scripts/checked-states.js")),
                           idsOrNames)
            .toList();
    if (states.size() > idsOrNames.size())
        throw BrowserError(QStringLiteral("无法读取网页中选项的选中状态。"));
    QList<bool> result;
    result.reserve(states.size());
    for (const QVariant& state : states)
        result << state.toBool();
    return result;
}

void TBrowserHost::SetColor(const QString& idOrName, const QString& colorName) {
    SetColors({idOrName}, colorName);
}

void TBrowserHost::SetColors(const QStringList& idsOrNames, const QString& colorName) {
    if (idsOrNames.isEmpty())
        return;
    const QVariant colored = EvaluateOnElements(
        ScriptFile(QStringLiteral(":/browser/scripts/set-colors.js")), idsOrNames, colorName);
    bool isNumber = false;
    const qsizetype count = colored.toLongLong(&isNumber);
    if (!isNumber || count < 0 || count > idsOrNames.size())
        throw BrowserError(QStringLiteral("无法设置网页中元素的颜色。"));
    if (count < idsOrNames.size())
        throw BrowserError(QStringLiteral("网页中没有“%1”这个元素。").arg(idsOrNames[count]));
}

void TBrowserHost::WriteLine(const QString& text) {
    WriteLines({text});
}

void TBrowserHost::WriteLines(const QStringList& lines) {
    if (!lines.isEmpty())
        evaluate(WriteLinesScript(lines));
}

QString TBrowserHost::WriteLinesScript(const QStringList& lines) {
    // The lines go to the parser as one text: the same document as a writeln
    // of each, without waking the parser once per line.
    return ScriptCall(QStringLiteral("text"),
                      ScriptFile(QStringLiteral(":/browser/scripts/write-lines.js")),
                      ScriptString(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')));
}

void TBrowserHost::PrintPreview(QWidget* parent, const QString& printStyle) {
    requireResponsivePage();
    ensureDocument();
    if (!printStyle.isEmpty())
        addPrintStyle(printStyle);
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog dialog(&printer, parent);
    bool failed = false;
    // The preview asks for its pages whenever it needs them; the view prints
    // asynchronously and reports the end with printFinished.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [this, &failed](QPrinter* target) {
                if (!view_ || !page_ || page_->InBridge()) {
                    failed = true;
                    return;
                }
                // Preparing the pages takes seconds on a long paper: busy at
                // once, and past two seconds the progress dialog.
                const TBusyCursor busy;
                TLongWork work(QStringLiteral("正在准备打印……"));
                TLocalWait wait;
                auto ok = std::make_shared<bool>(false);
                connect(view_, &QWebEngineView::printFinished, wait.Context(),
                        [ok, finish = wait.Finisher()](bool success) {
                            *ok = success;
                            finish();
                        });
                view_->print(target);
                if (!wait.Wait(boundFor(PrintTimeoutMs, fileBytes(page_->url())), view_) || !*ok)
                    failed = true;
            });
    RunModal(dialog);
    if (failed)
        throw BrowserError(QStringLiteral("无法打印当前网页。"));
}

void TBrowserHost::addPrintStyle(const QString& css) {
    evaluate(ScriptCall(QStringLiteral("css"),
                        ScriptFile(QStringLiteral(":/browser/scripts/print-style.js")),
                        ScriptString(css)));
}

void TBrowserHost::Replace() {
    requireResponsivePage();
    if (view_) {
        // Deleted later: the caller may be inside one of the old view's signals.
        layout_->removeWidget(view_);
        view_->hide();
        view_->deleteLater();
    }
    view_ = nullptr;
    page_ = nullptr;
    preload_.reset();
    createView();
}

void TBrowserHost::InstallExternal(const QString& folder, BridgeHandler handler) {
    bridgeFolder_ = folder;
    bridgeHandler_ = std::move(handler);
    if (page_)
        page_->SetBridge(bridgeFolder_, bridgeHandler_);
}

void TBrowserHost::RestrictToFolder(const QString& folder) {
    allowedFolder_ = folder;
    if (page_)
        page_->SetAllowedFolder(folder);
}

void TBrowserHost::RemoveExternal() {
    InstallExternal(QString(), BridgeHandler());
}
