// Compiling a text bank: broken banks are refused with the file and line of
// the fault; a sound bank becomes a data file the program can open.

#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "MarkupCheck.h"
#include "TestBank.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This is the path of the question file relative to the bank folder. Error places begin with it,
// as in "题库/10-科目一.txt:45: …".
const QString QuestionFile = QStringLiteral("题库/10-科目一.txt");

BankErrors errorsOf(const QMap<QString, QString>& files, const QString& articles = {}) {
    QTemporaryDir dir;
    WriteBankFiles(dir.path(), files);
    QDir(dir.path()).mkpath(QStringLiteral("文章"));
    WriteAll(dir.path() + QStringLiteral("/文章/大纲.html"), "<html></html>");
    BankErrors errors;
    const Bank bank = ReadBank(dir.path(), errors);
    ValidateBank(bank, articles.isEmpty() ? dir.path() + QStringLiteral("/文章") : articles,
                 errors);
    return errors;
}

// The small bank with one piece of text replaced.
QMap<QString, QString> changed(const QString& file, const QString& from, const QString& to) {
    // If `from` is missing from the small bank, replace would change nothing and the case would
    // check an unchanged bank. This expectation makes that case fail instead.
    QMap<QString, QString> files = SmallBankFiles();
    EXPECT_NE(files[file].indexOf(from), -1) << from.toStdString();
    // Every occurrence of `from` in the file is replaced, not only the first.
    files[file].replace(from, to);
    return files;
}

// Describes one broken bank: one text edit in one file of the small bank, and a piece of the
// single error it must produce.
struct BrokenBank {
    // The instantiation below uses this as the test name suffix, so each name must be unique and
    // made of identifier characters.
    const char* name;
    QString file;
    QString from;
    QString to;
    QString expected; // part of the one error, including its place
};

class Broken : public ::testing::TestWithParam<BrokenBank> {};

} // namespace

// The unchanged small bank must pass both reading and validation, so each error in the Broken
// cases comes from its edit alone.
TEST(BankBuild, TheSmallBankIsSound) {
    EXPECT_EQ(errorsOf(SmallBankFiles()), BankErrors{});
}

TEST_P(Broken, IsRefusedNamingFileAndLine) {
    const BrokenBank& b = GetParam();
    const BankErrors errors = errorsOf(changed(b.file, b.from, b.to));
    // The assertion stops the test before the joined text is searched, so an empty error list
    // fails here with a clear message.
    ASSERT_FALSE(errors.isEmpty());
    // The expected piece is searched for in all the errors joined together. A piece such as ":45:
    // 题目只能属于章或节" therefore checks the line number and the message at once.
    EXPECT_TRUE(errors.join(QLatin1Char('\n')).contains(b.expected))
        << errors.join(QLatin1Char('\n')).toStdString();
}

// An empty `to` deletes the text; for example, GroupNotClosed removes the closing "@组完" line. The
// cases cover the question file, 技巧.txt, 目录.txt and 参数.txt.
INSTANTIATE_TEST_SUITE_P(
    Banks, Broken,
    ::testing::Values(
        BrokenBank{"UnknownCategory", QuestionFile, QStringLiteral("@所属 21"),
                   QStringLiteral("@所属 99"),
                   QuestionFile + QStringLiteral(":45: 所属类别 99 不存在")},
        BrokenBank{"QuestionOnSubject", QuestionFile, QStringLiteral("@所属 21"),
                   QStringLiteral("@所属 20"), QStringLiteral(":45: 题目只能属于章或节")},
        BrokenBank{"UnknownType", QuestionFile, QStringLiteral("@题 填空题"),
                   QStringLiteral("@题 问答题"), QStringLiteral(":35: 题目类型“问答题”没有在")},
        BrokenBank{"LetterWithoutOption", QuestionFile, QStringLiteral("@答案 B\n"),
                   QStringLiteral("@答案 E\n"), QStringLiteral(":11: 答案中的 E 没有对应的选项")},
        BrokenBank{"KeyNotAscending", QuestionFile, QStringLiteral("@答案 AC"),
                   QStringLiteral("@答案 CA"), QStringLiteral(":18: 多选答案“CA”的字母须按升序")},
        BrokenBank{"SingleKeyWithTwoLetters", QuestionFile, QStringLiteral("@答案 B\n"),
                   QStringLiteral("@答案 BC\n"), QStringLiteral(":11: 单选答案只能是一个字母")},
        BrokenBank{"GroupWithoutText", QuestionFile,
                   QStringLiteral("@组\n阅读程序：<pre>int a = 3;</pre>\n"),
                   QStringLiteral("@组\n"), QStringLiteral(":20: 组缺少共同的题干")},
        BrokenBank{"GroupNotClosed", QuestionFile, QStringLiteral("@组完\n"), QString(),
                   QStringLiteral(":20: @组 没有对应的 @组完")},
        BrokenBank{"OptionsOutOfOrder", QuestionFile, QStringLiteral("@C 3\n"),
                   QStringLiteral("@D 3\n"), QStringLiteral(":9: 选项应依次为 A、B、C")},
        BrokenBank{"RawAngleBracket", QuestionFile, QStringLiteral("<pre>int a = 3;</pre>"),
                   QStringLiteral("#include <iostream>"),
                   QStringLiteral("不允许的标记 <iostream>")},
        BrokenBank{"MissingExplanation", QuestionFile, QStringLiteral("@解释 乘法。\n"), QString(),
                   QStringLiteral(":35: 缺少 @解释")},
        BrokenBank{"MissingArticle", QStringLiteral("技巧.txt"), QStringLiteral("@文章 大纲.html"),
                   QStringLiteral("@文章 没有.html"),
                   QStringLiteral("技巧.txt:2: 文章文件“没有.html”不存在")},
        BrokenBank{"TwoTops", QStringLiteral("目录.txt"), QStringLiteral("@类别 20 1 0"),
                   QStringLiteral("@类别 20 0 0"), QStringLiteral("必须恰好有一个顶层类别")},
        BrokenBank{"CategoryCycle", QStringLiteral("目录.txt"), QStringLiteral("@类别 1 0 1"),
                   QStringLiteral("@类别 1 11 1"), QStringLiteral("目录有循环")},
        BrokenBank{"MissingParameter", QStringLiteral("参数.txt"),
                   QStringLiteral("@参数 行间距 140\n"), QString(),
                   QStringLiteral("缺少参数“行间距”")}),
    [](const auto& info) { return std::string(info.param.name); });

// CheckMarkup returns an empty result for accepted markup. Each case pairs a fragment with whether
// it must be accepted. A bare "<", an unclosed tag, wrong nesting, a script tag and text such as
// "vector<int>" are all refused.
TEST(BankBuild, MarkupCheckAcceptsQuestionMarkupOnly) {
    const QList<std::pair<QString, bool>> cases = {
        {QStringLiteral("<pre>a &lt; b</pre>"), true},
        {QStringLiteral("x<sup>2</sup><br>y<br/>"), true},
        {QStringLiteral("<table><tr><td>1</td></tr></table>"), true},
        {QStringLiteral("a < b"), false},
        {QStringLiteral("<b>open"), false},
        {QStringLiteral("<i><b>x</i></b>"), false},
        {QStringLiteral("<script>alert(1)</script>"), false},
        {QStringLiteral("vector<int>"), false}};
    for (const auto& [html, sound] : cases)
        EXPECT_EQ(CheckMarkup(html).isEmpty(), sound) << html.toStdString();
}

// Opens the data file of a TestProgramFolder and runs each statement in turn. The count of rows it
// returns must match the expected figure.
TEST(BankBuild, WritesEveryRowTheProgramReads) {
    TestProgramFolder folder;
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    TDbQuery q(connection);
    const QList<std::pair<QString, int>> counts = {
        {QStringLiteral("SELECT * FROM 题目类别"), 6},
        {QStringLiteral("SELECT * FROM 小题"), 7},
        {QStringLiteral("SELECT * FROM 大题"), 1},
        {QStringLiteral("SELECT * FROM 答案选项"), 13},
        {QStringLiteral("SELECT * FROM 类型说明"), 5},
        {QStringLiteral("SELECT * FROM 试题技巧"), 3},
        {QStringLiteral("SELECT * FROM 技巧说明"), 1},
        {QStringLiteral("SELECT * FROM 系统参数"), 8},
        // The group shares the number of its first question; options carry it too.
        {QStringLiteral("SELECT * FROM 小题 WHERE 大题号=3 AND 小题号 IN(3,4)"), 2},
        {QStringLiteral("SELECT * FROM 答案选项 WHERE 大题号=3 AND 小题号=4"), 2},
        // Check boxes for the multiple-choice type only.
        {QStringLiteral("SELECT * FROM 小题 WHERE 是否单项<>0"), 1},
        {QStringLiteral("SELECT * FROM 小题 WHERE 是否收藏<>0"), 0}};
    for (const auto& [sql, expected] : counts) {
        // The statement is closed and cleared before each new one, because AddLine appends to the
        // SQL the query already holds.
        q.Close();
        q.ClearSql();
        q.AddLine(sql);
        q.Open();
        EXPECT_EQ(q.RecordCount(), expected) << sql.toStdString();
    }
    // Types keep the order of the bank.
    q.Close();
    q.ClearSql();
    q.AddLine(QStringLiteral("SELECT 题目类型 FROM 类型说明"));
    q.Open();
    QStringList types;
    // The names are collected in the order the query returns its rows. The statement has no ORDER
    // BY, so the check covers the order in which the rows were stored.
    for (; !q.Eof(); q.Next())
        types << q.FieldAsString(QStringLiteral("题目类型"));
    EXPECT_EQ(types, (QStringList{QStringLiteral("单选题"), QStringLiteral("多选题"),
                                  QStringLiteral("综合题"), QStringLiteral("填空题"),
                                  QStringLiteral("主观题")}));
}

namespace {

// A build's bytes but for the identity, which is random for every new file,
// and the write token, drawn anew by every write.
std::string buildDigest(const QMap<QString, QString>& files) {
    // Builds a data file from the given files and reads all of its bytes.
    const TestProgramFolder folder(files);
    QByteArray bytes = ReadAll(folder.DataFile());
    // The file must be longer than the header, so that the identity and token ranges blanked below
    // lie inside it.
    EXPECT_GT(bytes.size(), DataFileFormat::HeaderSize);
    // The identity and token fields are set to zeros, so that only bytes that repeat from build to
    // build reach the hash.
    bytes.replace(DataFileFormat::IdentityOffset, DataFileFormat::IdentitySize,
                  QByteArray(DataFileFormat::IdentitySize, '\0'));
    bytes.replace(DataFileFormat::TokenOffset, DataFileFormat::TokenSize,
                  QByteArray(DataFileFormat::TokenSize, '\0'));
    // The SHA-256 digest is returned as lower-case hex, the form of the expected digests below.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

// A bank's data file comes out the same, byte for byte, whenever it is built
// (with the SQLite of Debian 12): a change of these figures is a change of
// every data file the build writes.
TEST(BankBuild, WritesTheSameBytesAsBefore) {
    // The second bank replaces one question text with several lines, including a pre block and a
    // list, so the digest also covers the conversion of line breaks.
    QMap<QString, QString> lines = SmallBankFiles();
    lines[QuestionFile].replace(
        QStringLiteral("写出 C++ 的输出语句。"),
        QStringLiteral("写出 C++ 的输出语句：\n<pre>int x = 1;\nx++;</pre>\n<ul>\n<li>一行</li>\n"
                       "</ul>\n再一行"));
    const QList<std::pair<const char*, QMap<QString, QString>>> banks = {
        {"small bank", SmallBankFiles()}, {"texts over several lines", lines}};
    const std::string expected[] = {
        "e377ea1907f6f6d80e7ae8dab8e25252c5bdb8724f7a6801e3e5b3af6ce8cd29",
        "d0d1269cd79b83de21c9c7925ee7fe8d4fb458892b9792e17bc12813e8634fb0"};
    // The banks and the digests are paired by index. A mismatch names the bank it belongs to.
    for (int i = 0; i < banks.size(); ++i)
        EXPECT_EQ(buildDigest(banks[i].second), expected[i]) << banks[i].first;
}
