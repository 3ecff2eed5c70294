#pragma once

#include <QByteArray>
#include <QString>

// How a character that code page 936 cannot hold is written.
enum class PageEscape {
    Html, // a numeric character reference: "&#128512;"
    Css   // a stylesheet escape: "\1F600 "
};

// Collects the lines of a generated file, each ended by CR LF and encoded in
// code page 936 (GBK), and writes the file whole: a temporary file beside it is
// renamed into place, so a build that fails leaves the previous file intact.
class TPageFile final {
public:
    TPageFile(const QString& path, PageEscape escape);

    void Line(const QString& text);
    // The encoded bytes collected so far.
    const QByteArray& Bytes() const { return bytes_; }
    // Replaces the file by the lines collected. Raises PageError.
    void Save() const;

private:
    QString path_;
    PageEscape escape_;
    QByteArray bytes_;
};

// The text in code page 936; what it cannot hold is escaped as `escape` says.
QByteArray EncodeGbk(const QString& text, PageEscape escape);
