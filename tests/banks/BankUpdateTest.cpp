// A newer shipped bank taken into the user's copy: built in the test from the
// shipped bank's own text with one question changed, one added and one
// removed, over a copy that holds favourites, stored tests, given answers and
// changed scores.

#include "BankUpdate.h"
#include "BankFixture.h"
#include "BankMemory.h"
#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "ProgramFolders.h"
#include "QStringPrinter.h"
#include "QueryRows.h"
#include "ScriptedUi.h"
#include "ShippedBankUpdate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString FirstFile = QStringLiteral("题库/110-数据结构与算法.txt");

void copyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

QString readText(const QString& path) {
    return QString::fromUtf8(ReadAll(path));
}

void writeText(const QString& path, const QString& text) {
    WriteAll(path, text.toUtf8());
}

// Compiles a bank folder as `tikora-db build` does.
void build(const QString& bankDir, const QString& out) {
    BankErrors errors;
    Bank bank = ReadBank(bankDir, errors);
    ValidateBank(bank, QStringLiteral(TIKORA_SOURCE_DIR "/css/文章"), errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    WriteBank(std::move(bank), out, DeploymentSettings::Defaults());
}

// The shipped bank's text, and the next version of it: the first question's
// text changed, the second question taken out, a question added, the version
// raised.
class ShippedVersions {
public:
    ShippedVersions() {
        copyTree(QStringLiteral(TIKORA_SOURCE_DIR "/bank"), Old());
        copyTree(Old(), New());
        QString file = readText(New() + u'/' + FirstFile);
        file.replace(QStringLiteral("这一特性称为算法的"), QStringLiteral("这一特性叫做算法的"));
        const qsizetype second =
            file.indexOf(QStringLiteral("@题"), file.indexOf(QStringLiteral("@题")) + 1);
        const qsizetype third = file.indexOf(QStringLiteral("@题"), second + 1);
        RemovedText = file.mid(second, third - second);
        file.remove(second, third - second);
        writeText(New() + u'/' + FirstFile, file);
        writeText(New() + QStringLiteral("/题库/990-新增.txt"),
                  QStringLiteral("@所属 110\n\n@题 单选题\n新版本加入的题目（　）。\n@A 甲\n@B 乙\n"
                                 "@答案 A\n@标识 q-added-in-test\n@解释 新加的题。\n"));
        QString parameters = readText(New() + QStringLiteral("/参数.txt"));
        const QString version = VersionIn(parameters);
        parameters.replace(QStringLiteral("@参数 题库版本 ") + version,
                           QStringLiteral("@参数 题库版本 ") + version + QStringLiteral(".1"));
        writeText(New() + QStringLiteral("/参数.txt"), parameters);
    }
    QString Old() const { return dir_.filePath(QStringLiteral("old")); }
    QString New() const { return dir_.filePath(QStringLiteral("new")); }
    static QString VersionIn(const QString& parameters) {
        const QString key = QStringLiteral("@参数 题库版本 ");
        const qsizetype at = parameters.indexOf(key) + key.size();
        return parameters.mid(at, parameters.indexOf(u'\n', at) - at).trimmed();
    }
    QString RemovedText;

private:
    QTemporaryDir dir_;
};

class BankUpdateTest : public BankTest {
protected:
    void SetUp() override {
        useBank();
        // The copy is the old version as its build wrote it, opened anew.
        module->ADOConnection1.Close();
        build(versions.Old(), DataFilePath());
        build(versions.New(), newBank());
        OpenDataFile(module->ADOConnection1, DataFilePath());
        // The candidate's history on the copy: favourites, a test of the first
        // three questions with given answers, a changed score.
        sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2,3)"));
        sql(QStringLiteral("INSERT INTO 测试结果(编号,试题数,答对,总分,得分,正确率,测试时间) "
                           "VALUES(1,3,1,6,2,0.33,'2026-01-02 08:00:00')"));
        sql(QStringLiteral("INSERT INTO 测试题目 VALUES(1,1,1),(1,2,0),(1,3,0)"));
        sql(QStringLiteral(
            "INSERT INTO 测试作答(测试编号,小题号,所给答案) VALUES(1,1,'C'),(1,2,'A'),"
            "(1,3,'A')"));
        sql(QStringLiteral("UPDATE 类型说明 SET 分数=9 WHERE 题目类型='单选题'"));
    }

    QString newBank() const { return folder->Path() + QStringLiteral("new.db"); }

    // What must survive the update untouched.
    QStringList history() const {
        return rows(
            QStringLiteral("SELECT 'fav',小题号 FROM 小题 WHERE 是否收藏=1 UNION ALL "
                           "SELECT 'test',测试编号||'/'||小题号||'/'||回答正确 FROM 测试题目 "
                           "UNION ALL SELECT 'given',小题号||'/'||所给答案 FROM 测试作答 "
                           "UNION ALL SELECT 'score',分数 FROM 类型说明 WHERE 题目类型='单选题'"));
    }

    ShippedVersions versions;
};

} // namespace

TEST_F(BankUpdateTest, ChangedAddedAndRemovedQuestionsTakeTheNewVersionAndTheHistoryStays) {
    const QStringList before = history();
    const int count = numbers(QStringLiteral("SELECT count(*) FROM 小题"))[0];
    const QString third = rows(QStringLiteral("SELECT 题目内容 FROM 小题 WHERE 小题号=3"))[0];
    TDbConnection shipped;
    OpenDataFile(shipped, newBank());
    const TBankUpdate plan = PlanBankUpdate(module->ADOConnection1, shipped);
    EXPECT_EQ(plan.Counts(), QStringLiteral("更新 1 题，新增 1 题，删除 1 题"));
    const TBankUpdate done = ApplyBankUpdate(module->ADOConnection1, shipped);
    EXPECT_EQ(done.Counts(), plan.Counts());
    EXPECT_EQ(done.toVersion, BankVersionOf(module->ADOConnection1));

    EXPECT_EQ(history(), before);
    // The changed question under its number, the question after the removed
    // one under its own, the removed one out of the catalogue but kept.
    EXPECT_TRUE(rows(QStringLiteral("SELECT 题目内容 FROM 小题 WHERE 小题号=1"))[0].contains(
        QStringLiteral("这一特性叫做算法的")));
    EXPECT_EQ(rows(QStringLiteral("SELECT 题目内容 FROM 小题 WHERE 小题号=3"))[0], third);
    EXPECT_EQ(numbers(QStringLiteral("SELECT 所属编号 FROM 小题 WHERE 小题号=2")),
              std::vector<int>{0});
    EXPECT_EQ(numbers(QStringLiteral("SELECT count(*) FROM 答案选项 WHERE 小题号=2"))[0], 4);
    // The added question after the copy's numbers, in its chapter, with its options.
    EXPECT_EQ(rows(QStringLiteral("SELECT 小题号,所属编号,答案 FROM 小题 WHERE 小题号 IN "
                                  "(SELECT 小题号 FROM 题目标识 WHERE 标识='q-added-in-test')")),
              QStringList{QStringLiteral("%1|110|A").arg(count + 1)});
    EXPECT_EQ(rows(QStringLiteral("SELECT 答题选项 FROM 答案选项 WHERE 小题号=%1 ORDER BY 答案编号")
                       .arg(count + 1)),
              QStringList({QStringLiteral("A．甲"), QStringLiteral("B．乙")}));
    // The catalogue holds what the new version holds, no more.
    TDbConnection check;
    OpenDataFile(check, newBank());
    EXPECT_EQ(numbers(QStringLiteral("SELECT count(*) FROM 小题 WHERE 所属编号<>0"))[0],
              QueryNumbers(check, QStringLiteral("SELECT count(*) FROM 小题"))[0]);

    // Taking the same version again changes nothing.
    const TBankUpdate again = ApplyBankUpdate(module->ADOConnection1, shipped);
    EXPECT_EQ(again.Counts(), QStringLiteral("更新 0 题，新增 0 题，删除 0 题"));
}

TEST_F(BankUpdateTest, ACopyFromBeforeIdentitiesIsMatchedByItsTexts) {
    sql(QStringLiteral("DELETE FROM 题目标识"));
    sql(QStringLiteral("DELETE FROM 系统参数 WHERE 参数名='题库版本'"));
    TDbConnection shipped;
    OpenDataFile(shipped, newBank());
    // The changed text no longer matches, so it counts as removed and added.
    EXPECT_EQ(PlanBankUpdate(module->ADOConnection1, shipped).Counts(),
              QStringLiteral("更新 0 题，新增 2 题，删除 2 题"));
    const QStringList before = history();
    ApplyBankUpdate(module->ADOConnection1, shipped);
    EXPECT_EQ(history(), before);
    EXPECT_EQ(
        numbers(QStringLiteral("SELECT count(*) FROM 小题 WHERE 所属编号<>0 AND 小题号 NOT IN "
                               "(SELECT 小题号 FROM 题目标识 WHERE 标识 IS NOT NULL)"))[0],
        0);
}

TEST_F(BankUpdateTest, AFailureHalfWayLeavesTheCopyAsItWas) {
    const QStringList all = rows(QStringLiteral("SELECT * FROM 小题 ORDER BY 小题号"));
    // A trigger of the test's own fails the update on its last write.
    sql(QStringLiteral("CREATE TEMP TRIGGER fail BEFORE INSERT ON 系统参数 BEGIN "
                       "SELECT RAISE(ABORT, 'cut off'); END"));
    TDbConnection shipped;
    OpenDataFile(shipped, newBank());
    EXPECT_THROW(ApplyBankUpdate(module->ADOConnection1, shipped), DbError);
    sql(QStringLiteral("DROP TRIGGER fail"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 小题 ORDER BY 小题号")), all);
    EXPECT_EQ(BankVersionOf(module->ADOConnection1),
              ShippedVersions::VersionIn(readText(versions.Old() + QStringLiteral("/参数.txt"))));
}

TEST_F(BankUpdateTest, LaterVersionsAreComparedPartByPart) {
    const struct {
        const char* candidate;
        const char* installed;
        bool later;
    } cases[] = {{"2", "1", true},       {"1.10", "1.9", true},
                 {"1.9", "1.10", false}, {"2026.12", "2026.12", false},
                 {"1", "", true},        {"", "1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            IsLaterVersion(QString::fromLatin1(c.candidate), QString::fromLatin1(c.installed)),
            c.later)
            << c.candidate << " / " << c.installed;
}

// The program at start: its shipped bank is the new version, the user's data
// folder holds a copy of the old one.
class StartUpdateTest : public BankUpdateTest {
protected:
    void SetUp() override {
        BankUpdateTest::SetUp();
        module->ADOConnection1.Close();
        program = std::make_unique<QTemporaryDir>();
        QFile::copy(newBank(), program->filePath(QStringLiteral("TIKO.db")));
        const QString userFolder = folder->Path();
        SetProgramFolder(program->path());
        SetDataFolder(userFolder);
    }
    void TearDown() override { SetProgramFolder(folder->Path()); }

    QStringList copyRows(const QString& query) {
        TDbConnection copy;
        OpenDataFile(copy, ShippedDataFilePath());
        return QueryRows(copy, query);
    }

    std::unique_ptr<QTemporaryDir> program;
    ScriptedUi ui;
};

TEST_F(StartUpdateTest, YesKeepsASafetyCopyAndUpdatesTheCopyWithItsHistory) {
    const QByteArray old = ReadAll(ShippedDataFilePath());
    ui.Answer(MsgResult::Yes);
    OfferShippedBankUpdate(nullptr);
    ASSERT_GE(ui.Shown().size(), 1);
    EXPECT_TRUE(ui.Shown()[0].text.contains(
        QStringLiteral("更新 1 题，新增 1 题，删除 1 题；收藏、测试历史和错题本都会保留")));
    EXPECT_EQ(ReadAll(SafetyCopyBeforeUpdate(ShippedDataFilePath())).mid(4096), old.mid(4096));
    EXPECT_EQ(
        copyRows(QStringLiteral("SELECT count(*) FROM 题目标识 WHERE 标识='q-added-in-test'")),
        QStringList{QStringLiteral("1")});
    EXPECT_EQ(copyRows(QStringLiteral("SELECT count(*) FROM 小题 WHERE 是否收藏=1")),
              QStringList{QStringLiteral("3")});
    // Up to date: the next start asks nothing.
    const qsizetype shown = ui.Shown().size();
    OfferShippedBankUpdate(nullptr);
    EXPECT_EQ(ui.Shown().size(), shown);
}

TEST_F(StartUpdateTest, NoChangesNothingAndTheQuestionComesAgainOnlyWithTheNextVersion) {
    const QByteArray old = ReadAll(ShippedDataFilePath());
    ui.Answer(MsgResult::No);
    OfferShippedBankUpdate(nullptr);
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ReadAll(ShippedDataFilePath()).mid(4096), old.mid(4096));
    EXPECT_FALSE(QFileInfo::exists(SafetyCopyBeforeUpdate(ShippedDataFilePath())));
    OfferShippedBankUpdate(nullptr);
    EXPECT_EQ(ui.Shown().size(), 1); // the same version is not offered again
    BankMemory::DeclineVersion(QStringLiteral("0"));
    ui.Answer(MsgResult::No);
    OfferShippedBankUpdate(nullptr);
    EXPECT_EQ(ui.Shown().size(), 2);
}
