#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The forms a key takes in question files.

// "A", "abd", "A,B,D", "A、B", "Ａ Ｂ" as the letters in order without repeats
// ("ABD"); empty when the key holds anything but letters and separators.
QString ChoiceLetters(const QString& key);

// 正确/错误, 对/错, √/×, T/F, TRUE/FALSE, 是/否 (any case, full or half width):
// true, false, or nothing when the key is not such a word.
std::optional<bool> TrueFalseKey(const QString& key);

// The keys of a fill-in question's blanks, separated by "；", ";" or "|".
QStringList BlankKeys(const QString& key);

// Full-width ASCII (letters, digits, punctuation, the ideographic space) as half width.
QString HalfWidth(const QString& text);
