// One running copy per data folder: the lock in the folder of TIKO.db, a
// second start that hands over to the running copy and touches nothing, and
// a lock left by a killed copy that does not block the next start.

#include "SingleInstance.h"

#include "ProgramFolders.h"

#include "ScriptedUi.h"
#include "TestBank.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString AlreadyRunning = QStringLiteral("程序已经在运行。");

// Every file of a folder with its bytes and time of change.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString& folder) {
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = {ReadAll(path), QFileInfo(path).lastModified()};
    }
    return files;
}

class SingleInstance : public ::testing::Test {
protected:
    // The program itself, placed in the test's program folder (its data folder).
    QString placeProgram() {
        QString target = folder.File(QStringLiteral("tikora"));
        std::error_code failed;
        const std::filesystem::path from(TIKORA_PROGRAM), to(target.toStdString());
        std::filesystem::create_hard_link(from, to, failed);
        if (failed)
            std::filesystem::copy_file(from, to);
        return target;
    }

    TestProgramFolder folder;
    ScriptedUi ui;
};

} // namespace

TEST_F(SingleInstance, TheLockLivesInTheDataFolderAndTheNameFollowsTheFolder) {
    const QString path = folder.Path();
    EXPECT_EQ(QFileInfo(LockFilePath(path)).absolutePath() + QLatin1Char('/'), path);
    EXPECT_EQ(InstanceServerName(path), InstanceServerName(path + QStringLiteral("css/..")));
    EXPECT_EQ(InstanceServerName(path), InstanceServerName(path.chopped(1)));
    TestProgramFolder other;
    EXPECT_NE(InstanceServerName(path), InstanceServerName(other.Path()));
}

// Within one process: the second start on a folder asks the first to come to
// the front; a start on another folder is a first start of its own.
TEST_F(SingleInstance, ASecondStartAsksTheRunningCopy) {
    TSingleInstance first(folder.Path());
    ASSERT_TRUE(first.Start());
    int requests = 0;
    first.OnShowRequest([&] { ++requests; });

    TSingleInstance second(folder.Path());
    EXPECT_FALSE(second.Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 10000));
    EXPECT_TRUE(ui.Shown().isEmpty());

    TestProgramFolder other;
    TSingleInstance elsewhere(other.Path());
    EXPECT_TRUE(elsewhere.Start());
}

// A copy that holds the lock but cannot be reached: the user is told.
TEST_F(SingleInstance, ALockedFolderWithoutAnAnswerIsTold) {
    QLockFile held(LockFilePath(folder.Path()));
    ASSERT_TRUE(held.tryLock(0));
    TSingleInstance second(folder.Path());
    EXPECT_FALSE(second.Start());
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, AlreadyRunning);
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
}

// The program started on a folder that is in use ends at once, asks the
// running copy to come to the front, and leaves every file as it was.
TEST_F(SingleInstance, TheProgramEndsWithoutTouchingAFolderInUse) {
    const QString program = placeProgram();
    TSingleInstance running(folder.Path());
    ASSERT_TRUE(running.Start());
    int requests = 0;
    running.OnShowRequest([&] { ++requests; });
    const auto before = snapshot(folder.Path());

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted());
    // The running copy must answer while the second one waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 10000));
    EXPECT_EQ(snapshot(folder.Path()), before);
}

// A running program holds its folder; once it is killed, its lock is stale
// and the next start goes ahead.
TEST_F(SingleInstance, AKilledCopyDoesNotBlockTheNextStart) {
    const QString program = placeProgram();
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString lock = LockFilePath(folder.Path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock); }, 60000));
    // It listens right after it has taken the lock.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(InstanceServerName(folder.Path()));
            return probe.waitForConnected(100);
        },
        60000));

    {
        TSingleInstance second(folder.Path());
        EXPECT_FALSE(second.Start());
    }
    EXPECT_TRUE(ui.Shown().isEmpty()); // the running program answered

    first.kill();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(lock)); // left behind
    TSingleInstance next(folder.Path());
    EXPECT_TRUE(next.Start());
    EXPECT_TRUE(ui.Shown().isEmpty());
}

namespace {

// A lock left in a state Qt alone cannot judge, how it is made, and what the
// next start must do with it.
struct BadLock {
    const char* name;
    std::function<void(const QString& lock, const QString& outside)> make;
    bool startsAfter; // the next start takes the data folder
    int messages;     // message boxes shown on the way
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void makeOld(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

const BadLock BadLocks[] = {
    {"an empty lock, as a kill right after its creation leaves it",
     [](const QString& lock, const QString&) {
         writeFile(lock, {});
         makeOld(lock);
     },
     true, 0},
    {"an empty lock made a moment ago",
     [](const QString& lock, const QString&) { writeFile(lock, {}); }, true, 0},
    {"a lock of garbage",
     [](const QString& lock, const QString&) { writeFile(lock, "\x01\x02zz"); }, true, 0},
    {"an empty folder in the lock's place",
     [](const QString& lock, const QString&) { QDir().mkpath(lock); }, true, 0},
    {"a link to a file elsewhere",
     [](const QString& lock, const QString& outside) {
         writeFile(outside, "not a lock");
         QFile::link(outside, lock);
     },
     true, 0},
    {"a folder with a file in it",
     [](const QString& lock, const QString&) {
         QDir().mkpath(lock);
         writeFile(lock + QStringLiteral("/note.txt"), "kept");
     },
     false, 1},
};

} // namespace

// None of these is a running copy: each is taken over without a question,
// except a folder of files, which is not the program's to remove and is told.
TEST_F(SingleInstance, ALockThatCannotBeReadDoesNotBlockTheStart) {
    for (const BadLock& bad : BadLocks) {
        SCOPED_TRACE(bad.name);
        TestProgramFolder data;
        ScriptedUi answers;
        const QString lock = LockFilePath(data.Path());
        const QString outside = folder.File(QStringLiteral("elsewhere.txt"));
        bad.make(lock, outside);
        TSingleInstance next(data.Path());
        EXPECT_EQ(next.Start(), bad.startsAfter);
        EXPECT_EQ(answers.Shown().size(), bad.messages)
            << answers.Texts().join(u'\n').toStdString();
        if (bad.startsAfter) {
            qint64 pid = 0;
            QLockFile reader(lock);
            ASSERT_TRUE(reader.getLockInfo(&pid, nullptr, nullptr));
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
        } else {
            EXPECT_TRUE(QFileInfo(lock + QStringLiteral("/note.txt")).exists());
        }
        if (QFileInfo::exists(outside)) {
            EXPECT_EQ(ReadAll(outside), QByteArray("not a lock"));
        }
        QFile::remove(outside);
    }
}

// A lock written on another computer (a data folder on a shared disk): the
// copy there may still run, so the user is asked before it is taken over.
TEST_F(SingleInstance, ALockOfAnotherComputerIsTakenOverOnlyWhenTheUserSaysSo) {
    const QString lock = LockFilePath(folder.Path());
    const QByteArray other = "4242\ntikora\nanother-computer.example\n";
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        writeFile(lock, other);
        ScriptedUi answers;
        answers.Answer(answer);
        TSingleInstance next(folder.Path());
        EXPECT_EQ(next.Start(), answer == MsgResult::Yes);
        ASSERT_EQ(answers.Shown().size(), 1);
        EXPECT_EQ(answers.Shown()[0].icon, MsgIcon::Question);
        EXPECT_TRUE(answers.Shown()[0].text.contains(QStringLiteral("another-computer.example")));
        if (answer == MsgResult::No) {
            EXPECT_EQ(ReadAll(lock), other);
        }
    }
}

// A client that sends without end, or nothing at all, is cut off; it is not
// taken for a request, and a later start is still answered.
TEST_F(SingleInstance, AClientIsReadOnlyAsFarAsARequestGoes) {
    TSingleInstance running(folder.Path());
    ASSERT_TRUE(running.Start());
    int requests = 0;
    running.OnShowRequest([&] { ++requests; });
    QLocalSocket flood;
    flood.connectToServer(InstanceServerName(folder.Path()));
    ASSERT_TRUE(flood.waitForConnected(5000));
    const QByteArray chunk(qsizetype(64) * 1024, 'x');
    for (int i = 0; i < 16 && flood.state() == QLocalSocket::ConnectedState; ++i) {
        flood.write(chunk);
        QTest::qWait(10);
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return flood.state() != QLocalSocket::ConnectedState; }, 10000));
    QLocalSocket silent;
    silent.connectToServer(InstanceServerName(folder.Path()));
    ASSERT_TRUE(silent.waitForConnected(5000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return silent.state() != QLocalSocket::ConnectedState; }, 10000));
    EXPECT_EQ(requests, 0);

    TSingleInstance second(folder.Path());
    EXPECT_FALSE(second.Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 10000));
}
