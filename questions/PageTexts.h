#pragma once

#include "BankModel.h"

// The texts of a bank as a paper shows them. The build stores them this way,
// so every data file made from a bank reads alike.

// An option with its letter: index 0 and "可行性" give "A．可行性".
QString LetteredOption(int index, const QString& text);

// A line break that the author wrote becomes "<br />", except inside <pre>
// (which shows it already) and next to a tag that starts or ends a block
// (a table, a list, a paragraph), where it is only layout of the source.
QString AuthorLineBreaks(const QString& html);

// An explanation on a line of its own below the key: "<br />解析：" and the text.
QString ExplanationText(const QString& html);

// Every shown text of the set in the form above, converted in place.
void ToPageTexts(QuestionSet& set);

// The bank with every shown text in the form above (converted in place: hand
// it a bank that is no longer needed as it was read).
Bank WithPageTexts(Bank bank);
