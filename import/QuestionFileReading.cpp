/*
 * Picks the reader for a question file and runs it, turning every reason the file cannot be read
 * into an ImportError with a message for the user. ReadQuestionFile opens the file with a size
 * limit and passes its bytes to ReadQuestionBytes. That function calls chooseReader, which checks
 * in this order: empty content, an OLE signature, the .xls suffix, an unknown suffix, and finally
 * whether any reader for the suffix recognizes the bytes. The fixed list from QuestionReaders
 * decides which reader wins when several share a suffix.
 */
#include "QuestionFileReading.h"

#include "AikenReader.h"
#include "GiftReader.h"
#include "ImportError.h"
#include "QuestionReader.h"
#include "SpreadsheetReaders.h"

#include <QFile>
#include <QFileInfo>

namespace {

// An OLE compound file: a legacy .xls or .doc, or an encrypted workbook,
// which Office wraps in such a file with its EncryptionInfo stream.
bool isOle(const QByteArray& bytes) {
    // Only the leading signature is checked; whatever comes after it does not matter.
    return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

QString oleMessage(const QByteArray& bytes, const QString& suffix) {
    // OLE stream names are stored as UTF-16LE, so a zero byte is put after each ASCII character
    // before searching the raw bytes.
    const QByteArray encryptionInfo = QStringLiteral("EncryptionInfo").toUtf8();
    QByteArray utf16;
    for (const char c : encryptionInfo)
        utf16.append(c).append('\0');
    if (bytes.contains(utf16))
        return QStringLiteral("文件已加密。请在 Excel 或 WPS 中取消打开密码，保存后再导入。");
    // Only when the file is not encrypted does the suffix choose between the Word and the Excel
    // advice; any other suffix gets the Excel advice.
    if (suffix == u"doc" || suffix == u"docx")
        return QStringLiteral(
            "这是旧版 Word 文档（.doc）。请在 Word 或 WPS 中另存为 .docx 后再导入。");
    return QStringLiteral(
        "这是旧版 Excel 工作簿（.xls）。请在 Excel 或 WPS 中另存为 .xlsx 后再导入。");
}

const QuestionReader* readerForSuffix(const QString& suffix) {
    // The first reader in list order that claims the suffix is used; it is not asked whether it
    // recognizes the content.
    for (const auto& reader : QuestionReaders())
        if (reader->Suffixes().contains(suffix))
            return reader.get();
    return nullptr;
}

// Several text formats share ".txt": the first whose shape the bytes have.
const QuestionReader* recognizingReader(const QString& suffix, const QByteArray& bytes) {
    for (const auto& reader : QuestionReaders())
        if (reader->Suffixes().contains(suffix) && reader->Recognizes(bytes))
            return reader.get();
    return nullptr;
}

QString kindName(const QString& suffix) {
    // Used only in the mismatch message. A suffix not listed here falls back to a generic name
    // quoted with its dot.
    if (suffix == u"xlsx" || suffix == u"xlsm" || suffix == u"xls")
        return QStringLiteral("Excel 工作簿");
    if (suffix == u"csv" || suffix == u"tsv")
        return QStringLiteral("CSV 文本");
    if (suffix == u"txt")
        return QStringLiteral("可以导入的试题文本（Aiken 或 GIFT 格式）");
    if (suffix == u"aiken")
        return QStringLiteral("Aiken 格式的试题文本");
    if (suffix == u"gift")
        return QStringLiteral("GIFT 格式的试题文本");
    return QStringLiteral("“.%1”文件").arg(suffix);
}

const QuestionReader& chooseReader(const QString& fileName, const QByteArray& bytes) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Checked first, so a file of only whitespace is reported as empty instead of as mismatched
    // content.
    if (bytes.trimmed().isEmpty())
        throw ImportError(QStringLiteral("文件“%1”是空的。").arg(QFileInfo(fileName).fileName()));
    if (isOle(bytes))
        throw ImportError(oleMessage(bytes, suffix));
    const QuestionReader* reader = readerForSuffix(suffix);
    // A workbook named .xls is read as what it is; anything else so named is
    // a legacy or web-page "workbook" that Excel can save anew.
    if (suffix == u"xls") {
        // A .xls file is given to whichever reader claims xlsx. If that reader does not recognize
        // it, oleMessage with no bytes yields the legacy-.xls advice.
        reader = readerForSuffix(QStringLiteral("xlsx"));
        if (!reader->Recognizes(bytes))
            throw ImportError(oleMessage({}, suffix));
        return *reader;
    }
    // A suffix no reader claims is refused, with a list of every accepted pattern.
    if (!reader)
        throw ImportError(QStringLiteral("不能导入“.%1”文件。可以导入的文件：%2")
                              .arg(suffix, QuestionFilePatterns()));
    // For .txt the readers are tried in list order, so Aiken is tried before GIFT.
    if (const QuestionReader* recognizing = recognizingReader(suffix, bytes))
        return *recognizing;
    throw ImportError(QStringLiteral("文件“%1”不是%2：内容与扩展名不符，可能已损坏或被改了名。")
                          .arg(QFileInfo(fileName).fileName(), kindName(suffix)));
}

QString noQuestionMessage(const ParsedFile& file) {
    QString message = QStringLiteral("文件中没有找到试题。");
    // At most the first five problems are added, each on a line of its own.
    for (std::size_t i = 0; i < file.problems.size() && i < 5; ++i)
        message += QLatin1Char('\n') + file.problems[i].Text();
    return message;
}

} // namespace

const std::vector<std::unique_ptr<QuestionReader>>& QuestionReaders() {
    // Built once, on the first call. The list order sets which reader is preferred and the order
    // of patterns in QuestionFilePatterns.
    static const std::vector<std::unique_ptr<QuestionReader>> readers = [] {
        std::vector<std::unique_ptr<QuestionReader>> list;
        list.push_back(std::make_unique<XlsxQuestionReader>());
        list.push_back(std::make_unique<CsvQuestionReader>());
        list.push_back(std::make_unique<AikenQuestionReader>());
        list.push_back(std::make_unique<GiftQuestionReader>());
        return list;
    }();
    return readers;
}

QString QuestionFilePatterns() {
    QStringList patterns;
    for (const auto& reader : QuestionReaders())
        for (const QString& suffix : reader->Suffixes())
            patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

ParsedFile ReadQuestionBytes(const QString& fileName, const QByteArray& bytes,
                             const ColumnChoices& choices) {
    ParsedFile file = chooseReader(fileName, bytes).Read(bytes, choices);
    // A file with unknown columns but no questions is still returned, so the user can assign the
    // columns and read it again.
    if (file.questions.empty() && file.unknownColumns.empty())
        throw ImportError(noQuestionMessage(file));
    return file;
}

ParsedFile ReadQuestionFile(const QString& path, const ColumnChoices& choices) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("无法打开文件“%1”：%2").arg(path, file.errorString()));
    // The size is checked before reading. Reading at most one byte more than the limit also caps a
    // file that grows after this check.
    if (file.size() > MaxQuestionFileBytes)
        throw ImportError(QStringLiteral("文件“%1”太大（超过 200 MB），没有导入。").arg(path));
    const QByteArray bytes = file.read(MaxQuestionFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw ImportError(QStringLiteral("无法读取文件“%1”：%2").arg(path, file.errorString()));
    // Only the base name is passed on, so messages about empty or mismatched content show the file
    // name without its folder.
    return ReadQuestionBytes(QFileInfo(path).fileName(), bytes, choices);
}
