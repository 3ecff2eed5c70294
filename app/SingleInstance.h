#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
struct LockOwner;

// The name under which the running copy of a data folder listens for a second
// start: the same folder, however it is spelled, gives the same name.
QString InstanceServerName(const QString& dataFolder);

// One running copy per data folder. The first start takes the lock in the
// folder that holds TIKO.db (LockFilePath), so it follows the data, and
// listens; a second start on the same folder asks the running copy to come to
// the front and ends without touching anything. A lock left by a copy that was
// killed belongs to no live process and does not block, nor does one that
// cannot be read (empty, unreadable, a link or an empty folder); a lock
// written on another computer is taken over only when the user says that the
// copy there has ended.
class TSingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~TSingleInstance() override;
    Q_DISABLE_COPY_MOVE(TSingleInstance)

    // True when this is the only running copy of the folder: the lock is taken
    // and a later start reaches `onShowRequest`. Otherwise the running copy has
    // been asked to come to the front or, when it cannot be reached, the user
    // has been told "程序已经在运行。"; the caller then ends.
    bool Start();

    // Runs on every later start on the same folder.
    void OnShowRequest(std::function<void()> handler) { onShowRequest_ = std::move(handler); }

private:
    bool askRunningCopyToShow() const;
    bool mayTakeOver(const LockOwner& owner) const;
    void listen();
    void serveRequest();

    QString folder_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
    std::function<void()> onShowRequest_;
};

// Brings a window back from the task bar and in front of the others; a modal
// dialog that is open stays on top of it.
void BringToFront(QWidget& window);
