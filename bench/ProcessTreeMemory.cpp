/*
 * Sums the proportional set sizes of this process and its descendants from /proc. parents maps
 * each pid to its parent, under walks that chain up to the root, and pss reads one process's
 * figure. The constructor's thread calls PeakBytes every 200 ms, and callers on other threads may
 * call it too, so the peak is raised only by compare-exchange.
 */
#include "ProcessTreeMemory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <chrono>
#include <unistd.h>

namespace {

// Every process's parent, from /proc/N/stat (the field after the name in parentheses).
QHash<int, int> parents() {
    QHash<int, int> parentOf;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The last ')' is used because a name may hold spaces or parentheses: for "12 (a b) S 1
        // ...", the fields after ") " are "S", "1", so fields[1] is the parent 1.
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1)
            parentOf.insert(pid, fields[1].toInt());
    }
    return parentOf;
}

// The proportional set size of a process, in bytes; 0 once it is gone.
double pss(int pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

bool under(int pid, int root, const QHash<int, int>& parentOf) {
    // The walk stops at pid 1 or at a pid with no known parent (0). The starting pid itself is
    // checked, so this process counts too.
    for (int p = pid; p > 1; p = parentOf.value(p, 0))
        if (p == root)
            return true;
    return false;
}

} // namespace

double TProcessTreeMemory::BytesNow() {
    const int self = int(getpid());
    const QHash<int, int> parentOf = parents();
    double bytes = 0;
    for (auto it = parentOf.constBegin(); it != parentOf.constEnd(); ++it)
        if (under(it.key(), self, parentOf))
            bytes += pss(it.key());
    return bytes;
}

TProcessTreeMemory::TProcessTreeMemory()
    : sampler_([this] {
        // stop_ is read only between samples, so the destructor's join may wait up to 200 ms plus
        // one sample.
        while (!stop_) {
            PeakBytes();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }) {}

TProcessTreeMemory::~TProcessTreeMemory() {
    stop_ = true;
    sampler_.join();
}

double TProcessTreeMemory::PeakBytes() {
    const double now = BytesNow();
    double seen = peak_.load();
    // On failure the weak exchange reloads seen, and the loop ends once the stored peak is at
    // least now.
    while (now > seen && !peak_.compare_exchange_weak(seen, now))
        ;
    return peak_.load();
}
