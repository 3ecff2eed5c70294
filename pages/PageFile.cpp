#include "PageFile.h"

#include "PageError.h"
#include "SyncedFile.h"

#include <QDir>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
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

// Writes one code point at `to` as GBK or as its escape; returns the bytes
// written. All three bytes of the word are stored whatever its length (the
// room past them is there for the longest escape), which spares a loop.
int writeCodePoint(char* to, char32_t codePoint, PageEscape escape) {
    const std::uint32_t word = gbkWord(codePoint);
    if (word == NotInGbk)
        return writeEscaped(to, codePoint, escape);
    to[0] = char(word & 0xFF);
    to[1] = char((word >> 8) & 0xFF);
    to[2] = char((word >> 16) & 0xFF);
    return int(word >> 24);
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

// Encodes the text at `to`, which has room for MostBytesPerUnit bytes per
// unit; returns the end of what was written.
char* encodeAt(char* to, QStringView text, PageEscape escape) {
    const char16_t* units = text.utf16();
    const qsizetype end = text.size();
    for (qsizetype i = 0; i < end;) {
        if (units[i] < 0x80) {
            *to++ = char(units[i++]);
            continue;
        }
        qsizetype taken = 1;
        to += writeCodePoint(to, codePointAt(text, i, taken), escape);
        i += taken;
    }
    return to;
}

// The same for UTF-8 text; null when it is not well formed.
char* encodeAt(char* to, QByteArrayView utf8, PageEscape escape) {
    const auto* bytes = reinterpret_cast<const uchar*>(utf8.data());
    const qsizetype end = utf8.size();
    for (qsizetype i = 0; i < end;) {
        if (bytes[i] < 0x80) {
            *to++ = char(bytes[i++]);
            continue;
        }
        qsizetype length = 0;
        const char32_t codePoint = utf8CodePointAt(bytes, i, end, length);
        if (codePoint == 0)
            return nullptr;
        to += writeCodePoint(to, codePoint, escape);
        i += length;
    }
    return to;
}

// Whether no byte has its top bit set, eight bytes at a time: the page's own
// markup goes through here in tens of thousands of pieces.
bool isAscii(const char* bytes, qsizetype count) {
    std::uint64_t seen = 0;
    qsizetype i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        memcpy(&word, bytes + i, 8);
        seen |= word;
    }
    for (; i < count; ++i)
        seen |= std::uint8_t(bytes[i]);
    return (seen & 0x8080808080808080u) == 0;
}

} // namespace

// Room for the worst case is made once; the bytes are written straight into it
// and the array is cut to what was written.
void AppendGbk(QByteArray& out, QStringView text, PageEscape escape) {
    const qsizetype start = out.size();
    out.resize(start + text.size() * MostBytesPerUnit);
    out.resize(encodeAt(out.data() + start, text, escape) - out.constData());
}

void AppendGbk(QByteArray& out, QByteArrayView utf8, PageEscape escape) {
    const qsizetype start = out.size();
    out.resize(start + utf8.size() * MostBytesPerUnit);
    if (const char* end = encodeAt(out.data() + start, utf8, escape)) {
        out.resize(end - out.constData());
        return;
    }
    // Not well formed: the text as Qt decodes it, so that nothing differs.
    out.resize(start);
    AppendGbk(out, QStringView(QString::fromUtf8(utf8)), escape);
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
    makeRoom(ChunkSize + ChunkSize / 4);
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
    makeRoom(text.size() * MostBytesPerUnit);
    used_ = encodeAt(room_.get() + used_, text, escape_) - room_.get();
}

void TPageFile::PutUtf8(QByteArrayView utf8) {
    makeRoom(utf8.size() * MostBytesPerUnit);
    if (const char* end = encodeAt(room_.get() + used_, utf8, escape_))
        used_ = end - room_.get();
    else // not well formed: the text as Qt decodes it, so that nothing differs
        Put(QStringView(QString::fromUtf8(utf8)));
}

void TPageFile::Put(QLatin1StringView ascii) {
    if (!isAscii(ascii.data(), ascii.size()))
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

// The pieces are copied straight into room of our own: the page is written in
// tens of thousands of short pieces, and the checks and terminator that
// QByteArray keeps up on every resize were a tenth of a page build.
void TPageFile::appendBytes(const char* bytes, qsizetype count) {
    makeRoom(count);
    memcpy(room_.get() + used_, bytes, size_t(count));
    used_ += count;
}

void TPageFile::makeRoom(qsizetype more) {
    if (used_ + more <= capacity_)
        return;
    const qsizetype capacity = std::max(capacity_ * 2, used_ + more);
    auto room = std::make_unique<char[]>(size_t(capacity));
    if (used_ > 0)
        memcpy(room.get(), room_.get(), size_t(used_));
    room_ = std::move(room);
    capacity_ = capacity;
}

void TPageFile::flushIfFull() {
    if (used_ >= ChunkSize)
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
    if (!file_->Write(QByteArray::fromRawData(room_.get(), used_)))
        fail();
    written_ += used_;
    used_ = 0;
}

void TPageFile::Save() {
    flush();
    if (!file_->Commit())
        fail();
}
