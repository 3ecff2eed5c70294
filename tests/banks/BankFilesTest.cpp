// The bank files of a data folder: made, copied, renamed, deleted and
// restored on real data files, and what the bank manager lists of them.

#include "BankFiles.h"
#include "BankFixture.h"
#include "BankInfo.h"
#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "ProgramFolders.h"
#include "QStringPrinter.h"
#include "QueryRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// These tests exercise the bank-file operations on real files in the program's bank folders:
// creating an empty bank from a source file, copying, renaming, deleting to the deleted-bank
// folder and restoring from it, listing, and tidying leftovers. Each test starts with a bank
// opened by the fixture. `rows` queries that open bank, while rowsOf opens a separate connection
// to another bank file; both join columns with "|", so results compare directly. Several tests
// compare a new file's rows with the open bank's to show what was carried over.
class BankFilesTest : public BankTest {
protected:
    void SetUp() override { useBank(); }

    // Every row of a query on another bank file, its columns joined by "|".
    static QStringList rowsOf(const QString& bank, const QString& query) {
        TDbConnection connection;
        OpenDataFile(connection, bank);
        return QueryRows(connection, query);
    }

    static QString shippedCopy() { return ShippedDataFilePath(); }
};

} // namespace

TEST_F(BankFilesTest, ANewBankHasTheShippedTypesAndParametersAndACatalogueTheMockExamDrawsFrom) {
    // The score is changed in the open, shipped bank before creating. The equality below then
    // shows that the new bank takes its types from the source as it is now, score 7 included.
    sql(QStringLiteral("UPDATE 类型说明 SET 分数=7 WHERE 题目类型='单选题'"));
    const QString bank = BankFiles::CreateEmpty(QStringLiteral("英语四级"), shippedCopy());
    EXPECT_EQ(QFileInfo(bank).absolutePath() + u'/', BankFolder());
    EXPECT_TRUE(DataFileFormat::HasFileHeader(bank));
    EXPECT_EQ(rowsOf(bank, QStringLiteral("SELECT 题目类型,类型说明,分数 FROM 类型说明")),
              rows(QStringLiteral("SELECT 题目类型,类型说明,分数 FROM 类型说明")));
    // The name and caption parameters both take the new bank's name.
    EXPECT_EQ(rowsOf(bank, QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名 IN "
                                          "('题库名称','软件标题') ORDER BY 参数名")),
              QStringList({QStringLiteral("英语四级"), QStringLiteral("英语四级")}));
    EXPECT_EQ(rowsOf(bank, QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名 IN "
                                          "('字体','颜色','软件品牌') ORDER BY 参数名")),
              rows(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名 IN "
                                  "('字体','颜色','软件品牌') ORDER BY 参数名")));
    // A source (属性 0) with a subject and a chapter two levels below it.
    EXPECT_EQ(
        rowsOf(bank, QStringLiteral("SELECT 编号,父级编号,属性 FROM 题目类别 ORDER BY 编号")),
        QStringList({QStringLiteral("1|0|0"), QStringLiteral("2|1|1"), QStringLiteral("3|2|1")}));
    // The new bank has no questions.
    EXPECT_EQ(rowsOf(bank, QStringLiteral("SELECT count(*) FROM 小题")),
              QStringList{QStringLiteral("0")});
    // Nothing but the bank is left in its folder.
    EXPECT_EQ(QDir(BankFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(bank).fileName()});
}

TEST_F(BankFilesTest, NamesThatWillNotDoAreRefusedWithTheReason) {
    // This bank is made first so that the duplicate case has an existing name to clash with.
    const QString made = BankFiles::CreateEmpty(QStringLiteral("已有的题库"), shippedCopy());
    // The cases are: blank, 41 characters (one over 40), a tab, the existing name with spaces
    // around it (trimmed before the clash check), and characters file systems reject, which are
    // accepted as a name.
    const struct {
        QString name;
        QString problem;
    } cases[] = {
        {QStringLiteral("   "), QStringLiteral("请输入题库的名称。")},
        {QString(41, u'题'), QStringLiteral("题库的名称太长了，请不要超过 40 个字。")},
        {QStringLiteral("a\tb"), QStringLiteral("题库的名称中不能有控制字符。")},
        {QStringLiteral(" 已有的题库 "),
         QStringLiteral("已经有名为“已有的题库”的题库了，请换一个名称。")},
        {QStringLiteral("法律/职业:资格?"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankFiles::NameProblem(c.name), c.problem) << c.name.toStdString();
    // Creating a duplicate throws DbError instead of returning a path.
    EXPECT_THROW(BankFiles::CreateEmpty(QStringLiteral("已有的题库"), shippedCopy()), DbError);
    // A name with characters no file system takes still makes a file.
    const QString odd = BankFiles::CreateEmpty(QStringLiteral("法律/职业:资格?"), shippedCopy());
    // Each of '/', ':' and '?' becomes '_', so "法律/职业:资格?" gives "法律_职业_资格_.db".
    EXPECT_EQ(QFileInfo(odd).fileName(), QStringLiteral("法律_职业_资格_.db"));
    // The earlier bank survives the failed duplicate creation.
    EXPECT_TRUE(QFileInfo::exists(made));
}

TEST_F(BankFilesTest, ACopyKeepsEverythingUnderItsOwnNameAndIdentity) {
    // A favourite and a test row are added first, so the copy must carry user data.
    sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号=2"));
    sql(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                       "VALUES(5,3,10,6,0.6,'2026-01-02 08:00:00')"));
    const QString copy = BankFiles::Copy(DataFilePath(), QStringLiteral("副本"));
    // The copy gets an identity of its own.
    EXPECT_NE(DataFileFormat::ReadIdentity(copy), DataFileFormat::ReadIdentity(DataFilePath()));
    for (const QString& query :
         {QStringLiteral("SELECT 小题号,题目内容,答案,是否收藏 FROM 小题 ORDER BY 小题号"),
          QStringLiteral("SELECT 试题数,得分 FROM 测试结果"),
          QStringLiteral("SELECT * FROM 题目类别 ORDER BY 编号")})
        EXPECT_EQ(rowsOf(copy, query), rows(query)) << query.toStdString();
    EXPECT_EQ(rowsOf(copy, QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名 IN "
                                          "('题库名称','软件标题')")),
              QStringList({QStringLiteral("副本"), QStringLiteral("副本")}));
    const TBankInfo info = ReadBankInfo(copy);
    EXPECT_EQ(info.name, QStringLiteral("副本"));
    // One test: the row inserted above.
    EXPECT_EQ(info.tests, 1);
    EXPECT_EQ(info.questions, numbers(QStringLiteral("SELECT count(*) FROM 小题"))[0]);
    EXPECT_FALSE(info.current);
    EXPECT_TRUE(info.problem.isEmpty());
}

TEST_F(BankFilesTest, ARenameChangesTheNameAndTheCaptionThatWasTheName) {
    const QString bank = BankFiles::CreateEmpty(QStringLiteral("旧名"), shippedCopy());
    BankFiles::Rename(bank, QStringLiteral("新名"));
    EXPECT_EQ(rowsOf(bank, QStringLiteral("SELECT 参数名,参数值 FROM 系统参数 WHERE 参数名 IN "
                                          "('题库名称','软件标题') ORDER BY 参数名")),
              QStringList({QStringLiteral("软件标题|新名"), QStringLiteral("题库名称|新名")}));
    // The shipped bank's own caption is not its name, and stays.
    const QString title =
        rows(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='软件标题'"))[0];
    // Renaming the shipped bank, whose caption differs from its name, changes only the name.
    BankFiles::Rename(DataFilePath(), QStringLiteral("我的 C++"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='软件标题'"))[0],
              title);
    EXPECT_EQ(ReadBankInfo(DataFilePath()).name, QStringLiteral("我的 C++"));
}

TEST_F(BankFilesTest, ADeletedBankGoesToTheFolderOfDeletedBanksAndComesBack) {
    const QString bank = BankFiles::CreateEmpty(QStringLiteral("要删除的"), shippedCopy());
    const QByteArray bytes = ReadAll(bank);
    // Delete returns the file's new path in the deleted-bank folder.
    const QString deleted = BankFiles::Delete(bank);
    EXPECT_FALSE(QFileInfo::exists(bank));
    EXPECT_EQ(QFileInfo(deleted).absolutePath() + u'/', DeletedBankFolder());
    ASSERT_EQ(ListDeletedBanks().size(), 1u);
    EXPECT_EQ(ListDeletedBanks()[0].name, QStringLiteral("要删除的"));
    for (const TBankInfo& listed : ListBanks())
        EXPECT_NE(listed.name, QStringLiteral("要删除的"));
    const QString back = BankFiles::Restore(deleted);
    EXPECT_EQ(back, bank);
    // Only the bytes after the header are compared; they must be unchanged.
    EXPECT_EQ(ReadAll(back).mid(DataFileFormat::HeaderSize), bytes.mid(DataFileFormat::HeaderSize));
    EXPECT_TRUE(ListDeletedBanks().empty());
}

TEST_F(BankFilesTest, TheShippedBankAndTheOpenOneAreNotDeleted) {
    // Neither the shipped bank nor the one set as the data file path can be deleted. The path is
    // cleared afterwards to undo the switch.
    EXPECT_THROW(BankFiles::Delete(ShippedDataFilePath()), DbError);
    const QString other = BankFiles::CreateEmpty(QStringLiteral("打开的"), shippedCopy());
    SetDataFilePath(other);
    EXPECT_THROW(BankFiles::Delete(other), DbError);
    EXPECT_TRUE(QFileInfo::exists(other));
    SetDataFilePath({});
}

TEST_F(BankFilesTest, TheListShowsEveryBankWithItsFiguresTheOpenOneMarked) {
    BankFiles::CreateEmpty(QStringLiteral("乙"), shippedCopy());
    BankFiles::CreateEmpty(QStringLiteral("甲"), shippedCopy());
    // A text file in the bank folder is still listed, with a problem.
    WriteAll(BankFolder() + QStringLiteral("坏的.db"), "not a bank");
    const std::vector<TBankInfo> banks = ListBanks();
    // Four entries: the shipped bank first, marked current, then the three others.
    ASSERT_EQ(banks.size(), 4u);
    EXPECT_TRUE(banks[0].shipped);
    EXPECT_TRUE(banks[0].current);
    EXPECT_EQ(banks[0].questions, numbers(QStringLiteral("SELECT count(*) FROM 小题"))[0]);
    EXPECT_EQ(banks[0].size, QFileInfo(DataFilePath()).size());
    QStringList names;
    for (size_t i = 1; i < banks.size(); ++i) {
        names << banks[i].name;
        EXPECT_FALSE(banks[i].current);
    }
    // The others come in the order the list gives them: 乙, 坏的, 甲.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("乙"), QStringLiteral("坏的"), QStringLiteral("甲")}));
    EXPECT_FALSE(banks[2].problem.isEmpty()); // the file that is no bank
    EXPECT_TRUE(banks[1].problem.isEmpty());
}

TEST_F(BankFilesTest, WhatACrashLeftOfANewBankIsTidiedAway) {
    const QString kept = BankFiles::CreateEmpty(QStringLiteral("留下"), shippedCopy());
    // These are leftovers of an interrupted creation: a ".new-" copy and a journal named after it.
    // Tidy removes both and leaves the finished bank.
    WriteAll(kept + QStringLiteral(".new-3f2a1b"), "cut off");
    WriteAll(kept + QStringLiteral(".new-3f2a1b-journal_x_1"), "cut off");
    BankFiles::Tidy();
    EXPECT_EQ(QDir(BankFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(kept).fileName()});
}
