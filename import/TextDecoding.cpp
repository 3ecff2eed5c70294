/*
 * Decodes a question text file by its BOM, or else as UTF-8 and then GB18030, and rejects any
 * result that holds replacement or NUL characters.
 */
#include "TextDecoding.h"

#include "ImportError.h"

#include <QStringDecoder>
#include <optional>

namespace {

QString unreadable() {
    return QStringLiteral("无法识别文件的文字编码（支持 UTF-8、UTF-16 和 GBK/GB18030），"
                          "请用记事本或 Excel 另存为 UTF-8 后再导入。");
}

// The text, or nothing when the bytes are not sound in this encoding.
std::optional<QString> decoded(QStringDecoder decoder, QByteArrayView bytes) {
    // An encoding this Qt build cannot provide counts as not sound.
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    // Any U+FFFD counts as failure, including one written in the file itself.
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace

QString DecodeQuestionText(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    std::optional<QString> text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = decoded(QStringDecoder(QStringDecoder::Utf8), view.sliced(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = decoded(QStringDecoder(QStringDecoder::Utf16LE), view.sliced(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = decoded(QStringDecoder(QStringDecoder::Utf16BE), view.sliced(2));
    else if (!bytes.contains('\0')) {
        // UTF-8 is tried first; bytes that are not valid UTF-8 fall back to GB18030.
        text = decoded(QStringDecoder(QStringDecoder::Utf8), view);
        if (!text)
            text = decoded(QStringDecoder("GB18030"), view);
    }
    if (!text || text->contains(QChar(u'\0')))
        throw ImportError(unreadable());
    return *text;
}
