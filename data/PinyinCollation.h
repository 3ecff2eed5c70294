#pragma once

struct sqlite3;

// The collation "PINYIN": Chinese text in the order of a Chinese dictionary
// (单选题, 多选题, 判断题, 填空题, 主观题, 综合题), as a database set up for
// the Chinese locale sorts it. Texts that it finds equal but that differ
// fall back to code point order, so only equal texts compare equal.
namespace PinyinCollation {

constexpr const char* Name = "PINYIN";

// Makes the collation known to a connection; every connection gets it.
void Register(sqlite3* db);

} // namespace PinyinCollation
