/*
 * Shared data and fixture for the question-set tests. SetText is a bank text whose trailing
 * comments number its lines, so SetPlace can build the exact "file:line: message" a test expects.
 * The fixture opens the test folder's data file when it is constructed. Read writes a text below
 * the temporary directory, parses it with ReadQuestionFile and expects no read errors.
 * ReadWithType adds the TrueOrFalse type, and Rows and Count query the open connection.
 */
#include "QuestionSetFiles.h"

#include "BankReader.h"
#include "DataFileOpening.h"
#include "QueryRows.h"

// A relative name: Read writes the set below files_.path() under it, and every expected problem
// place starts with it.
const QString SetFile = QStringLiteral("题库/追加.txt");

const QString SetText = QStringLiteral("@类别 5 10 1 第3章 追加\n"     // 1
                                       "@类别 6 5 1 3.1 追加小节\n"    // 2
                                       "@所属 5\n"                     // 3
                                       "@题 单选题\n"                  // 4
                                       "三加三等于（　）。\n"          // 5
                                       "@A 5\n"                        // 6
                                       "@B 6\n"                        // 7
                                       "@答案 B\n"                     // 8
                                       "@解释 三加三得六。\n"          // 9
                                       "@组\n"                         // 10
                                       "阅读：<pre>int b = 4;</pre>\n" // 11
                                       "@题 综合题\n"                  // 12
                                       "b 的值是（　）。\n"            // 13
                                       "@A 4\n"                        // 14
                                       "@B 5\n"                        // 15
                                       "@答案 A\n"                     // 16
                                       "@解释 初始化为 4。\n"          // 17
                                       "@题 综合题\n"                  // 18
                                       "b 的类型是（　）。\n"          // 19
                                       "@A int\n"                      // 20
                                       "@B long\n"                     // 21
                                       "@答案 A\n"                     // 22
                                       "@解释 声明为 int。\n"          // 23
                                       "@组完\n"                       // 24
                                       "@所属 6\n"                     // 25
                                       "@题 判断题\n"                  // 26
                                       "C++ 区分大小写。\n"            // 27
                                       "@A 正确\n"                     // 28
                                       "@B 错误\n"                     // 29
                                       "@答案 A\n"                     // 30
                                       "@解释 区分。\n"                // 31
                                       "@所属 21\n"                    // 32
                                       "@题 多选题\n"                  // 33
                                       "下列是奇数的是（　）。\n"      // 34
                                       "@A 1\n"                        // 35
                                       "@B 2\n"                        // 36
                                       "@C 3\n"                        // 37
                                       "@答案 AC\n"                    // 38
                                       "@解释 1 和 3 是奇数。\n");     // 39

// Example: SetPlace(8, msg) gives "题库/追加.txt:8: msg".
QString SetPlace(int line, const QString& message) {
    return QStringLiteral("%1:%2: %3").arg(SetFile).arg(line).arg(message);
}

BankType TrueOrFalse() {
    // The last member is left empty, unlike the types the check test declares, which carry SetFile
    // and a line as their place.
    return {QStringLiteral("判断题"), 1, OptionStyle::Single, QStringLiteral("判断对错。"), {}};
}

// All three members, folder_, connection_ and files_, are built before this body runs, so every
// test starts with connection_ open on the folder's data file.
QuestionSetTest::QuestionSetTest() {
    OpenDataFile(connection_, folder_.DataFile());
}

// A read error fails the test through EXPECT_EQ, but the set is still returned, so the test goes
// on with whatever was read.
QuestionSet QuestionSetTest::Read(const QString& text, const QString& name) {
    BankErrors errors;
    QuestionSet set =
        ReadQuestionFile(WriteFileBelow(files_.path(), name, text.toUtf8()), name, errors);
    EXPECT_EQ(errors, BankErrors{});
    return set;
}

QuestionSet QuestionSetTest::ReadWithType(const QString& text) {
    QuestionSet set = Read(text);
    set.types.push_back(TrueOrFalse());
    return set;
}

QStringList QuestionSetTest::Rows(const QString& sql) {
    return QueryRows(connection_, sql);
}

// value(0) gives an empty string if no row comes back. Tests compare counts as text taken before
// and after a check.
QString QuestionSetTest::Count(const QString& table) {
    return Rows(QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0);
}
