#include "SpreadsheetReaders.h"

#include "CsvTable.h"
#include "TableQuestions.h"
#include "TextDecoding.h"
#include "XlsxWorkbook.h"
#include "ZipArchive.h"

QStringList XlsxQuestionReader::Suffixes() const {
    return {QStringLiteral("xlsx"), QStringLiteral("xlsm")};
}

bool XlsxQuestionReader::Recognizes(const QByteArray& bytes) const {
    // What kind of zip it is shows when it is opened (ReadXlsxSheets).
    return ZipArchive::LooksLikeZip(bytes);
}

ParsedFile XlsxQuestionReader::Read(const QByteArray& bytes, const ColumnChoices& choices) const {
    ParsedFile file;
    for (const SheetTable& sheet : ReadXlsxSheets(bytes))
        ReadTableQuestions(sheet, choices, file);
    return file;
}

QStringList CsvQuestionReader::Suffixes() const {
    return {QStringLiteral("csv"), QStringLiteral("tsv")};
}

bool CsvQuestionReader::Recognizes(const QByteArray& bytes) const {
    // Whether it is text at all shows when it is decoded.
    return !ZipArchive::LooksLikeZip(bytes) && !bytes.startsWith("%PDF");
}

ParsedFile CsvQuestionReader::Read(const QByteArray& bytes, const ColumnChoices& choices) const {
    ParsedFile file;
    const SheetTable table = ReadCsvTable(DecodeQuestionText(bytes), file.problems);
    ReadTableQuestions(table, choices, file);
    return file;
}
