#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct zip;

// A zip container read from memory (XLSX and DOCX are such containers), with
// bounds against hostile files: how many entries, how large one entry and all
// of them may grow when expanded. An entry is read in pieces and refused as
// soon as it passes its bound, whatever its header claims. Every failure
// raises ImportError with a Chinese text.
class ZipArchive final {
public:
    static constexpr qint64 MaxEntries = 10000;
    static constexpr qint64 MaxEntryBytes = 256LL << 20;
    static constexpr qint64 MaxTotalBytes = 512LL << 20;

    // `bytes` must stay alive as long as the archive.
    explicit ZipArchive(const QByteArray& bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    QStringList Names() const;
    bool Contains(const QString& name) const;
    // The expanded entry; raises ImportError when it is missing, encrypted,
    // damaged or past a bound.
    QByteArray Read(const QString& name);

    // A zip file starts with a local header (or is an empty archive).
    static bool LooksLikeZip(const QByteArray& bytes);

private:
    zip* archive_ = nullptr;
    qint64 expanded_ = 0; // bytes read out so far, against MaxTotalBytes
};
