#pragma once

struct sqlite3;

// The SQL function CONTAINS_TEXT(text, piece): 1 when `piece` occurs in `text`
// byte for byte, 0 when it does not or `text` is a blob, NULL when either is
// NULL. For a piece without "%", "_" and ASCII letters it finds what
// `text LIKE '%' || piece || '%'` finds, several times faster: LIKE walks the
// text character by character, this searches the bytes with a skip table.
namespace ContainsText {

constexpr const char* Name = "CONTAINS_TEXT";

// Makes the function known to a connection; every connection gets it.
void Register(sqlite3* db);

} // namespace ContainsText
