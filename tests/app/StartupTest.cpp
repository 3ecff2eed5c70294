// Start-up: the header exchange around the connection, the open-failure path,
// the parameters and the caption; the close question at the end of the run.

#include "ApplicationEnd.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Expected text for any failure to open the data file itself; several failure cases and the
// failed-connection test compare the whole message list against it.
const QString OpenFailure = QStringLiteral("打开数据库出现严重的错误，程序将中止！");

// Changes a test's data file before any window opens, through a connection of its own opened with
// OpenDataFile; that connection is a local and ends with this call.
void execute(const QString& dataFile, const QString& sql) {
    TDbConnection connection;
    OpenDataFile(connection, dataFile);
    connection.Execute(sql);
}

class Startup : public ProgramTest {
protected:
    // The header block as it lies in the data file now; tests compare it with the defaults'
    // resting header to show that start-up left the file at rest.
    QByteArray block() const { return DataFileFormat::ReadHeaderBlock(folder.DataFile()); }
};

} // namespace

TEST_F(Startup, OpensTheDataFileAndLeavesItAtRest) {
    // A stale temp.db is planted so the test can show that start-up removes it.
    WriteAll(folder.File(QStringLiteral("temp.db")), "left over from an earlier run");
    TFrmMain window;
    ASSERT_TRUE(window.FormCreate());
    // On failure, the texts of every box shown are printed, one per line.
    EXPECT_TRUE(ui.Shown().isEmpty()) << ui.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(ApplicationEndRequested());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("测试题库 标题"));
    // The header on disk equals the resting one even though the connection stays open, as checked
    // just below.
    EXPECT_EQ(block(), DeploymentSettings::Defaults().restingHeader);
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("temp.db"))));
    EXPECT_TRUE(DataModule1->ADOConnection1.Connected());
    EXPECT_TRUE(CurrentPaper().PaperShown); // start-up ends on the first paper
    // These globals come from the bank's parameters; a later test deletes the line-spacing row and
    // gets an empty setting.
    EXPECT_EQ(UIFontName, QStringLiteral("宋体"));
    EXPECT_EQ(UIBackColor, QStringLiteral("#C8EDCC"));
    EXPECT_EQ(UILineSpacing, QStringLiteral("140"));
}

// One way to spoil the program folder before start-up, with the single message the user must then
// see.
struct FailedStart {
    const char* name;
    std::function<void(const TestProgramFolder&)> make;
    QString message;
};

class StartupFailure : public Startup, public ::testing::WithParamInterface<FailedStart> {};

// Whatever is wrong with the data file, the user is told once, the program
// ends, and the file keeps every byte it had.
TEST_P(StartupFailure, ShowsTheMessageEndsAndKeepsTheFile) {
    // The path is taken before make runs, so a case that removes the file is still checked at the
    // same place.
    const QString path = folder.DataFile();
    GetParam().make(folder);
    // Existence and bytes are recorded after the damage, so the checks below show that start-up
    // itself neither created, removed nor rewrote the file.
    const bool existed = QFile::exists(path);
    QByteArray before = ReadAll(path);

    TFrmMain window;
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(ui.Texts(), QStringList{GetParam().message});
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(ApplicationEndRequested());
    // Passes whether start-up never made the data module or made it and left it unconnected.
    EXPECT_FALSE(DataModule1 && DataModule1->ADOConnection1.Connected());
    EXPECT_EQ(QFile::exists(path), existed);
    EXPECT_EQ(ReadAll(path), before);
    // No temp.db may be left behind on any failure path.
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("temp.db"))));
    // Gives the owner read and write access back, which the ReadOnly case took away.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The parameter's name becomes the test name's suffix through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupFailure,
    ::testing::Values(
        FailedStart{"Missing", [](auto& f) { QFile::remove(f.DataFile()); }, OpenFailure},
        FailedStart{"Empty", [](auto& f) { WriteAll(f.DataFile(), {}); }, OpenFailure},
        FailedStart{"Truncated",
                    [](auto& f) { WriteAll(f.DataFile(), ReadAll(f.DataFile()).left(5000)); },
                    OpenFailure},
        FailedStart{"Garbage", [](auto& f) { WriteAll(f.DataFile(), QByteArray(9000, '\x5a')); },
                    OpenFailure},
        FailedStart{"PlainSqlite",
                    [](auto& f) {
                        // PlainSqlite swaps the data file for a database made with bare SQLite
                        // calls and holding one table; start-up must still refuse it with the
                        // open-failure text.
                        QFile::remove(f.DataFile());
                        sqlite3* db = nullptr;
                        sqlite3_open(QFile::encodeName(f.DataFile()).constData(), &db);
                        sqlite3_exec(db, "CREATE TABLE x(y)", nullptr, nullptr, nullptr);
                        sqlite3_close(db);
                    },
                    OpenFailure},
        FailedStart{"WrongPassword",
                    [](auto& f) {
                        // Writing a password into the folder's ini makes start-up connect with the
                        // wrong one.
                        WriteAll(f.File(QStringLiteral("tikora.ini")),
                                 "[database]\npassword=notthepassword\n");
                    },
                    OpenFailure},
        FailedStart{"ReadOnly",
                    [](auto& f) { QFile::setPermissions(f.DataFile(), QFile::ReadOwner); },
                    QStringLiteral("数据文件 TIKO.db 是只读的，程序无法打开它。"
                                   "请取消该文件的只读属性后重新启动程序。")},
        FailedStart{"NoCssFolder",
                    [](auto& f) { QDir(f.File(QStringLiteral("css"))).removeRecursively(); },
                    QStringLiteral("程序文件夹中缺少 css 文件夹，试题无法显示。请重新安装程序。")}),
    [](const auto& info) { return std::string(info.param.name); });

// An error after the data file has opened reaches the general error report
// once, and start-up goes on to a working window.
struct ReportedStart {
    const char* name;
    std::function<void(const TestProgramFolder&)> make;
    // Only needs to appear somewhere inside the one error box's text.
    QString message;
    bool titled;     // the caption comes from the parameters
    bool paperShown; // the first paper is shown
};

class StartupError : public Startup, public ::testing::WithParamInterface<ReportedStart> {};

TEST_P(StartupError, IsReportedAndTheProgramGoesOn) {
    const ReportedStart& c = GetParam();
    c.make(folder);
    TFrmMain window;
    // Unlike the failure cases, creation succeeds: the error is shown, yet the window is usable.
    EXPECT_TRUE(window.FormCreate());
    EXPECT_FALSE(ApplicationEndRequested());
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_TRUE(ui.Shown()[0].text.contains(c.message)) << ui.Shown()[0].text.toStdString();
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(DataModule1->ADOConnection1.Connected());
    // Compared as booleans, so one field covers both the titled and the untitled case.
    EXPECT_EQ(window.windowTitle() == QStringLiteral("测试题库 标题"), c.titled);
    EXPECT_GT(window.TreeView1->topLevelItemCount(), 0); // the catalogue is there
    EXPECT_EQ(CurrentPaper().PaperShown, c.paperShown);
    EXPECT_EQ(block(), DeploymentSettings::Defaults().restingHeader);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartupError,
    ::testing::Values(
        ReportedStart{"FirstNodeWithoutQuestions",
                      [](auto& f) {
                          // Moving the questions from 所属编号 11 to 111 is how this case leaves the
                          // first node empty, while the catalogue tree still loads.
                          execute(f.DataFile(),
                                  QStringLiteral("UPDATE 小题 SET 所属编号=111 WHERE 所属编号=11"));
                      },
                      QStringLiteral("没有可以显示的试题。"), true, false},
        ReportedStart{"PageCannotBeWritten",
                      [](auto& f) { QDir().mkpath(f.File(QStringLiteral("css/Question.html"))); },
                      QStringLiteral("Question.html"), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A trigger in the file counts against it; when the restore is declined, the program ends before
// any paper is shown.
TEST_F(Startup, AFileWithATriggerIsRefusedWhenNoRestoreIsWanted) {
    execute(folder.DataFile(), QStringLiteral("CREATE TRIGGER 清空 AFTER UPDATE ON 小题 BEGIN "
                                              "DELETE FROM 测试结果; END"));
    ui.Answer(MsgResult::No);
    TFrmMain window;
    EXPECT_FALSE(window.FormCreate());
    EXPECT_TRUE(ApplicationEndRequested());
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("数据文件错误"));
    EXPECT_TRUE(ui.Shown()[0].text.contains(QStringLiteral("触发器 清空")))
        << ui.Shown()[0].text.toStdString();
    EXPECT_FALSE(CurrentPaper().PaperShown);
}

// A file whose schema is not the program's own, or that is damaged, is named
// with what is wrong before the first paper, with the offer of a restore;
// refused, the program ends on a foreign schema, and goes on with a damaged
// file at the user's choice.
struct RefusedStart {
    const char* name;
    std::function<void(const TestProgramFolder&)> make;
    QString caption;
    QString named; // what the message names
    // Only the damaged-page case sets this to false: with the restore declined, start-up goes on
    // and at least one more box follows.
    bool ends = true;
};

class StartupRefusal : public Startup, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(StartupRefusal, NamesWhatIsWrongAndOffersARestore) {
    const RefusedStart& c = GetParam();
    c.make(folder);
    ui.Answer(MsgResult::No);
    TFrmMain window;
    // The window comes up exactly when the program is not told to end.
    EXPECT_EQ(window.FormCreate(), !c.ends);
    EXPECT_EQ(ApplicationEndRequested(), c.ends);
    ASSERT_GE(ui.Shown().size(), 1);
    // A foreign schema shows only the offer; a damaged file that goes on shows more boxes after
    // it.
    EXPECT_EQ(ui.Shown().size() == 1, c.ends);
    EXPECT_EQ(ui.Shown()[0].caption, c.caption);
    // The first box is the restore offer: a Yes/No question that names the fault and mentions 还原.
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(ui.Shown()[0].text.contains(c.named)) << ui.Shown()[0].text.toStdString();
    EXPECT_TRUE(ui.Shown()[0].text.contains(QStringLiteral("还原")))
        << ui.Shown()[0].text.toStdString();
    if (c.ends) {
        EXPECT_FALSE(CurrentPaper().PaperShown);
    }
    // Whether start-up stops or goes on, the header on disk is left resting.
    EXPECT_EQ(block(), DeploymentSettings::Defaults().restingHeader);
}

// Pages 2 and 3 of the image overwritten after a clean end: only a check sees it.
void scramblePages(const TestProgramFolder& f) {
    // Rewrites the second and third 4096-byte pages after the header, offsets HeaderSize+4096 up
    // to HeaderSize+12287 (8192 bytes), each set to offset*31 mod 253; the header and first page
    // keep their bytes.
    QByteArray bytes = ReadAll(f.DataFile());
    for (qsizetype at = DataFileFormat::HeaderSize + 4096;
         at < DataFileFormat::HeaderSize + 3 * qsizetype(4096); ++at)
        bytes[at] = char(at * 31 % 253);
    WriteAll(f.DataFile(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupRefusal,
    ::testing::Values(
        RefusedStart{"NoParameters",
                     [](auto& f) { execute(f.DataFile(), QStringLiteral("DROP TABLE 系统参数")); },
                     QStringLiteral("数据文件错误"), QStringLiteral("缺少表 系统参数")},
        RefusedStart{"AnswersWithoutTheirJudgement",
                     [](auto& f) {
                         // The answers table is rebuilt without its 评判 column, so the message must
                         // name 测试作答.评判.
                         execute(
                             f.DataFile(),
                             QStringLiteral("DROP TABLE 测试作答; CREATE TABLE 测试作答(测试编号 "
                                            "INTEGER NOT NULL, 小题号 INTEGER NOT NULL, "
                                            "所给答案 TEXT NOT NULL DEFAULT '')"));
                     },
                     QStringLiteral("数据文件错误"), QStringLiteral("测试作答.评判")},
        RefusedStart{"ACheckConstraint",
                     [](auto& f) {
                         // The table is rebuilt with its two indexes but with a CHECK constraint
                         // on 测试编号, so the message must name CHECK.
                         execute(
                             f.DataFile(),
                             QStringLiteral("DROP TABLE 测试作答; CREATE TABLE 测试作答(测试编号 "
                                            "INTEGER NOT NULL CHECK(测试编号<0), 小题号 INTEGER "
                                            "NOT NULL, 所给答案 TEXT NOT NULL DEFAULT '', 评判 "
                                            "INTEGER); CREATE INDEX 测试作答_测试编号 ON "
                                            "测试作答(测试编号); CREATE INDEX 测试作答_小题号 ON "
                                            "测试作答(小题号)"));
                     },
                     QStringLiteral("数据文件错误"), QStringLiteral("CHECK")},
        RefusedStart{"ADamagedPageAfterACleanEnd", scramblePages, QStringLiteral("数据文件损坏"),
                     QStringLiteral("已经损坏"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The marker of a running program is made new: a link planted at its name
// is not written through.
TEST_F(Startup, TheRunMarkerIsNotWrittenThroughALink) {
    // The link named TIKO.db.running points at this file; start-up must still succeed and leave
    // the file's bytes as written.
    const QString victim = folder.File(QStringLiteral("someone-elses.txt"));
    WriteAll(victim, "kept");
    ASSERT_TRUE(QFile::link(victim, folder.File(QStringLiteral("TIKO.db.running"))));
    TFrmMain window;
    EXPECT_TRUE(window.FormCreate());
    EXPECT_EQ(ReadAll(victim), "kept");
}

TEST_F(Startup, TheResultingHeaderIsRestingAfterAFailedConnection) {
    // The block holds garbage, so connecting fails; afterwards it rests again.
    DataFileFormat::WriteHeaderBlock(folder.DataFile(), QByteArray(40, '\x11'));
    // The expected resting header is the defaults' one, even though the ini written next gives
    // another password.
    DeploymentSettings bad = DeploymentSettings::Defaults();
    WriteAll(folder.File(QStringLiteral("tikora.ini")), "[database]\npassword=otherpassword1\n");
    TFrmMain window;
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(ui.Texts(), QStringList{OpenFailure});
    EXPECT_EQ(block(), bad.restingHeader);
}

TEST_F(Startup, ABrandMismatchIsReportedAndEndsTheProgramAfterStartUp) {
    // Only the exact brand passes: a change of case, a trailing space or another name each counts
    // as a mismatch.
    const QList<std::pair<QString, bool>> brands = {{QStringLiteral("TikoraBank"), false},
                                                    {QStringLiteral("tikorabank"), true},
                                                    {QStringLiteral("TikoraBank "), true},
                                                    {QStringLiteral("OtherBrand"), true}};
    for (const auto& [brand, mismatch] : brands) {
        execute(
            folder.DataFile(),
            QStringLiteral("UPDATE 系统参数 SET 参数值='%1' WHERE 参数名='软件品牌'").arg(brand));
        // Each round reads boxes from its own ScriptedUi, so the counts do not add up across
        // rounds.
        ScriptedUi local;
        TFrmMain window;
        EXPECT_TRUE(window.FormCreate());
        // The load goes on: the caption is set even when the program is to end.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("测试题库 标题"));
        EXPECT_EQ(ApplicationEndRequested(), mismatch) << brand.toStdString();
        if (mismatch) {
            ASSERT_EQ(local.Shown().size(), 1);
            EXPECT_EQ(
                local.Shown()[0].text,
                QStringLiteral(" 程序版本错误！请联系Tikora 开发组（support@tikora.cn）解决。 "));
            EXPECT_EQ(local.Shown()[0].caption, QStringLiteral("版本错误"));
            EXPECT_EQ(local.Shown()[0].icon, MsgIcon::Information);
        } else {
            EXPECT_TRUE(local.Shown().isEmpty());
        }
        // The data module of this round's window is freed and the global cleared, so the next
        // round does not start with it.
        delete DataModule1;
        DataModule1 = nullptr;
    }
}

// A missing parameter row yields an empty setting and no box, unlike a missing parameters table,
// which is refused.
TEST_F(Startup, AMissingParameterGivesAnEmptySettingSilently) {
    execute(folder.DataFile(), QStringLiteral("DELETE FROM 系统参数 WHERE 参数名='行间距'"));
    TFrmMain window;
    ASSERT_TRUE(window.FormCreate());
    EXPECT_EQ(UILineSpacing, QString());
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// Every close event asks the question: No keeps the window and Question.html, while Yes accepts
// the close and deletes Question.html but keeps the css style sheet.
TEST_F(Startup, TheCloseQuestionDecidesAndRemovesOnlyTheQuestionPage) {
    TFrmMain window;
    ASSERT_TRUE(window.FormCreate());
    const QString page = folder.File(QStringLiteral("css/Question.html"));
    const QString style = folder.File(QStringLiteral("css/Main.css"));
    // The page is written after start-up so that its removal on close can be seen.
    WriteAll(page, "<html></html>");

    ui.Answer(MsgResult::No);
    // Close events are sent directly, so the window's close handling runs without the window being
    // shown.
    QCloseEvent refused;
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_TRUE(QFile::exists(page));

    ui.Answer(MsgResult::Yes);
    QCloseEvent accepted;
    QApplication::sendEvent(&window, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_TRUE(QFile::exists(style));
    // Two questions in all, one per close event; the first is checked for its text, caption and
    // buttons.
    ASSERT_EQ(ui.Shown().size(), 2);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("是否要退出系统？(Y/N)"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("询问"));
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::YesNo);
}
