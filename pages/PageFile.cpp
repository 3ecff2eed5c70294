#include "PageFile.h"

#include "PageError.h"
#include "SyncedFile.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <atomic>
#include <cstring>

namespace {

// A chunk goes to the file once it holds this many bytes.
constexpr qsizetype ChunkSize = qsizetype(256) * 1024;

// The GBK bytes of one code point; empty when GBK cannot hold it. A mapping that
// does not decode back to the same character counts as one it cannot hold.
QByteArray encodeCodePoint(char32_t codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        return {};
    const QString text = QString::fromUcs4(&codePoint, 1);
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw PageError(QStringLiteral("本机不支持 GBK 编码，无法写入页面。"));
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return {};
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString back = decoder.decode(bytes);
    return decoder.hasError() || back != text ? QByteArray() : bytes;
}

// The bytes of a code point packed in one word: 0 not yet known, 1 none (GBK
// cannot hold it), else the byte count in the top byte and the bytes below.
constexpr std::uint32_t Unknown = 0;
constexpr std::uint32_t NotInGbk = 1;

std::uint32_t packed(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > 3)
        return NotInGbk;
    std::uint32_t word = std::uint32_t(bytes.size()) << 24;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        word |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * i);
    return word;
}

// Every code point met is encoded once; the basic plane by a flat table.
std::uint32_t gbkWord(char32_t codePoint) {
    static std::array<std::atomic<std::uint32_t>, 0x10000> plane{};
    if (codePoint < 0x10000) {
        std::atomic<std::uint32_t>& slot = plane[codePoint];
        std::uint32_t word = slot.load(std::memory_order_relaxed);
        if (word == Unknown) {
            word = packed(encodeCodePoint(codePoint));
            slot.store(word, std::memory_order_relaxed);
        }
        return word;
    }
    thread_local QHash<char32_t, std::uint32_t> others;
    auto it = others.constFind(codePoint);
    if (it == others.cend())
        it = others.insert(codePoint, packed(encodeCodePoint(codePoint)));
    return *it;
}

// Writes the escape of a code point at `to`; returns the bytes written (at most 10).
int writeEscaped(char* to, char32_t codePoint, PageEscape escape) {
    const QByteArray text = escape == PageEscape::Html
                                ? "&#" + QByteArray::number(codePoint) + ';'
                                : '\\' + QByteArray::number(codePoint, 16).toUpper() + ' ';
    memcpy(to, text.constData(), size_t(text.size()));
    return int(text.size());
}

// Writes one code point at `to` as GBK or as its escape; returns the bytes written.
int writeCodePoint(char* to, char32_t codePoint, PageEscape escape) {
    const std::uint32_t word = gbkWord(codePoint);
    if (word == NotInGbk)
        return writeEscaped(to, codePoint, escape);
    const int count = int(word >> 24);
    for (int b = 0; b < count; ++b)
        to[b] = char((word >> (8 * b)) & 0xFF);
    return count;
}

// The most bytes one UTF-16 unit or one UTF-8 byte can become: a lone unit
// escaped as "&#65533;".
constexpr qsizetype MostBytesPerUnit = 8;

// The code point that starts at `i`, and how many UTF-16 units it takes. A lone
// surrogate stands for the replacement character.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype& units) {
    const QChar c = text[i];
    units = 1;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    return c.isSurrogate() ? char32_t(0xFFFD) : char32_t(c.unicode());
}

// The code point of a well-formed UTF-8 sequence of two to four bytes at `i`,
// and its length; 0 when the bytes there are not one.
char32_t utf8CodePointAt(const uchar* bytes, qsizetype i, qsizetype end, qsizetype& length) {
    const uchar lead = bytes[i];
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > end)
        return 0;
    char32_t codePoint = lead & (0x7F >> length);
    for (qsizetype k = 1; k < length; ++k) {
        if ((bytes[i + k] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return codePoint;
}

} // namespace

// Room for the worst case is made once; the bytes are written straight into it
// and the array is cut to what was written.
void AppendGbk(QByteArray& out, QStringView text, PageEscape escape) {
    const char16_t* units = text.utf16();
    const qsizetype end = text.size();
    const qsizetype start = out.size();
    out.resize(start + end * MostBytesPerUnit);
    char* to = out.data() + start;
    for (qsizetype i = 0; i < end;) {
        if (units[i] < 0x80) {
            *to++ = char(units[i++]);
            continue;
        }
        qsizetype taken = 1;
        to += writeCodePoint(to, codePointAt(text, i, taken), escape);
        i += taken;
    }
    out.resize(to - out.constData());
}

void AppendGbk(QByteArray& out, QByteArrayView utf8, PageEscape escape) {
    const auto* bytes = reinterpret_cast<const uchar*>(utf8.data());
    const qsizetype end = utf8.size();
    const qsizetype start = out.size();
    out.resize(start + end * MostBytesPerUnit);
    char* to = out.data() + start;
    for (qsizetype i = 0; i < end;) {
        if (bytes[i] < 0x80) {
            *to++ = char(bytes[i++]);
            continue;
        }
        qsizetype length = 0;
        const char32_t codePoint = utf8CodePointAt(bytes, i, end, length);
        if (codePoint == 0) {
            // Not well formed: the text as Qt decodes it, so that nothing differs.
            out.resize(start);
            AppendGbk(out, QStringView(QString::fromUtf8(utf8)), escape);
            return;
        }
        to += writeCodePoint(to, codePoint, escape);
        i += length;
    }
    out.resize(to - out.constData());
}

QByteArray EncodeGbk(QStringView text, PageEscape escape) {
    QByteArray out;
    out.reserve(text.size() * 2);
    AppendGbk(out, text, escape);
    return out;
}

TPageFile::TPageFile(const QString& path, PageEscape escape)
    : path_(path)
    , escape_(escape) {
    chunk_.reserve(ChunkSize + ChunkSize / 4);
}

// An unsaved file's new file goes with it (TSyncedFile removes it).
TPageFile::~TPageFile() = default;

void TPageFile::Line(QStringView text) {
    Put(text);
    EndLine();
}

void TPageFile::Line(QLatin1StringView ascii) {
    Put(ascii);
    EndLine();
}

void TPageFile::Put(QStringView text) {
    AppendGbk(chunk_, text, escape_);
}

void TPageFile::PutUtf8(QByteArrayView utf8) {
    AppendGbk(chunk_, utf8, escape_);
}

void TPageFile::Put(QLatin1StringView ascii) {
    for (const char c : ascii)
        if (uchar(c) >= 0x80)
            return Put(QStringView(QString(ascii)));
    appendBytes(ascii.data(), ascii.size());
}

void TPageFile::Put(qint64 number) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    const bool negative = number < 0;
    quint64 rest = negative ? 0 - quint64(number) : quint64(number);
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--at = '-';
    appendBytes(at, end - at);
}

void TPageFile::EndLine() {
    appendBytes("\r\n", 2);
    flushIfFull();
}

// The bytes are copied straight into the chunk's room. Measured: once other
// pages had been built and freed in the process, QByteArray::append on these
// short pieces took a quarter of a page build.
void TPageFile::appendBytes(const char* bytes, qsizetype count) {
    const qsizetype at = chunk_.size();
    chunk_.resize(at + count);
    memcpy(chunk_.data() + at, bytes, size_t(count));
}

void TPageFile::flushIfFull() {
    if (chunk_.size() >= ChunkSize)
        flush();
}

void TPageFile::fail() const {
    throw PageError(file_->ErrorText());
}

// Every write, the flush to the disk and the rename are checked: a full disk
// must not leave an empty page or stylesheet in place of the previous one.
void TPageFile::flush() {
    if (!file_) {
        file_ = std::make_unique<TSyncedFile>(path_);
        if (!file_->Open())
            fail();
    }
    if (!file_->Write(chunk_))
        fail();
    written_ += chunk_.size();
    chunk_.resize(0);
}

void TPageFile::Save() {
    flush();
    if (!file_->Commit())
        fail();
}
