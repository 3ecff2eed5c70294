#pragma once

#include <QString>

// Who holds a data folder's lock file, as far as the file tells, and the
// removal of a lock that nobody holds. Qt's QLockFile takes over a lock of a
// process that is gone on this computer by itself; these are the locks it
// cannot judge: an empty one (a copy killed right after it created the file),
// one that cannot be read, a folder in its place, and one of another computer
// (a data folder on a shared disk).
struct LockOwner {
    enum class Kind {
        Alive,         // a process on this computer that runs: another copy
        Nobody,        // unreadable, empty, a link, an empty folder: stale
        OtherComputer, // written on another computer: that copy may still run there
        NotALock,      // a folder with files in it: not ours to remove
    };
    Kind kind = Kind::Nobody;
    QString host; // for OtherComputer
    qint64 pid = 0;
};

// Reads the lock at `path`. A lock that cannot be read is looked at again for
// up to a second while it is new, since a copy that has just created it is
// about to write it.
LockOwner JudgeLock(const QString& path);

// Removes a lock nobody holds (or whose other computer's copy the user said
// has ended), under a second lock so that two starts do not both remove and
// retake it. False when it is still there.
bool RemoveDeadLock(const QString& path, LockOwner::Kind expected);
