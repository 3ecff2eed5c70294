#include "WritePaths.h"

#include "AppearanceValues.h"
#include "DBBackup.h"
#include "DBRestore.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataFileStartup.h"
#include "DataImageCheck.h"
#include "DataModule.h"
#include "DbQuery.h"
#include "FavouriteList.h"
#include "Global.h"
#include "JMSZ.h"
#include "PaperList.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "Schema.h"
#include "ScoreEdit.h"
#include "StyleSheet.h"
#include "TestBank.h"
#include "TestHistory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>

namespace WritePaths {

namespace {

QString one(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.OpenLines({sql});
    return query.Eof() ? QString() : query.FieldAsString(query.FieldNames().value(0));
}

int stored(TDbConnection& connection, int questions) {
    return one(connection,
               QStringLiteral("SELECT count(*) FROM 测试结果 WHERE 试题数=%1").arg(questions))
        .toInt();
}

void storeTest(TDbConnection& connection, int questions) {
    connection.Execute(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                                      "VALUES(%1,3,12,3,0.25,'2026-01-02 08:00:00')")
                           .arg(questions));
}

Change byCount(int found, int all) {
    return found == all ? Change::Whole : found == 0 ? Change::Absent : Change::Partial;
}

std::vector<std::unique_ptr<TShiTi>> graded(int count) {
    std::vector<std::unique_ptr<TShiTi>> questions;
    for (int i = 0; i < count; ++i) {
        auto q = std::make_unique<TShiTi>();
        q->XiaoTiHao = 1 + i % 7; // the test bank holds seven questions
        q->IsRight = i % 3 == 0;
        questions.push_back(std::move(q));
    }
    return questions;
}

// The older backup holds a test of 55 questions, the backup to restore one of 77.
QString backupTarget(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("backups/备份.db"));
}
QString restoreSource(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("incoming/备份.db"));
}
QString firstVersion(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("first-version/TIKO.db"));
}
const QByteArray PageBefore = "<html><body>before</body></html>\r\n";
constexpr int OlderBackupTest = 55;
constexpr int RestoredTest = 77;

// The copy of the data file with one more stored test.
void writeCopyWithTest(const QString& dataFile, const QString& copy, int questions) {
    QDir().mkpath(QFileInfo(copy).absolutePath());
    WriteAll(copy, ReadAll(dataFile));
    TDbConnection connection;
    OpenDataFile(connection, copy);
    storeTest(connection, questions);
}

// The stylesheet the appearance path writes holds its 30 rules whole.
Change styleSheetState(const QString& folder) {
    const QStringList lines =
        GbkLines(ReadAll(QDir(folder).filePath(QStringLiteral("css/Main.css"))));
    if (lines == QStringList{QStringLiteral("BODY{}")})
        return Change::Absent;
    return lines.size() == 30 && lines.first().contains(QStringLiteral("FONT-SIZE:31px")) &&
                   lines.first().contains(QStringLiteral("LINE-HEIGHT:222%")) &&
                   lines.last() == QStringLiteral(".AnswerTable{font-size:31px;}")
               ? Change::Whole
               : Change::Partial;
}

// Takes away every addition of later versions.
void makeFirstVersion(const QString& path) {
    TDbConnection connection;
    OpenDataFile(connection, path);
    for (const Schema::AddedTable& table : Schema::AddedTables())
        connection.Execute(QStringLiteral("DROP TABLE %1").arg(table.name));
    for (const Schema::AddedColumn& added : Schema::AddedColumns())
        connection.Execute(
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(added.table, added.column));
}

// The test of 200 questions with its rows.
Change savedTestState(TDbConnection& c) {
    const int tests = stored(c, 200);
    const int rows = one(c, QStringLiteral("SELECT count(*) FROM 测试题目 WHERE 测试编号 IN "
                                           "(SELECT 编号 FROM 测试结果 WHERE 试题数=200)"))
                         .toInt();
    return tests == 1 && rows == 200 ? Change::Whole
           : tests == 0 && rows == 0 ? Change::Absent
                                     : Change::Partial;
}

// The generated page is the one of before, or a whole new one.
Change pageState(const QString& folder) {
    const QByteArray page = ReadAll(QDir(folder).filePath(QStringLiteral("css/Question.html")));
    if (page == PageBefore)
        return Change::Absent;
    return page.startsWith("<html ") && page.endsWith("</html>\r\n") ? Change::Whole
                                                                     : Change::Partial;
}

bool reopen(TDataModule1& m) {
    try {
        OpenDataFile(m.ADOConnection1, DataFilePath());
        return true;
    } catch (const DbError&) {
        return false;
    }
}

std::vector<WritePath> paths() {
    return {
        {"favourite-on", "favourite on", false, false,
         [](TDataModule1& m) {
             return m.SCBT(QStringLiteral("3")) == QStringLiteral("ok") ? Told::Success
                                                                        : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             return byCount(
                 one(c, QStringLiteral("SELECT 是否收藏 FROM 小题 WHERE 小题号=3")).toInt(), 1);
         }},
        {"favourite-off", "favourite off", false, false,
         [](TDataModule1& m) {
             RemoveFavourite(m.ADOQuery2, 1);
             return Told::Success;
         },
         [](TDbConnection& c, const QString&) {
             return byCount(
                 1 - one(c, QStringLiteral("SELECT 是否收藏 FROM 小题 WHERE 小题号=1")).toInt(), 1);
         }},
        {"test-save", "test save of 200 questions", false, false,
         [](TDataModule1&) {
             SaveTestOf200(QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0)));
             return Told::Success;
         },
         [](TDbConnection& c, const QString&) { return savedTestState(c); }},
        {"scores", "scores", false, false,
         [](TDataModule1&) {
             TFrmJMSZ dialog;
             for (TScoreEdit* edit : dialog.Edits)
                 edit->setText(QStringLiteral("9.5"));
             dialog.BitBtn1Click();
             return dialog.result() == QDialog::Accepted ? Told::Success : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             return byCount(
                 one(c, QStringLiteral("SELECT count(*) FROM 类型说明 WHERE 分数=9.5")).toInt(),
                 one(c, QStringLiteral("SELECT count(*) FROM 类型说明")).toInt());
         }},
        {"appearance", "appearance with the stylesheet", true, false,
         [](TDataModule1& m) {
             // What "确定" of the appearance dialog runs.
             UIFontSize = QStringLiteral("31px");
             UILineSpacing = QStringLiteral("222");
             Appearance::Store(m.ADOQuery2);
             WriteMainStyleSheet();
             return Told::Success;
         },
         [](TDbConnection& c, const QString& folder) {
             // The settings and the stylesheet are two writes: each whole or
             // absent, and the change is whole when both are.
             const Change settings =
                 byCount(one(c, QStringLiteral("SELECT count(*) FROM 系统参数 WHERE "
                                               "(参数名='字号' AND 参数值='31px') OR "
                                               "(参数名='行间距' AND 参数值='222')"))
                             .toInt(),
                         2);
             const Change sheet = styleSheetState(folder);
             if (settings == Change::Partial || sheet == Change::Partial)
                 return Change::Partial;
             return settings == Change::Whole && sheet == Change::Whole ? Change::Whole
                                                                        : Change::Absent;
         }},
        {"backup", "backup", true, false,
         [](TDataModule1&) {
             TFrmDBBackup dialog;
             dialog.LabeledEdit1->setText(backupTarget(ProgramFolder()));
             dialog.BitBtn2Click();
             return dialog.result() == QDialog::Accepted ? Told::Success : Told::Failure;
         },
         [](TDbConnection&, const QString& folder) {
             // The older backup, or a sound copy of the data file.
             TDbConnection copy;
             try {
                 OpenDataFile(copy, backupTarget(folder));
                 if (!CheckDataImage(copy).isEmpty())
                     return Change::Partial;
                 return stored(copy, OlderBackupTest) == 1 ? Change::Absent : Change::Whole;
             } catch (const DbError&) {
                 return Change::Partial;
             }
         }},
        {"restore", "restore", true, false,
         [](TDataModule1& m) {
             TFrmDBRestore dialog([&m] { return reopen(m); });
             dialog.LabeledEdit1->setText(restoreSource(ProgramFolder()));
             dialog.BitBtn2Click();
             return dialog.result() == QDialog::Accepted && m.ADOConnection1.Connected()
                        ? Told::Success
                        : Told::Failure;
         },
         [](TDbConnection& c, const QString&) { return byCount(stored(c, RestoredTest), 1); }},
        {"question-page", "question page", true, false,
         [](TDataModule1&) {
             BuildQuestionPage(
                 PaperRequest(TPageMode::Catalogue, QStringLiteral("练习"), {1, 2, 3, 4, 5, 6, 7}));
             return Told::Success;
         },
         [](TDbConnection&, const QString& folder) { return pageState(folder); }},
        {"start-up", "start-up on a file of the first version", false, true,
         [](TDataModule1& m) {
             DataFileStartup::Tidy(DataFilePath());
             return reopen(m) ? Told::Success : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             // The next start finishes what a cut-off one began.
             return SchemaDifferences(c).isEmpty() && MissingTables(c).isEmpty() ? Change::Whole
                                                                                 : Change::Partial;
         }},
        {"recovery", "start-up after a test save cut off at its commit", false, true,
         [](TDataModule1& m) {
             DataFileStartup::Tidy(DataFilePath());
             return reopen(m) ? Told::Success : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             // The change is the rollback: the cut-off test is gone whole.
             return savedTestState(c) == Change::Absent ? Change::Whole : Change::Partial;
         }},
    };
}

} // namespace

const std::vector<WritePath>& All() {
    static const std::vector<WritePath> all = paths();
    return all;
}

const WritePath* Find(const QString& slug) {
    for (const WritePath& path : All())
        if (QString::fromUtf8(path.slug) == slug)
            return &path;
    return nullptr;
}

void Prepare(const QString& folder) {
    const QString dataFile = QDir(folder).filePath(QStringLiteral("TIKO.db"));
    {
        TDbConnection c;
        OpenDataFile(c, dataFile);
        c.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2)"));
        storeTest(c, 12);
    }
    writeCopyWithTest(dataFile, backupTarget(folder), OlderBackupTest);
    writeCopyWithTest(dataFile, restoreSource(folder), RestoredTest);
    QDir().mkpath(QFileInfo(firstVersion(folder)).absolutePath());
    WriteAll(firstVersion(folder), ReadAll(dataFile));
    makeFirstVersion(firstVersion(folder));
    WriteAll(QDir(folder).filePath(QStringLiteral("css/Question.html")), PageBefore);
}

void SetUpCase(const WritePath& path, const QString& folder) {
    if (QByteArrayView(path.slug) == "start-up")
        WriteAll(QDir(folder).filePath(QStringLiteral("TIKO.db")), ReadAll(firstVersion(folder)));
    if (QByteArrayView(path.slug) != "recovery")
        return;
    const QDir cutOff(HotJournalFolder(folder));
    for (const QString& name : cutOff.entryList(QDir::Files | QDir::Hidden))
        WriteAll(QDir(folder).filePath(name), ReadAll(cutOff.filePath(name)));
}

QString HotJournalFolder(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("cut-off"));
}

void SaveTestOf200(const QDateTime& at) {
    TShownPaper paper;
    paper.ShiTiList = graded(200);
    StoreTest(TTestTotals{200, 67, 200, 67}, paper, at);
}

QString Kept(TDbConnection& c) {
    return one(c, QStringLiteral(
                      "SELECT (SELECT group_concat(试题数 || ' ' || 测试时间) FROM 测试结果 "
                      "WHERE 试题数=12) || '/' || (SELECT 是否收藏 FROM 小题 WHERE 小题号=2) || "
                      "'/' || (SELECT count(*) FROM 小题) || '/' || "
                      "(SELECT count(*) FROM 答案选项) || '/' || (SELECT count(*) FROM 题目类别)"));
}

void CopyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

} // namespace WritePaths
