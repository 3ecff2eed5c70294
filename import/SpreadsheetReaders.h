#pragma once

#include "QuestionReader.h"

// XLSX workbooks: every sheet with a header row, one question a row.
class XlsxQuestionReader final : public QuestionReader {
public:
    QStringList Suffixes() const override;
    bool Recognizes(const QByteArray& bytes) const override;
    ParsedFile Read(const QByteArray& bytes, const ColumnChoices& choices) const override;
};

// CSV and TSV text: a header row, one question a record.
class CsvQuestionReader final : public QuestionReader {
public:
    QStringList Suffixes() const override;
    bool Recognizes(const QByteArray& bytes) const override;
    ParsedFile Read(const QByteArray& bytes, const ColumnChoices& choices) const override;
};
