#pragma once

#include <QFile>
#include <QString>

// A file written whole and made durable before anyone is told it is there:
// the bytes go to a new file beside the target, every write is checked, the
// file is flushed to the disk and closed (each step checked), and only then is
// it renamed over the target and the folder flushed. A failure at any step
// leaves the target as it was and the new file removed; the error says which
// file failed. Nothing is buffered behind the caller's back, so a full disk or
// an I/O error cannot pass unnoticed.
class TSyncedFile final {
public:
    // Creates "<target>.<suffix>XXXXXX" (a new, unique name) beside `target`.
    explicit TSyncedFile(const QString& target, const QString& suffix = QStringLiteral(".new-"));
    ~TSyncedFile();
    TSyncedFile(const TSyncedFile&) = delete;
    TSyncedFile& operator=(const TSyncedFile&) = delete;

    // False, with ErrorText set, when the new file could not be created.
    bool Open();
    bool Write(const QByteArray& bytes);
    // Flushes to the disk and closes the new file; it stays under its own name.
    bool Finish();
    // Renames the finished file over the target and flushes the folder.
    bool RenameOverTarget();
    // Finish and RenameOverTarget.
    bool Commit();
    // Removes the new file if it is still there.
    void Discard();

    QString StagedName() const { return file_.fileName(); }
    QString ErrorText() const { return error_; }

    // Flushes an existing file's contents to the disk.
    static bool SyncExisting(const QString& path);
    // Flushes a folder's entry list to the disk (POSIX); true where that is not needed.
    static bool SyncFolder(const QString& folder);

private:
    bool fail(const QString& what, const QString& reason);

    QString target_;
    QString suffix_;
    QFile file_;
    QString error_;
    bool staged_ = false;
};
