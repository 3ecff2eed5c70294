// Every write path in a process of its own (tikora-writepath) under strace,
// killed at the K-th write, sync, truncation, creation, closing, rename, link,
// unlink or change of rights of a program folder's file, for every K of the
// path; the paths that write files besides the data file also get the K-th
// and every later such call of one kind failed as an I/O error or a full
// disk. After each, as the next start finds it: the data file opens, passes
// the checks of tikora-db check, holds what it held, and the change is whole
// or absent; cut-off copies are tidied away; a path that met a fault said so
// and did not crash.

#include "FaultSummary.h"
#include "StartFolders.h"
#include "TestBank.h"

#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace WritePaths;

namespace {

// The calls a kill or a fault lands on: every call that writes, syncs,
// truncates, creates, closes, renames, links, unlinks or changes the rights of
// a file; of these, those on the program folder's files.
const QStringList Calls = {
    QStringLiteral("write"),    QStringLiteral("pwrite64"),  QStringLiteral("writev"),
    QStringLiteral("fsync"),    QStringLiteral("fdatasync"), QStringLiteral("ftruncate"),
    QStringLiteral("openat"),   QStringLiteral("close"),     QStringLiteral("mkdir"),
    QStringLiteral("rename"),   QStringLiteral("renameat"),  QStringLiteral("renameat2"),
    QStringLiteral("link"),     QStringLiteral("linkat"),    QStringLiteral("unlink"),
    QStringLiteral("unlinkat"), QStringLiteral("chmod"),     QStringLiteral("fchmod")};
// The calls that a full disk fails.
const QStringList Growing = {QStringLiteral("write"), QStringLiteral("pwrite64"),
                             QStringLiteral("writev")};

enum class Fault { None, Kill, IoError, DiskFull };

struct Case {
    const StartFolder* start;
    const WritePath* path;
    Fault fault;
    QString call;
    int k; // the call's number in the process, from 1
};

struct Outcome {
    int exitCode;
    bool crashed;
    QString trace;
};

QString injection(const Case& c) {
    switch (c.fault) {
    case Fault::None:
        return {};
    case Fault::Kill:
        return QStringLiteral("%1:signal=SIGKILL:when=%2").arg(c.call).arg(c.k);
    case Fault::IoError:
        return QStringLiteral("%1:error=EIO:when=%2+").arg(c.call).arg(c.k);
    case Fault::DiskFull:
        return QStringLiteral("%1:error=ENOSPC:when=%2+").arg(c.call).arg(c.k);
    }
    return {};
}

QStringList straceArguments(const Case& c, const QString& trace, const QString& folder) {
    // -y names the file of every descriptor.
    QStringList arguments = {QStringLiteral("-f"),
                             QStringLiteral("-qq"),
                             QStringLiteral("-y"),
                             QStringLiteral("-o"),
                             trace,
                             QStringLiteral("-e"),
                             QStringLiteral("trace=access,") + Calls.join(u',')};
    if (c.fault != Fault::None)
        arguments << QStringLiteral("-e") << QStringLiteral("inject=") + injection(c);
    return arguments << QStringLiteral(TIKORA_WRITEPATH) << QString::fromUtf8(c.path->slug)
                     << folder;
}

// Runs every case, `parallel` at a time, each on a fresh copy of its start
// folder; `check` sees each finished case in this thread while its folder is
// there.
void runAll(const std::vector<Case>& cases,
            const std::function<void(const Case&, const Outcome&, const QString& folder)>& check) {
    QTemporaryDir work;
    const int parallel = std::max(2, QThread::idealThreadCount());
    size_t next = 0;
    int running = 0;
    QEventLoop loop;
    std::function<void()> launch = [&] {
        while (running < parallel && next < cases.size()) {
            const size_t index = next++;
            const QString folder = work.filePath(QString::number(index));
            const QString trace = folder + QStringLiteral(".trace");
            CopyFolder(cases[index].start->folder, folder);
            SetUpCase(*cases[index].path, folder);
            auto* process = new QProcess;
            process->setStandardOutputFile(QProcess::nullDevice());
            process->setStandardErrorFile(QProcess::nullDevice());
            QObject::connect(process, &QProcess::finished,
                             [&, process, index, folder, trace](int code, QProcess::ExitStatus) {
                                 const Outcome run{code, code < 0 || code > 128,
                                                   QString::fromUtf8(ReadAll(trace))};
                                 check(cases[index], run, folder);
                                 QDir(folder).removeRecursively();
                                 QFile::remove(trace);
                                 process->deleteLater();
                                 --running;
                                 if (next == cases.size() && running == 0)
                                     loop.quit();
                                 else
                                     launch();
                             });
            // A process that cannot start counts as one that crashed.
            QObject::connect(process, &QProcess::errorOccurred,
                             [process](QProcess::ProcessError error) {
                                 if (error == QProcess::FailedToStart)
                                     emit process->finished(-1, QProcess::CrashExit);
                             });
            ++running;
            process->start(QStandardPaths::findExecutable(QStringLiteral("strace")),
                           straceArguments(cases[index], trace, folder));
        }
    };
    launch();
    if (running > 0)
        loop.exec();
}

// The numbers (counted from 1 by kind, as strace counts them) of the calls of
// the process's main thread while the path ran that touched a file of `folder`.
using CallNumbers = QMap<QString, QList<int>>;

CallNumbers callsOnFolder(const QString& trace, const QString& folder) {
    static const QRegularExpression line(QStringLiteral("^(\\d+) +([a-z0-9_]+)\\((.*)$"));
    // A file in the folder, or the folder itself as a descriptor's name.
    const QString root = QDir(folder).absolutePath();
    CallNumbers numbers;
    QMap<QString, int> seen;
    QString mainThread;
    enum { Before, During, After } phase = Before;
    for (const QString& text : trace.split(u'\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        if (mainThread.isEmpty())
            mainThread = m.captured(1);
        const QString call = m.captured(2);
        if (m.captured(1) != mainThread)
            continue;
        if (call == QStringLiteral("access")) {
            if (m.captured(3).startsWith(QStringLiteral("\"/tikora-writepath/start\"")))
                phase = During;
            else if (m.captured(3).startsWith(QStringLiteral("\"/tikora-writepath/end\"")))
                phase = After;
            continue;
        }
        const int number = ++seen[call];
        if (phase == During &&
            (m.captured(3).contains(root + u'/') || m.captured(3).contains(root + u'>')))
            numbers[call] << number;
    }
    return numbers;
}

QString describe(const Case& c) {
    static const char* const faults[] = {"no fault", "kill", "I/O error", "full disk"};
    return QStringLiteral("%1 on the %2: %3 at %4 #%5")
        .arg(QString::fromUtf8(c.path->name), c.start->bank,
             QString::fromUtf8(faults[int(c.fault)]), c.call)
        .arg(c.k);
}

class KillPoints : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            GTEST_SKIP() << "strace is not installed: the kill points need it (apt-get install "
                            "strace)";
        starts = {PrepareStart(QStringLiteral("test bank"), small),
                  PrepareStart(QStringLiteral("shipped bank"), shipped,
                               QStringLiteral(TIKORA_SHIPPED_DATA))};
    }

    // Every path once without a fault on every start: the calls on the
    // program folder each makes, and proof that it runs through whole.
    // The banks' paths run on the test bank only: their files are made or moved
    // whole, whatever the data file holds.
    std::vector<Case> faultFreeRuns(const std::vector<const WritePath*>& paths, bool shippedToo) {
        std::vector<Case> cases;
        for (const StartFolder& start : starts)
            if (&start == &starts.front() || shippedToo)
                for (const WritePath* path : paths)
                    cases.push_back({&start, path, Fault::None, {}, 0});
        return cases;
    }

    void runFamilies(const std::vector<Case>& faultFree, const QString& kills,
                     const QString& errors);

    // Every case to run after them.
    std::vector<Case> faultCases(const std::vector<Case>& faultFree) {
        runAll(faultFree, [&](const Case& c, const Outcome& run, const QString& folder) {
            SCOPED_TRACE(describe(c).toStdString());
            EXPECT_EQ(run.exitCode, 0);
            const NextStart found = FindAtNextStart(*c.start, *c.path, folder);
            EXPECT_TRUE(found.sound);
            EXPECT_EQ(found.change, Change::Whole);
            calls[&c] = callsOnFolder(run.trace, folder);
            EXPECT_FALSE(calls[&c].isEmpty()) << "the path wrote nothing";
        });
        std::vector<Case> cases;
        for (const Case& c : faultFree)
            for (auto it = calls[&c].cbegin(); it != calls[&c].cend(); ++it)
                for (const int k : it.value()) {
                    cases.push_back({c.start, c.path, Fault::Kill, it.key(), k});
                    // Faults on the files beside the data file, on the test bank.
                    if (!c.path->filesBeside || c.start != &starts.front())
                        continue;
                    cases.push_back({c.start, c.path, Fault::IoError, it.key(), k});
                    if (Growing.contains(it.key()))
                        cases.push_back({c.start, c.path, Fault::DiskFull, it.key(), k});
                }
        return cases;
    }

    TestProgramFolder small;
    TestProgramFolder shipped;
    std::vector<StartFolder> starts;
    QMap<const Case*, CallNumbers> calls;
};

} // namespace

void KillPoints::runFamilies(const std::vector<Case>& faultFree, const QString& killFamily,
                             const QString& errorFamily) {
    const std::vector<Case> cases = faultCases(faultFree);
    FaultFigures kills;
    FaultFigures errors;
    runAll(cases, [&](const Case& c, const Outcome& run, const QString& folder) {
        SCOPED_TRACE(describe(c).toStdString());
        EXPECT_TRUE(run.trace.contains(QStringLiteral("/tikora-writepath/start")))
            << "the fault came before the path";
        const NextStart found = FindAtNextStart(*c.start, *c.path, folder);
        EXPECT_EQ(found.leftovers, QStringList());
        const bool lost = !found.sound || found.change == Change::Partial;
        EXPECT_FALSE(lost);
        if (c.fault == Fault::Kill) {
            EXPECT_TRUE(run.trace.contains(QStringLiteral("+++ killed by SIGKILL +++")));
            ++kills.cases;
            kills.lost += lost;
            return;
        }
        // Told of success or of a failure, never a crash.
        EXPECT_TRUE(!run.crashed && (run.exitCode == 0 || run.exitCode == 1)) << run.exitCode;
        const bool falseSuccess = run.exitCode == 0 && found.change != Change::Whole;
        EXPECT_FALSE(falseSuccess);
        ++errors.cases;
        errors.lost += lost;
        errors.falseSuccess += falseSuccess;
    });
    RecordFaultFigures(killFamily, kills);
    RecordFaultFigures(errorFamily, errors);
}

TEST_F(KillPoints, EveryWritePathKilledOrFailedAtEverySystemCallLosesNothing) {
    runFamilies(faultFreeRuns(DataFilePaths(), true), QStringLiteral("kill points"),
                QStringLiteral("system call errors"));
}

TEST_F(KillPoints, EveryBankWritePathKilledOrFailedAtEverySystemCallLosesNothing) {
    runFamilies(faultFreeRuns(BankWritePaths(), false), QStringLiteral("kill points of the banks"),
                QStringLiteral("system call errors of the banks"));
}
