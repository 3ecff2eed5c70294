#pragma once

#include <QString>

// Gives every question of a bank folder's 题库/*.txt that has none an
// identifier: a line "@标识 ID" before its @解释 (or before whatever ends it).
// The identifier is made from the question's type and text, and kept unique
// in the bank; identifiers already there are never changed. Returns how many
// were added; raises DbError when a file cannot be read or written.
int AddMissingIdentities(const QString& bankDir);

// An identifier made from a question's type and text: "q" and 12 hex digits.
QString IdentityFromContent(const QString& type, const QString& text);
