#include "PageFile.h"

#include "PageError.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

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

// Every code point met is encoded once.
const QByteArray& gbkBytes(char32_t codePoint) {
    thread_local QHash<char32_t, QByteArray> cache;
    auto it = cache.constFind(codePoint);
    if (it == cache.cend())
        it = cache.insert(codePoint, encodeCodePoint(codePoint));
    return *it;
}

QByteArray escaped(char32_t codePoint, PageEscape escape) {
    if (escape == PageEscape::Html)
        return "&#" + QByteArray::number(codePoint) + ';';
    return '\\' + QByteArray::number(codePoint, 16).toUpper() + ' ';
}

// The code point that starts at `i`, and how many UTF-16 units it takes. A lone
// surrogate stands for the replacement character.
char32_t codePointAt(const QString& text, qsizetype i, qsizetype& units) {
    const QChar c = text.at(i);
    units = 1;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    return c.isSurrogate() ? char32_t(0xFFFD) : char32_t(c.unicode());
}

} // namespace

QByteArray EncodeGbk(const QString& text, PageEscape escape) {
    QByteArray out;
    out.reserve(text.size() * 2);
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < text.size();) {
        if (units[i].unicode() < 0x80) {
            out.append(char(units[i].unicode()));
            ++i;
            continue;
        }
        qsizetype taken = 1;
        const char32_t codePoint = codePointAt(text, i, taken);
        const QByteArray& bytes = gbkBytes(codePoint);
        out.append(bytes.isEmpty() ? escaped(codePoint, escape) : bytes);
        i += taken;
    }
    return out;
}

TPageFile::TPageFile(const QString& path, PageEscape escape)
    : path_(path)
    , escape_(escape) {}

void TPageFile::Line(const QString& text) {
    bytes_.append(EncodeGbk(text, escape_));
    bytes_.append("\r\n", 2);
}

void TPageFile::Save() const {
    const QString shown = QDir::toNativeSeparators(path_);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        throw PageError(QStringLiteral("无法创建文件“%1”：%2").arg(shown, file.errorString()));
    if (file.write(bytes_) != bytes_.size() || !file.commit())
        throw PageError(QStringLiteral("无法写入文件“%1”：%2").arg(shown, file.errorString()));
}
