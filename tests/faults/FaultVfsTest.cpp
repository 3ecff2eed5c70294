// Every write path of the data file under the fault VFS: an I/O error, a full
// disk or a crash at the N-th write or sync, N rising until the path runs
// through. After each the file opens, passes the integrity check, the data it
// held before are there, and the change is whole or absent; the user got a
// message, never a success, unless the change is whole.

#include "FaultVfs.h"
#include "AppearanceValues.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DataModule.h"
#include "DbQuery.h"
#include "FaultSummary.h"
#include "FavouriteList.h"
#include "Global.h"
#include "JMSZ.h"
#include "ProgramFolders.h"
#include "ScoreEdit.h"
#include "ScriptedUi.h"
#include "StyleSheet.h"
#include "TestBank.h"
#include "TestHistory.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the path told the user.
enum class Told { Success, Failure };

// The state of the change in the data file, read back after a reopen.
enum class Change { Whole, Absent, Partial };

struct WritePath {
    const char* name;
    std::function<Told(TDataModule1&)> run;
    std::function<Change(TDbConnection&)> state;
};

QString one(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.OpenLines({sql});
    return query.Eof() ? QString() : query.FieldAsString(query.FieldNames().value(0));
}

Change byCount(int found, int all) {
    return found == all ? Change::Whole : found == 0 ? Change::Absent : Change::Partial;
}

std::vector<std::unique_ptr<TShiTi>> graded(int count) {
    std::vector<std::unique_ptr<TShiTi>> questions;
    for (int i = 0; i < count; ++i) {
        auto q = std::make_unique<TShiTi>();
        q->XiaoTiHao = 1 + i % 8;
        q->IsRight = i % 3 == 0;
        questions.push_back(std::move(q));
    }
    return questions;
}

const WritePath Paths[] = {
    {"favourite on",
     [](TDataModule1& m) {
         return m.SCBT(QStringLiteral("3")) == QStringLiteral("ok") ? Told::Success : Told::Failure;
     },
     [](TDbConnection& c) {
         return byCount(one(c, QStringLiteral("SELECT 是否收藏 FROM 小题 WHERE 小题号=3")).toInt(),
                        1);
     }},
    {"favourite off",
     [](TDataModule1& m) {
         RemoveFavourite(m.ADOQuery2, 1);
         return Told::Success;
     },
     [](TDbConnection& c) {
         return byCount(
             1 - one(c, QStringLiteral("SELECT 是否收藏 FROM 小题 WHERE 小题号=1")).toInt(), 1);
     }},
    {"test save of 200 questions",
     [](TDataModule1&) {
         StoreTest(TTestTotals{200, 67, 200, 67}, graded(200),
                   QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0)));
         return Told::Success;
     },
     [](TDbConnection& c) {
         const int tests =
             one(c, QStringLiteral("SELECT count(*) FROM 测试结果 WHERE 试题数=200")).toInt();
         const int rows = one(c, QStringLiteral("SELECT count(*) FROM 测试题目 WHERE 测试编号 IN "
                                                "(SELECT 编号 FROM 测试结果 WHERE 试题数=200)"))
                              .toInt();
         return tests == 1 && rows == 200 ? Change::Whole
                : tests == 0 && rows == 0 ? Change::Absent
                                          : Change::Partial;
     }},
    {"scores",
     [](TDataModule1&) {
         TFrmJMSZ dialog;
         for (TScoreEdit* edit : dialog.Edits)
             edit->setText(QStringLiteral("9.5"));
         dialog.BitBtn1Click();
         return dialog.result() == QDialog::Accepted ? Told::Success : Told::Failure;
     },
     [](TDbConnection& c) {
         return byCount(
             one(c, QStringLiteral("SELECT count(*) FROM 类型说明 WHERE 分数=9.5")).toInt(),
             one(c, QStringLiteral("SELECT count(*) FROM 类型说明")).toInt());
     }},
    {"appearance with the stylesheet",
     [](TDataModule1& m) {
         // What "确定" of the appearance dialog runs.
         UIFontSize = QStringLiteral("31px");
         UILineSpacing = QStringLiteral("222");
         Appearance::Store(m.ADOQuery2);
         WriteMainStyleSheet();
         return Told::Success;
     },
     [](TDbConnection& c) {
         return byCount(one(c, QStringLiteral("SELECT count(*) FROM 系统参数 WHERE "
                                              "(参数名='字号' AND 参数值='31px') OR "
                                              "(参数名='行间距' AND 参数值='222')"))
                            .toInt(),
                        2);
     }}};

// The data every case starts from that no case changes, and may not lose.
QString kept(TDbConnection& c) {
    return one(c, QStringLiteral(
                      "SELECT (SELECT group_concat(试题数 || ' ' || 测试时间) FROM 测试结果 "
                      "WHERE 试题数=12) || '/' || (SELECT 是否收藏 FROM 小题 WHERE 小题号=2) || "
                      "'/' || (SELECT count(*) FROM 小题) || '/' || "
                      "(SELECT count(*) FROM 答案选项) || '/' || (SELECT count(*) FROM 题目类别)"));
}

} // namespace

TEST(FaultVfs, EveryWritePathUnderIoErrorFullDiskAndCrashLosesNothing) {
    TestProgramFolder folder;
    SetProgramFolder(folder.Path());
    {
        TDbConnection c;
        OpenDataFile(c, folder.DataFile());
        c.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2);"
                                 "INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                                 "VALUES(12,3,12,3,0.25,'2026-01-02 08:00:00')"));
    }
    const QByteArray start = ReadAll(folder.DataFile());
    QString before;
    {
        TDbConnection c;
        OpenDataFile(c, folder.DataFile());
        before = kept(c);
    }
    FaultFigures figures;
    const std::pair<FaultVfs::Fault, const char*> faults[] = {
        {FaultVfs::Fault::IoError, "I/O error"},
        {FaultVfs::Fault::DiskFull, "full disk"},
        {FaultVfs::Fault::Crash, "crash"}};
    for (const WritePath& path : Paths) {
        for (const auto& [fault, faultName] : faults) {
            bool ranThrough = false;
            for (int n = 1; n < 400 && !ranThrough; ++n) {
                SCOPED_TRACE(QStringLiteral("%1, %2 at %3")
                                 .arg(QString::fromUtf8(path.name), QString::fromUtf8(faultName))
                                 .arg(n)
                                 .toStdString());
                WriteAll(folder.DataFile(), start);
                ScriptedUi ui;
                TDataModule1 module;
                OpenDataFile(module.ADOConnection1, folder.DataFile());
                TDataModule1* saved = DataModule1;
                DataModule1 = &module;
                Told told = Told::Failure;
                FaultVfs::Arm(fault, n);
                try {
                    told = path.run(module);
                } catch (const std::exception&) {
                    told = Told::Failure; // the general error report shows it
                }
                ranThrough = !FaultVfs::Triggered();
                // A crash ends the process here: nothing more reaches the disk.
                module.ADOConnection1.Close();
                FaultVfs::Disarm();
                DataModule1 = saved;

                TDbConnection after;
                bool opened = true;
                try {
                    OpenDataFile(after, folder.DataFile());
                } catch (const DbError&) {
                    opened = false;
                }
                ++figures.cases;
                const bool sound =
                    opened && CheckDataImage(after).isEmpty() && kept(after) == before;
                const Change change = opened ? path.state(after) : Change::Partial;
                const bool lost = !sound || change == Change::Partial;
                const bool falseSuccess = fault != FaultVfs::Fault::Crash &&
                                          told == Told::Success && change != Change::Whole;
                figures.lost += lost;
                figures.falseSuccess += falseSuccess;
                EXPECT_FALSE(lost);
                EXPECT_FALSE(falseSuccess);
                if (ranThrough) {
                    EXPECT_EQ(change, Change::Whole);
                }
            }
            EXPECT_TRUE(ranThrough) << path.name << " never ran through under " << faultName;
        }
    }
    RecordFaultFigures(QStringLiteral("fault VFS"), figures);
}
