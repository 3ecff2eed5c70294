#include "SingleInstance.h"

#include "MessageBox.h"
#include "ProgramFolders.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

// What a second start sends to the running copy.
const QByteArray ShowRequest = "show\n";
// How long a second start waits for the running copy to take its request.
constexpr int RequestWaitMs = 3000;

QString canonicalFolder(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QString InstanceServerName(const QString& dataFolder) {
    // A local socket name has a short length limit: the folder goes in as a hash.
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tikora-") + QString::fromLatin1(hash.toHex().left(32));
}

TSingleInstance::TSingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , folder_(dataFolder)
    , lock_(LockFilePath(dataFolder)) {
    // Only a lock whose process is gone is stale, however long a run lasts.
    lock_.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Start() {
    // A data folder that does not exist yet is made here, so the lock guards its
    // first start as well.
    QDir().mkpath(folder_);
    if (lock_.tryLock(0)) {
        listen();
        return true;
    }
    // A folder where no lock file can be made is no sign of another copy: the
    // start goes on, and opening the data file tells the user what is wrong.
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    if (askRunningCopyToShow())
        return false;
    ShowMessage(QStringLiteral("程序已经在运行。"), QStringLiteral("提示"), MsgIcon::Information);
    return false;
}

bool TSingleInstance::askRunningCopyToShow() const {
    QLocalSocket socket;
    socket.connectToServer(InstanceServerName(folder_));
    if (!socket.waitForConnected(RequestWaitMs))
        return false;
    socket.write(ShowRequest);
    // A running copy that is busy takes the request once it is free again.
    return socket.waitForBytesWritten(RequestWaitMs);
}

void TSingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = InstanceServerName(folder_);
    // A killed copy may have left its socket behind; holding the lock, this
    // copy is the only one that may listen under the name.
    QLocalServer::removeServer(name);
    // Without the server a later start still ends, after telling the user.
    if (!server_->listen(name))
        return;
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::serveRequest);
}

void TSingleInstance::serveRequest() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto take = [this, socket] {
            if (!socket->canReadLine())
                return;
            socket->disconnectFromServer();
            if (onShowRequest_)
                onShowRequest_();
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        take();
    }
}

void BringToFront(QWidget& window) {
    if (!window.isVisible())
        return; // still starting: it shows itself when it is ready
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
