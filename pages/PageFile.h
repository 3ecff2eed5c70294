#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>

// How a character that code page 936 cannot hold is written.
enum class PageEscape {
    Html, // a numeric character reference: "&#128512;"
    Css   // a stylesheet escape: "\1F600 "
};

// Writes the lines of a generated file, each ended by CR LF and encoded in code
// page 936 (GBK). The bytes go in chunks to a new file beside the file, which
// Save flushes to the disk and renames into place (TSyncedFile, every step
// checked): a build that fails or is never saved leaves
// the previous file intact, and no whole-file buffer is kept.
class TSyncedFile;

class TPageFile final {
public:
    TPageFile(const QString& path, PageEscape escape);
    ~TPageFile();
    TPageFile(const TPageFile&) = delete;
    TPageFile& operator=(const TPageFile&) = delete;

    // A whole line, or a line given in pieces: Put the pieces, then EndLine.
    void Line(QStringView text);
    void Line(QLatin1StringView ascii);
    void Put(QStringView text);
    // Text in UTF-8, as the database hands it out.
    void PutUtf8(QByteArrayView utf8);
    // Program text known to be plain ASCII, and decimal numbers.
    void Put(QLatin1StringView ascii);
    void Put(qint64 number);
    void EndLine();
    // Bytes written so far, the chunk not yet flushed included.
    qint64 Size() const { return written_ + used_; }
    // Replaces the file by the lines written. Raises PageError.
    void Save();

private:
    void appendBytes(const char* bytes, qsizetype count);
    // Room for `more` bytes after those in the chunk.
    void makeRoom(qsizetype more);
    void flushIfFull();
    void flush();
    [[noreturn]] void fail() const;

    QString path_;
    PageEscape escape_;
    // The chunk not yet written: `used_` bytes of room for `capacity_`.
    std::unique_ptr<char[]> room_;
    qsizetype used_ = 0;
    qsizetype capacity_ = 0;
    std::unique_ptr<TSyncedFile> file_; // opened with the first chunk
    qint64 written_ = 0;
};

// The text in code page 936; what it cannot hold is escaped as `escape` says.
QByteArray EncodeGbk(QStringView text, PageEscape escape);
// The same, appended to `out`; also from UTF-8 text.
void AppendGbk(QByteArray& out, QStringView text, PageEscape escape);
void AppendGbk(QByteArray& out, QByteArrayView utf8, PageEscape escape);
