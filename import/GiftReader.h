#pragma once

#include "QuestionReader.h"

// GIFT text, Moodle's own: one question a block between blank lines, `//`
// comments, `::title::`, the answers in braces ({=right ~wrong}, {TRUE},
// {=answer =other}, {} for an essay), `$CATEGORY:` for what follows and `\`
// before ~ = # { } : for the character itself.
class GiftQuestionReader final : public QuestionReader {
public:
    QStringList Suffixes() const override;
    bool Recognizes(const QByteArray& bytes) const override;
    ParsedFile Read(const QByteArray& bytes, const ColumnChoices& choices) const override;
};
