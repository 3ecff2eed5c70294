/*
 * Lists the write paths the fault tests drive. Each has a slug, a name and two flags, a run that
 * makes the change and reports what the user was told, and a state that judges the reopened file
 * and folder as holding the change whole, absent or partial. Prepare builds the shared start
 * folder once, and SetUpCase adjusts each copy for the start-up and recovery paths. Kept reduces a
 * file to the rows no path may touch. All joins these paths with the bank paths; DataFilePaths and
 * BankWritePaths split that list by a "bank-" slug prefix, and Find looks a path up by its slug.
 */
#include "WritePaths.h"

#include "AppearanceValues.h"
#include "BankWritePaths.h"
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
#include "ImportPlan.h"
#include "ImportRecord.h"
#include "ImportRun.h"
#include "JMSZ.h"
#include "MemorySettings.h"
#include "MemoryStates.h"
#include "PaperList.h"
#include "ParameterOptimization.h"
#include "ProgramFolders.h"
#include "QuestionAppend.h"
#include "QuestionFileReading.h"
#include "QuestionPage.h"
#include "Schema.h"
#include "ScoreEdit.h"
#include "StyleSheet.h"
#include "TestBank.h"
#include "TestHistory.h"
#include "WriteTransaction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>

namespace WritePaths {

namespace {

// The first column of the first row as text, or an empty string when there are no rows, which the
// callers' toInt turns into 0.
QString one(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.OpenLines({sql});
    return query.Eof() ? QString() : query.FieldAsString(query.FieldNames().value(0));
}

// Counts the stored tests of exactly `questions` questions; the sizes used here (12, 55, 77, 200
// and 2) serve as markers that tell the files and tests apart.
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

// Equality is tested first: byCount(3, 3) is Whole, byCount(0, 3) Absent, byCount(2, 3) Partial,
// and byCount(0, 0) Whole.
Change byCount(int found, int all) {
    return found == all ? Change::Whole : found == 0 ? Change::Absent : Change::Partial;
}

// Question numbers cycle through 1 to 7 and every third answer is right; of 200 that is i = 0, 3,
// …, 198, which makes 67 right, the number SaveTestOf200 stores.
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
// The stored test every case starts from has this many answers, its
// questions' first reviews.
constexpr int HistoryAnswers = 12;
constexpr int OlderBackupTest = 55;
constexpr int RestoredTest = 77;

// The copy of the data file with one more stored test.
void writeCopyWithTest(const QString& dataFile, const QString& copy, int questions) {
    // The parent folders are made first; the copy starts as a byte copy of the data file and then
    // gains its identifying test.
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
    // The one-line placeholder counts as Absent. Anything that is not the full 30-line sheet, with
    // the chosen size and spacing first and the answer-table rule last, counts as Partial.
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
    // Every added table and column from Schema's lists is dropped, so the start-up path has to add
    // them all back.
    for (const Schema::AddedTable& table : Schema::AddedTables())
        connection.Execute(QStringLiteral("DROP TABLE %1").arg(table.name));
    for (const Schema::AddedColumn& added : Schema::AddedColumns())
        connection.Execute(
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(added.table, added.column));
}

// Every memory state as the log alone gives it: the file's states against a
// rebuild that is rolled back.
bool statesFollowTheLog(TDbConnection& c) {
    // The real-valued columns are rounded to 9 places, so the stored states and the rebuilt ones
    // compare as a single string.
    const QString sql = QStringLiteral(
        "SELECT group_concat(小题号 || ' ' || round(难度, 9) || ' ' || round(稳定性, 9) || ' ' || "
        "上次复习 || ' ' || 到期日期 || ' ' || 复习次数 || ' ' || 遗忘次数, ';') FROM "
        "(SELECT * FROM 记忆状态 ORDER BY 小题号)");
    const QString stored = one(c, sql);
    // Never committed: as the comment above says, the rebuild is rolled back when `scratch` goes,
    // and the file keeps its own states.
    TWriteTransaction scratch(c);
    RebuildMemoryStates(c);
    return one(c, sql) == stored;
}

int reviewsOf200(TDbConnection& c) {
    return one(c, QStringLiteral("SELECT count(*) FROM 复习记录 WHERE 测试编号 IN "
                                 "(SELECT 编号 FROM 测试结果 WHERE 试题数=200)"))
        .toInt();
}

// The test of 200 questions with its rows, its reviews and the states they moved.
Change savedTestState(TDbConnection& c) {
    const int tests = stored(c, 200);
    const int rows = one(c, QStringLiteral("SELECT count(*) FROM 测试题目 WHERE 测试编号 IN "
                                           "(SELECT 编号 FROM 测试结果 WHERE 试题数=200)"))
                         .toInt();
    const int reviews = reviewsOf200(c);
    // States that differ from the log make the result Partial, whatever the counts say.
    if (!statesFollowTheLog(c))
        return Change::Partial;
    // Whole is one test of 200 with 200 question rows and 200 reviews, and Absent is none of any
    // of them. Every mix, such as a test without its reviews, is Partial.
    return tests == 1 && rows == 200 && reviews == 200 ? Change::Whole
           : tests == 0 && rows == 0 && reviews == 0   ? Change::Absent
                                                       : Change::Partial;
}

// The parameters a kept fit writes (fitted to a candidate of another memory).
Fsrs::Weights fittedWeights() {
    // The default weights with five of them changed, so a kept fit can be told apart from the
    // defaults by comparing all of them.
    Fsrs::Weights w = Fsrs::DefaultWeights();
    w[0] = 0.43;
    w[2] = 5.78;
    w[8] = 1.69;
    w[10] = 0.53;
    w[20] = 0.155;
    return w;
}

Change fitState(TDbConnection& c) {
    if (!statesFollowTheLog(c))
        return Change::Partial;
    const std::optional<Fsrs::Weights> kept = ReadMemorySettings(c).fittedWeights;
    // No kept weights counts as Absent; kept weights other than these count as Partial.
    return !kept ? Change::Absent : *kept == fittedWeights() ? Change::Whole : Change::Partial;
}

// The generated page is the one of before, or a whole new one.
Change pageState(const QString& folder) {
    const QByteArray page = ReadAll(QDir(folder).filePath(QStringLiteral("css/Question.html")));
    // The prepared page counts as Absent. A page with the new opening tag and the full closing
    // line counts as Whole, and anything else as Partial.
    if (page == PageBefore)
        return Change::Absent;
    return page.startsWith("<html ") && page.endsWith("</html>\r\n") ? Change::Whole
                                                                     : Change::Partial;
}

// What the append path adds to either bank: a subject below the top category
// with a chapter, a type neither bank has, every kind of question and a group,
// enough rows to fill several pages of the file.
constexpr int AppendedQuestions = 40;
// The trailing space is part of every appended text, and the LIKE patterns below match it.
const QString AppendedText = QStringLiteral("追加的题目 ");
const QString AppendedCategory = QStringLiteral("追加");

BankQuestion appendedQuestion(int number, int chapter) {
    BankQuestion q;
    q.number = q.group = number;
    q.category = chapter;
    q.text = AppendedText + QString::number(number);
    q.explanation = QStringLiteral("解释。");
    static const QStringList types = {QStringLiteral("单选题"), QStringLiteral("多选题"),
                                      QStringLiteral("是非题"), QStringLiteral("填空题"),
                                      QStringLiteral("主观题")};
    // Type, answer and option count follow number modulo 5 in step: number 7 gives index 2, a 是非题
    // with answer A and two options.
    q.type = types[number % types.size()];
    q.answer = QStringList{QStringLiteral("C"), QStringLiteral("AB"), QStringLiteral("A"),
                           QStringLiteral("答案"), QStringLiteral("参考答案")}[number % 5];
    const int options = QList<int>{4, 3, 2, 0, 0}[number % 5];
    for (int i = 0; i < options; ++i)
        q.options << QStringLiteral("选项 %1").arg(i + 1);
    return q;
}

// The set numbers its categories after the file's, as they will be numbered.
QuestionSet appendedSet(int top, int lastCategory) {
    // These are numbered after the file's last category: with lastCategory 40, the subject is 41
    // and the chapter below it is 42.
    const int subject = lastCategory + 1;
    const int chapter = lastCategory + 2;
    QuestionSet set;
    set.types.push_back(
        {QStringLiteral("是非题"), 1, OptionStyle::Single, QStringLiteral("判断是非。"), {}});
    set.categories.push_back(
        {subject, top, QStringLiteral("1"), AppendedCategory + QStringLiteral("科目"), {}});
    set.categories.push_back(
        {chapter, subject, QStringLiteral("1"), AppendedCategory + QStringLiteral("章节"), {}});
    for (int n = 1; n <= AppendedQuestions; ++n)
        set.questions.push_back(appendedQuestion(n, chapter));
    // The last two are a group of 综合题, which both banks have.
    for (int n = AppendedQuestions - 1; n <= AppendedQuestions; ++n) {
        // Questions are numbered from 1, so question n sits at index n − 1; 39 and 40 become group
        // 39, with two options each.
        BankQuestion& q = set.questions[size_t(n - 1)];
        q.type = QStringLiteral("综合题");
        q.group = AppendedQuestions - 1;
        q.answer = QStringLiteral("B");
        q.options = QStringList{QStringLiteral("甲"), QStringLiteral("乙")};
    }
    set.groups.push_back({AppendedQuestions - 1, QStringLiteral("追加的材料"), 2, {}});
    return set;
}

Told appendQuestions(TDataModule1& m) {
    // The top category is the one whose parent is 0, and the appended subject hangs below it.
    const int top =
        one(m.ADOConnection1, QStringLiteral("SELECT 编号 FROM 题目类别 WHERE 父级编号=0")).toInt();
    const int last = ReadFileCatalogue(m.ADOConnection1).lastCategory;
    const AppendReport report = AppendQuestions(m.ADOConnection1, appendedSet(top, last));
    // Success needs all 40 questions added and none refused; anything else is reported as a
    // failure.
    return report.questions == AppendedQuestions && report.refused.isEmpty() ? Told::Success
                                                                             : Told::Failure;
}

// The appended rows of every table, as "categories/types/questions/options/groups".
QString appendedRows(TDbConnection& c) {
    const QString questions =
        QStringLiteral("SELECT 小题号 FROM 小题 WHERE 题目内容 LIKE '%1%'").arg(AppendedText);
    return one(c,
               QStringLiteral("SELECT (SELECT count(*) FROM 题目类别 WHERE 名称 LIKE '%1%') "
                              "|| '/' || (SELECT count(*) FROM 类型说明 WHERE 题目类型='是非题') "
                              "|| '/' || (SELECT count(*) FROM 小题 WHERE 小题号 IN (%2)) "
                              "|| '/' || (SELECT count(*) FROM 答案选项 WHERE 小题号 IN (%2)) "
                              "|| '/' || (SELECT count(*) FROM 大题 WHERE 大题内容='追加的材料')")
                   .arg(AppendedCategory, questions));
}

Change appendedState(TDbConnection& c) {
    int options = 0;
    // The option count comes from the set itself, 72 for the 40 questions: 28 from the seven with
    // four options, 24 and 16 from the eight with three and the eight with two, and 4 from the
    // group.
    for (const BankQuestion& q : appendedSet(0, 0).questions)
        options += int(q.options.size());
    const QString found = appendedRows(c);
    // Whole expects 2 categories, the one 是非题 type row, 40 questions, all their options and the
    // one group.
    if (found == QStringLiteral("0/0/0/0/0"))
        return Change::Absent;
    return found == QStringLiteral("2/1/%1/%2/1").arg(AppendedQuestions).arg(options)
               ? Change::Whole
               : Change::Partial;
}

// An import of three questions (a group of two and one alone) under a
// subject and chapter of its own, with a type of its own, one of them a
// favourite and in a stored test; the undo path takes it away again.
constexpr int ImportedFirst = 901;

void recordAnImport(TDbConnection& c) {
    // The import is written directly and then recorded, all committed in one transaction.
    TWriteTransaction write(c);
    // The subject 9901 hangs under the top category and the chapter 9902 under it. Both numbers
    // and the new type go into the import's additions.
    c.Execute(
        QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) SELECT 9901,'导入的科目',"
                       "编号,'1' FROM 题目类别 WHERE 父级编号=0"));
    c.Execute(QStringLiteral("INSERT INTO 题目类别 VALUES(9902,'导入的章',9901,'1')"));
    c.Execute(QStringLiteral("INSERT INTO 类型说明 VALUES('案例题','',1)"));
    ImportAdditions added{{}, {9901, 9902}, {QStringLiteral("案例题")}};
    for (int q = ImportedFirst; q < ImportedFirst + 3; ++q) {
        // 901 and 902 share group 901, and 903 is a group of its own; only 901 is made a
        // favourite.
        const int group = q < ImportedFirst + 2 ? ImportedFirst : q;
        c.Execute(
            QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,答案,解释,"
                           "是否单项,是否收藏) VALUES(%1,%2,9902,'案例题','导入的题%1','A',"
                           "'<br />解析：',0,%3)")
                .arg(q)
                .arg(group)
                .arg(q == ImportedFirst ? 1 : 0));
        // Two options each, six rows in all, which undoneImportState counts.
        c.Execute(QStringLiteral("INSERT INTO 答案选项 VALUES(%1,%2,1,'A．是'),(%1,%2,2,'B．否')")
                      .arg(group)
                      .arg(q));
        added.questions.push_back(q);
    }
    c.Execute(QStringLiteral("INSERT INTO 大题 VALUES(%1,'材料')").arg(ImportedFirst));
    // A two-question test that holds 901 and question 1, so the undo must take away 901's test
    // row.
    c.Execute(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                             "VALUES(2,1,2,1,0.5,'2026-01-03 08:00:00')"));
    c.Execute(QStringLiteral("INSERT INTO 测试题目 SELECT 编号,%1,-1 FROM 测试结果 WHERE 试题数=2 "
                             "UNION ALL SELECT 编号,1,0 FROM 测试结果 WHERE 试题数=2")
                  .arg(ImportedFirst));
    RecordImport(c, QStringLiteral("导入.xlsx"), added);
    write.Commit();
}

// The prepared import: gone whole with its rows and record, or all there.
Change undoneImportState(TDbConnection& c) {
    const int questions = one(c, QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号 BETWEEN "
                                                "901 AND 903"))
                              .toInt();
    const int rows =
        one(c, QStringLiteral("SELECT (SELECT count(*) FROM 答案选项 WHERE 小题号 "
                              "BETWEEN 901 AND 903) + (SELECT count(*) FROM 测试题目 "
                              "WHERE 小题号=901) + (SELECT count(*) FROM 导入记录) + "
                              "(SELECT count(*) FROM 题目类别 WHERE 编号 IN (9901,9902)) + "
                              "(SELECT count(*) FROM 大题 WHERE 大题号=901)"))
            .toInt();
    // Inverted on purpose: Absent means the import is still all there, 3 questions and 11 rows (6
    // options, 1 test row, 1 import record, 2 categories, 1 group). The undo is Whole when none of
    // them remain.
    return questions == 3 && rows == 6 + 1 + 1 + 2 + 1 ? Change::Absent
           : questions == 0 && rows == 0               ? Change::Whole
                                                       : Change::Partial;
}

// The file the import path reads: a group of two, a question alone, a type
// the bank lacks and a question it refuses.
QString importFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("incoming/练习.csv"));
}
// A header line and five questions; importedState expects four of them imported, the two that
// share material forming a group.
const QByteArray ImportCsv = "题型,题干,A,B,C,答案,材料,章节\n"
                             "单选题,导入的新题一,甲,乙,丙,A,共同的材料,第一章\n"
                             "单选题,导入的新题二,甲,乙,丙,B,共同的材料,第一章\n"
                             "案例分析题,导入的新题三,甲,乙,丙,AC,,第二章\n"
                             "判断题,导入的新题四,,,,对,,第二章\n"
                             "单选题,被拒的题,甲,乙,丙,E,,第二章\n";

// The four sound questions with their record, or nothing of them.
Change importedState(TDbConnection& c) {
    const int questions = one(c, QStringLiteral("SELECT count(*) FROM 小题 WHERE 题目内容 LIKE "
                                                "'导入的新题%'"))
                              .toInt();
    const int rows =
        one(c, QStringLiteral("SELECT (SELECT count(*) FROM 导入记录 WHERE 文件='练习.csv') "
                              "+ (SELECT count(*) FROM 导入题目 WHERE 导入编号 IN (SELECT "
                              "编号 FROM 导入记录 WHERE 文件='练习.csv')) + (SELECT count(*) "
                              "FROM 题目类别 WHERE 名称 IN ('练习','第一章','第二章')) + "
                              "(SELECT count(*) FROM 类型说明 WHERE 题目类型='案例分析题')"))
            .toInt();
    // Whole is 4 questions with 9 rows: 1 import record, 4 import entries, 3 categories (the
    // subject and two chapters) and 1 new type.
    return questions == 4 && rows == 1 + 4 + 3 + 1 ? Change::Whole
           : questions == 0 && rows == 0           ? Change::Absent
                                                   : Change::Partial;
}

bool reopen(TDataModule1& m) {
    // Reopening also completes the memory states; a DbError from either call counts as a failed
    // start rather than propagating.
    try {
        OpenDataFile(m.ADOConnection1, DataFilePath());
        CompleteMemoryStatesAfterOpen(m.ADOConnection1);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

std::vector<WritePath> paths() {
    // Each entry gives the slug, the name, whether it writes files beside the data file, whether
    // it opens the data file itself, then the run and the state.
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
             // Prepare made question 1 a favourite, so the change is whole once its flag reads 0.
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
             // Every score field is set to 9.5; the change is whole when every type carries 9.5
             // and absent when none does.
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
             // A partial part makes the whole result Partial; one part whole and the other absent
             // counts as Absent.
             if (settings == Change::Partial || sheet == Change::Partial)
                 return Change::Partial;
             return settings == Change::Whole && sheet == Change::Whole ? Change::Whole
                                                                        : Change::Absent;
         }},
        {"backup", "backup", true, false,
         [](TDataModule1&) {
             TFrmDBBackup dialog;
             // The target already holds the older backup with its test of 55 questions, so still
             // finding that test means the backup never replaced it.
             dialog.LabeledEdit1->setText(backupTarget(ProgramFolder()));
             dialog.BitBtn2Click();
             return dialog.result() == QDialog::Accepted ? Told::Success : Told::Failure;
         },
         [](TDbConnection&, const QString& folder) {
             // The older backup, or a sound copy of the data file.
             TDbConnection copy;
             try {
                 OpenDataFile(copy, backupTarget(folder));
                 // A copy that opens but fails the image check is Partial, and so is one that does
                 // not open.
                 if (!CheckDataImage(copy).isEmpty())
                     return Change::Partial;
                 return stored(copy, OlderBackupTest) == 1 ? Change::Absent : Change::Whole;
             } catch (const DbError&) {
                 return Change::Partial;
             }
         }},
        {"restore", "restore", true, false,
         [](TDataModule1& m) {
             // The dialog is given reopen to bring the data file back.
             TFrmDBRestore dialog([&m] { return reopen(m); });
             dialog.LabeledEdit1->setText(restoreSource(ProgramFolder()));
             dialog.BitBtn2Click();
             // Success needs the dialog accepted and the connection open again; the restored file
             // is recognised by its test of 77 questions.
             return dialog.result() == QDialog::Accepted && m.ADOConnection1.Connected()
                        ? Told::Success
                        : Told::Failure;
         },
         [](TDbConnection& c, const QString&) { return byCount(stored(c, RestoredTest), 1); }},
        {"append", "questions added to the open file", false, false, appendQuestions,
         [](TDbConnection& c, const QString&) { return appendedState(c); }},
        {"question-page", "question page", true, false,
         [](TDataModule1&) {
             // A catalogue page of the seven questions, which pageState reads from css/ in place
             // of the prepared page.
             BuildQuestionPage(
                 PaperRequest(TPageMode::Catalogue, QStringLiteral("练习"), {1, 2, 3, 4, 5, 6, 7}));
             return Told::Success;
         },
         [](TDbConnection&, const QString& folder) { return pageState(folder); }},
        {"start-up", "start-up on a file of the first version", false, true,
         [](TDataModule1& m) {
             // SetUpCase has put the first-version file in place; the tidy and the reopen here are
             // what a start runs.
             DataFileStartup::Tidy(DataFilePath());
             return reopen(m) ? Told::Success : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             // The next start finishes what a cut-off one began: the schema, and
             // the history as the first reviews with the states they give.
             const bool schema = SchemaDifferences(c).isEmpty() && MissingTables(c).isEmpty();
             // The states are finished only when the schema is complete, as the next start would
             // do it; Whole then needs the 12 first reviews and states that match the log.
             if (schema)
                 CompleteMemoryStates(c);
             const bool reviews =
                 one(c, QStringLiteral("SELECT count(*) FROM 复习记录")).toInt() == HistoryAnswers;
             return schema && reviews && statesFollowTheLog(c) ? Change::Whole : Change::Partial;
         }},
        {"memory-fit", "the memory parameters a fit keeps", false, false,
         [](TDataModule1& m) {
             // Whole when the kept weights equal fittedWeights and the states still follow the
             // log.
             KeepFittedParameters(m.ADOConnection1, fittedWeights());
             return Told::Success;
         },
         [](TDbConnection& c, const QString&) { return fitState(c); }},
        {"recovery", "start-up after a test save cut off at its commit", false, true,
         [](TDataModule1& m) {
             // SetUpCase has copied the cut-off journals beside the data file, so this start must
             // roll the cut-off test back.
             DataFileStartup::Tidy(DataFilePath());
             return reopen(m) ? Told::Success : Told::Failure;
         },
         [](TDbConnection& c, const QString&) {
             // The change is the rollback: the cut-off test is gone whole.
             return savedTestState(c) == Change::Absent ? Change::Whole : Change::Partial;
         }},
        {"import", "import of a question file", false, false,
         [](TDataModule1& m) {
             // What "导入" of the import dialog runs, under a subject named after the file.
             const QString file = importFile(ProgramFolder());
             // The import goes under a new subject named after the file; success means exactly
             // four questions went in.
             const ImportPlan plan =
                 PlanImport(ReadQuestionFile(file), ReadTargetBank(m.ADOConnection1),
                            {ImportTarget::Kind::Subject, SubjectNameOfFile(file), 0});
             return RunImport(m.ADOConnection1, plan, QStringLiteral("练习.csv")).imported == 4
                        ? Told::Success
                        : Told::Failure;
         },
         [](TDbConnection& c, const QString&) { return importedState(c); }},
        {"import-undo", "undo of an import", false, false,
         [](TDataModule1& m) {
             // What "撤销导入" runs after the user said yes.
             UndoImport(m.ADOConnection1, ListImports(m.ADOConnection1).at(0).id);
             return Told::Success;
         },
         [](TDbConnection& c, const QString&) { return undoneImportState(c); }},
    };
}

} // namespace

const std::vector<WritePath>& All() {
    // Built once on first use, with the bank paths after the data-file paths. The vector never
    // changes afterwards, so pointers into it stay valid.
    static const std::vector<WritePath> all = [] {
        std::vector<WritePath> all = paths();
        for (WritePath& path : BankPaths())
            all.push_back(std::move(path));
        return all;
    }();
    return all;
}

namespace {

std::vector<const WritePath*> pathsWhere(bool ofBanks) {
    std::vector<const WritePath*> found;
    // Bank paths are recognised only by the "bank-" slug prefix.
    for (const WritePath& path : All())
        if (QByteArrayView(path.slug).startsWith("bank-") == ofBanks)
            found.push_back(&path);
    return found;
}

} // namespace

std::vector<const WritePath*> DataFilePaths() {
    return pathsWhere(false);
}

std::vector<const WritePath*> BankWritePaths() {
    return pathsWhere(true);
}

// A linear search by slug that returns nullptr when no slug matches.
const WritePath* Find(const QString& slug) {
    for (const WritePath& path : All())
        if (QString::fromUtf8(path.slug) == slug)
            return &path;
    return nullptr;
}

void Prepare(const QString& folder) {
    // Order matters: the favourites and the 12-answer test with its reviews and states come first,
    // then the copies are taken, and the import is recorded last so that no copy holds it.
    const QString dataFile = QDir(folder).filePath(QStringLiteral("TIKO.db"));
    {
        TDbConnection c;
        OpenDataFile(c, dataFile);
        // Questions 1 and 2 become favourites: the favourite-off path clears 1, and Kept watches
        // 2.
        c.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2)"));
        // The loop below spreads the 12 answers over questions 1 to 7, storing every fourth one
        // with 0 and the rest with -1.
        storeTest(c, HistoryAnswers);
        // Its answers, and the reviews and states an upgraded file has of them.
        for (int i = 0; i < HistoryAnswers; ++i)
            c.Execute(
                QStringLiteral("INSERT INTO 测试题目(测试编号,小题号,回答正确) SELECT 编号,%1,%2 "
                               "FROM 测试结果 WHERE 试题数=%3")
                    .arg(1 + i % 7)
                    .arg(i % 4 == 0 ? 0 : -1)
                    .arg(HistoryAnswers));
        c.Execute(Schema::ReviewLogTable().fill);
        RebuildMemoryStates(c);
    }
    // The tests of 55 and 77 tell the older backup and the restore source apart from the data file
    // and from each other.
    writeCopyWithTest(dataFile, backupTarget(folder), OlderBackupTest);
    writeCopyWithTest(dataFile, restoreSource(folder), RestoredTest);
    QDir().mkpath(QFileInfo(firstVersion(folder)).absolutePath());
    WriteAll(firstVersion(folder), ReadAll(dataFile));
    makeFirstVersion(firstVersion(folder));
    WriteAll(QDir(folder).filePath(QStringLiteral("css/Question.html")), PageBefore);
    PrepareBanks(folder);
    WriteAll(importFile(folder), ImportCsv);
    // After the copies: the backups and the first version hold no import.
    TDbConnection c;
    OpenDataFile(c, dataFile);
    recordAnImport(c);
}

void SetUpCase(const WritePath& path, const QString& folder) {
    // For start-up, the case's data file is replaced with the first-version copy.
    if (QByteArrayView(path.slug) == "start-up")
        WriteAll(QDir(folder).filePath(QStringLiteral("TIKO.db")), ReadAll(firstVersion(folder)));
    if (QByteArrayView(path.slug) != "recovery")
        return;
    const QDir cutOff(HotJournalFolder(folder));
    // Every file of the cut-off folder, hidden ones included, is copied over the case's own files,
    // journals included.
    for (const QString& name : cutOff.entryList(QDir::Files | QDir::Hidden))
        WriteAll(QDir(folder).filePath(name), ReadAll(cutOff.filePath(name)));
}

QString HotJournalFolder(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("cut-off"));
}

void SaveTestOf200(const QDateTime& at) {
    TShownPaper paper;
    // The 67 matches the right answers that graded gives.
    paper.ShiTiList = graded(200);
    StoreTest(TTestTotals{200, 67, 200, 67}, paper, at);
}

// The bank's own rows are counted without what the append path adds.
QString Kept(TDbConnection& c) {
    // Neither what the append path adds, nor the question a newer shipped bank
    // adds, nor the import paths' questions (after 900) are the data of before.
    const QString own = QStringLiteral("SELECT 小题号 FROM 小题 WHERE coalesce(题目内容,'') NOT "
                                       "LIKE '%1%' AND 小题号<900 AND 小题号 NOT IN (SELECT 小题号 "
                                       "FROM 题目标识 WHERE 标识='fault-added')")
                            .arg(AppendedText);
    // A single string (test/favourite/questions/options/categories), so two records compare with
    // one equality. Appended rows and rows numbered from 900 or 9900 up are left out, so paths
    // that add rows leave it unchanged.
    return one(c, QStringLiteral(
                      "SELECT (SELECT group_concat(试题数 || ' ' || 测试时间) FROM 测试结果 "
                      "WHERE 试题数=12) || '/' || (SELECT 是否收藏 FROM 小题 WHERE 小题号=2) || "
                      "'/' || (SELECT count(*) FROM 小题 WHERE 小题号 IN (%1)) || '/' || "
                      "(SELECT count(*) FROM 答案选项 WHERE 小题号 IN (%1)) || '/' || "
                      "(SELECT count(*) FROM 题目类别 WHERE 名称 NOT LIKE '%2%' AND 编号<9900)")
                      .arg(own, AppendedCategory));
}

void CopyFolder(const QString& from, const QString& to) {
    const QDir source(from);
    QDir().mkpath(to);
    // Hidden files and all subfolders are included, so the cut-off journals and hidden markers are
    // copied too.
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
