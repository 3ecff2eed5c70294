#pragma once

#include "QuestionReader.h"

// Aiken text, as Moodle and other quiz systems export it: a stem, options
// "A. …" or "A) …" one a line, then "ANSWER: B"; one right option a question.
class AikenQuestionReader final : public QuestionReader {
public:
    QStringList Suffixes() const override;
    bool Recognizes(const QByteArray& bytes) const override;
    ParsedFile Read(const QByteArray& bytes, const ColumnChoices& choices) const override;
};
