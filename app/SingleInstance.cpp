#include "SingleInstance.h"

#include "LockOwner.h"
#include "MessageBox.h"
#include "ProgramFolders.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

namespace {

// What a second start sends to the running copy.
const QByteArray ShowRequest = "show\n";
// How long a second start waits for the running copy to take its request.
constexpr int RequestWaitMs = 3000;
// The longest request a running copy reads.
constexpr qint64 MaxRequestBytes = 64;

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
    // Only a lock whose process is gone is stale, however long a run lasts (the
    // locks Qt cannot judge are judged in Start).
    lock_.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Start() {
    // A data folder that does not exist yet is made here, so the lock guards its
    // first start as well.
    QDir().mkpath(folder_);
    // Each round clears one lock that no running copy holds; a lock taken over
    // again meanwhile by another start ends the rounds.
    for (int round = 0; round < 3; ++round) {
        if (lock_.tryLock(0)) {
            listen();
            return true;
        }
        // A folder where no lock file can be made is no sign of another copy: the
        // start goes on, and opening the data file tells the user what is wrong.
        if (lock_.error() != QLockFile::LockFailedError)
            return true;
        const LockOwner owner = JudgeLock(LockFilePath(folder_));
        if (owner.kind == LockOwner::Kind::Alive)
            break;
        if (!mayTakeOver(owner))
            return false;
        if (!RemoveDeadLock(LockFilePath(folder_), owner.kind))
            break;
    }
    if (askRunningCopyToShow())
        return false;
    ShowMessage(QStringLiteral("程序已经在运行。"), QStringLiteral("提示"), MsgIcon::Information);
    return false;
}

bool TSingleInstance::mayTakeOver(const LockOwner& owner) const {
    const QString lock = QDir::toNativeSeparators(LockFilePath(folder_));
    switch (owner.kind) {
    case LockOwner::Kind::Alive:
        return false;
    case LockOwner::Kind::Nobody:
        return true;
    case LockOwner::Kind::NotALock:
        ShowMessage(
            QStringLiteral("数据文件夹中的“%1”是一个装有文件的文件夹，而不是本程序的锁文件，"
                           "程序无法确认是否已有一个副本在使用这些数据。\n请把它移走或删除，"
                           "然后再启动程序。")
                .arg(lock),
            QStringLiteral("错误"), MsgIcon::Error);
        return false;
    case LockOwner::Kind::OtherComputer:
        break;
    }
    // Two copies on one data file would damage it: only the user can tell
    // whether the copy on the other computer still runs.
    return ShowMessage(
               QStringLiteral("锁文件“%1”表明，计算机“%2”上的本程序（进程 %3）正在使用这个数据"
                              "文件夹。两处同时使用会损坏数据。\n如果那台计算机上的程序已经"
                              "不在运行，可以由这里接管。\n那里的程序是否已经不在运行？")
                   .arg(lock, owner.host)
                   .arg(owner.pid),
               QStringLiteral("询问"), MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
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
        // A client is read only as far as a request goes, and only for a while:
        // one that sends more, or nothing, is cut off.
        socket->setReadBufferSize(MaxRequestBytes);
        QTimer::singleShot(RequestWaitMs, socket, [socket] { socket->abort(); });
        auto take = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= MaxRequestBytes)
                    socket->abort();
                return;
            }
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
