// Adding questions to a data file that is open: numbered after every number
// the file holds, converted as a build converts them, each refused question
// named with its place, and all in one transaction.

#include "QuestionAppend.h"
#include "DataError.h"
#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "QueryRows.h"
#include "QuestionSetFiles.h"

namespace {

// Uses the connection_, folder_ and helpers of QuestionSetTest unchanged.
class QuestionAppend : public QuestionSetTest {};

} // namespace

// New numbers must follow the highest number found in any table, not only in 小题 and 题目类别. For the
// bank alone, questions 1 to 7 give a first new question of 8, and categories up to 111 give 112.
// An option row with a group number of 30 moves the first question to 31, because a group takes
// the number of its first question. A question pointing at a missing category 600 moves the new
// categories to 601.
TEST_F(QuestionAppend, NumbersAfterEveryNumberTheFileHolds) {
    struct Case {
        const char* name;
        QString before;
        int firstQuestion;
        int firstCategory;
    };
    const Case cases[] = {
        {"the bank alone", QString(), 8, 112},
        {"a stored test names a later question",
         QStringLiteral("INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES(1,20,0)"), 21, 112},
        {"a given answer names a later question",
         QStringLiteral("INSERT INTO 测试作答(测试编号,小题号,所给答案) VALUES(1,25,'x')"), 26,
         112},
        {"an option names a later group", QStringLiteral("INSERT INTO 答案选项 VALUES(30,7,9,'x')"),
         31, 112},
        {"a category without questions",
         QStringLiteral("INSERT INTO 题目类别 VALUES(500,'空类别',10,'1')"), 8, 501},
        {"a question names a category no longer there",
         QStringLiteral("UPDATE 小题 SET 所属编号=600 WHERE 小题号=7"), 8, 601}};
    // Each case starts from a freshly built file, so its extra row affects only that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        if (!c.before.isEmpty())
            connection.Execute(c.before);
        // ReadWithType gives five questions and the set's categories 5 and 6. report.categories
        // maps each set category to its number in the file.
        const AppendReport report = AppendQuestions(connection, ReadWithType());
        const int q = c.firstQuestion;
        const int k = c.firstCategory;
        EXPECT_EQ(report.numbers, (std::vector<int>{q, q + 1, q + 2, q + 3, q + 4}));
        EXPECT_EQ(report.categories, (QHash<int, int>{{5, k}, {6, k + 1}}));
        EXPECT_EQ(report.refused, BankErrors{});
        // In the expected rows, q+1 and q+2 form one group and both carry group number q+1. Only
        // the 多选题 has 是否单项 set to 1. The last question keeps category 21, which already exists in
        // the file, so it is not renumbered.
        EXPECT_EQ(
            QueryRows(connection, QStringLiteral("SELECT 小题号,大题号,所属编号,题目类型,是否单项 "
                                                 "FROM 小题 WHERE 小题号>=%1 ORDER BY 1")
                                      .arg(q)),
            (QStringList{QStringLiteral("%1|%1|%2|单选题|0").arg(q).arg(k),
                         QStringLiteral("%1|%1|%2|综合题|0").arg(q + 1).arg(k),
                         QStringLiteral("%1|%2|%3|综合题|0").arg(q + 2).arg(q + 1).arg(k),
                         QStringLiteral("%1|%1|%2|判断题|0").arg(q + 3).arg(k + 1),
                         QStringLiteral("%1|%1|21|多选题|1").arg(q + 4)}));
        // The set's category 5 becomes k, under the file's category 10. Category 6 becomes k+1,
        // under k.
        EXPECT_EQ(
            QueryRows(connection, QStringLiteral("SELECT 编号,名称,父级编号,属性 FROM 题目类别 "
                                                 "WHERE 编号>=%1 ORDER BY 1")
                                      .arg(k)),
            (QStringList{QStringLiteral("%1|第3章 追加|10|1").arg(k),
                         QStringLiteral("%1|3.1 追加小节|%2|1").arg(k + 1).arg(k)}));
        EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT 大题号,大题内容 FROM 大题 "
                                                       "WHERE 大题号>7")),
                  QStringList{QStringLiteral("%1|阅读：<pre>int b = 4;</pre>").arg(q + 1)});
        // The options of question q+2 carry its group number q+1 and the letters added to them.
        EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT 大题号,答题选项 FROM 答案选项 "
                                                       "WHERE 小题号=%1 ORDER BY 答案编号")
                                            .arg(q + 2)),
                  (QStringList{QStringLiteral("%1|A．int").arg(q + 1),
                               QStringLiteral("%1|B．long").arg(q + 1)}));
    }
}

// The set adds its own 单选题 with another note and a score of 9. The file already has that type, so
// only 判断题 is added, after the file's five types. The file's 单选题 row keeps its own note and a
// score of 1.
TEST_F(QuestionAppend, AddsOnlyTheTypesTheFileLacksAfterItsOwn) {
    QuestionSet set = ReadWithType();
    set.types.insert(
        set.types.begin(),
        {QStringLiteral("单选题"), 9, OptionStyle::Single, QStringLiteral("另一个说明"), {}});
    const AppendReport report = AppendQuestions(connection_, std::move(set));
    EXPECT_EQ(report.types, 1);
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT 题目类型,类型说明,分数 FROM 类型说明")),
        (QStringList{QStringLiteral("单选题|只有一个正确选项。|1"),
                     QStringLiteral("多选题|有多个正确选项。|2"),
                     QStringLiteral("综合题|阅读材料回答问题。|2"),
                     QStringLiteral("填空题|填写空白。|2"), QStringLiteral("主观题|写出解答。|5"),
                     QStringLiteral("判断题|判断对错。|1")}));
}

// The small bank's own question file, added to the file built from it, gives
// copies of its rows: the texts as its build stored them.
TEST_F(QuestionAppend, StoresTheTextsAsABuildDoes) {
    // Appending the question file the bank was built from must store rows equal to the built ones,
    // with its categories renumbered to 112, 113 and 114.
    const QuestionSet set = Read(SmallBankFiles().value(QStringLiteral("题库/10-科目一.txt")));
    const AppendReport report = AppendQuestions(connection_, set);
    ASSERT_EQ(report.refused, BankErrors{});
    ASSERT_EQ(report.questions, 7);
    // For each question, the columns are its type, text, answer, explanation and flag, then its
    // options joined with "/", then its group text or an empty string. Comparing the rows up to 7
    // with those above 7, both ordered by number, matches each built question with its copy.
    const QString columns = QStringLiteral("题目类型,题目内容,答案,解释,是否单项,"
                                           "(SELECT group_concat(答题选项,'/') FROM 答案选项 a "
                                           "WHERE a.小题号=q.小题号 AND a.大题号=q.大题号),"
                                           "coalesce((SELECT 大题内容 FROM 大题 g "
                                           "WHERE g.大题号=q.大题号),'')");
    const QStringList built =
        Rows(QStringLiteral("SELECT %1 FROM 小题 q WHERE 小题号<=7 ORDER BY 小题号").arg(columns));
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT %1 FROM 小题 q WHERE 小题号>7 ORDER BY 小题号").arg(columns)),
        built);
    EXPECT_TRUE(built.join(QString()).contains(QStringLiteral("A．2/B．3/C．4")));
    EXPECT_TRUE(built.join(QString()).contains(QStringLiteral("<br />解析：")));
    // The set's three categories, renumbered, hang where the bank hung them.
    EXPECT_EQ(Rows(QStringLiteral("SELECT 编号,名称,父级编号 FROM 题目类别 WHERE 编号>111")),
              (QStringList{QStringLiteral("112|第1章 基础|10"), QStringLiteral("113|1.1 小节|112"),
                           QStringLiteral("114|第2章 进阶|20")}));
    // The appended file must still pass the whole file check.
    EXPECT_EQ(CheckDataFile(connection_, folder_.File(QStringLiteral("css/文章"))), QStringList());
}

namespace {

// Describes one edit to SetText and what it must do to the append.
struct Refusal {
    const char* name;
    QString from;
    QString to;
    QString problem; // one of the problems, with its place
    int added;       // questions of the set still added, of five
    // When false, the set is read without its extra type, so 判断题 is known neither to the file nor
    // to the set.
    bool withType = true;
};

class Refused : public QuestionSetTest, public ::testing::WithParamInterface<Refusal> {};

} // namespace

// Every refused question is named at its place; the sound ones go in.
TEST_P(Refused, IsNamedWithItsPlaceAndTheOthersAreAdded) {
    const Refusal& r = GetParam();
    // Only the first occurrence of `from` is replaced, unlike the replace-all edit used in the
    // build tests.
    QString text = SetText;
    ASSERT_NE(text.indexOf(r.from), -1) << r.from.toStdString();
    text.replace(text.indexOf(r.from), r.from.size(), r.to);
    QuestionSet set = r.withType ? ReadWithType(text) : Read(text);
    // The questions are copied before the set is moved, so each one's places can still be looked
    // up afterwards.
    const std::vector<BankQuestion> questions = set.questions;
    const AppendReport report = AppendQuestions(connection_, std::move(set));
    const QString problems = report.refused.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.refused.contains(r.problem)) << problems.toStdString();
    EXPECT_EQ(report.questions, r.added) << problems.toStdString();
    // The built file holds 7 questions, so 小题 must hold 7 plus the number of questions added.
    EXPECT_EQ(Count(QStringLiteral("小题")), QString::number(7 + r.added));
    // A problem of its key is said at the key's line.
    for (size_t i = 0; i < questions.size(); ++i) {
        if (report.numbers[i] != 0)
            continue;
        const BankQuestion& q = questions[i];
        EXPECT_FALSE(report.refused.filter(q.at.Text() + QStringLiteral(": ")).isEmpty() &&
                     report.refused.filter(q.answerAt.Text() + QStringLiteral(": ")).isEmpty())
            << "question at " << q.at.Text().toStdString() << " is not named";
    }
    EXPECT_EQ(CheckDataFile(connection_, folder_.File(QStringLiteral("css/文章"))), QStringList());
}

// Each refusal also removes whatever depends on what it refuses. In AGroupGoesWhole, one wrong key
// refuses both questions of the group, so 3 of the 5 are added. In ASecondTopCategory, the refusal
// of category 5 also refuses category 6 below it, and all the questions of both, so only one
// question is added. TypeNeitherInTheFileNorInTheSet leaves the text unchanged and reads the set
// without its type instead.
INSTANTIATE_TEST_SUITE_P(
    Sets, Refused,
    ::testing::Values(
        Refusal{"UnknownCategory", QStringLiteral("@所属 6"), QStringLiteral("@所属 99"),
                SetPlace(26, QStringLiteral("所属类别 99 不存在")), 4},
        Refusal{"QuestionOnASubjectOfTheFile", QStringLiteral("@所属 21"),
                QStringLiteral("@所属 10"),
                SetPlace(33, QStringLiteral("题目只能属于章或节（第二层及以下的类别）")), 4},
        Refusal{"TypeNeitherInTheFileNorInTheSet", QStringLiteral("@所属 5"),
                QStringLiteral("@所属 5"),
                SetPlace(26, QStringLiteral("题目类型“判断题”不在数据文件中，也没有一同添加")), 4,
                false},
        Refusal{"LetterWithoutOption", QStringLiteral("@答案 B\n"), QStringLiteral("@答案 E\n"),
                SetPlace(8, QStringLiteral("答案中的 E 没有对应的选项")), 4},
        Refusal{"TwoLettersForASingleChoiceTypeOfTheFile", QStringLiteral("@答案 B\n"),
                QStringLiteral("@答案 AB\n"), SetPlace(8, QStringLiteral("单选答案只能是一个字母")),
                4},
        Refusal{"OneLetterForAMultipleChoiceTypeOfTheFile", QStringLiteral("@答案 AC"),
                QStringLiteral("@答案 C"), SetPlace(38, QStringLiteral("多选答案至少两个字母")), 4},
        Refusal{"AGroupGoesWhole", QStringLiteral("@答案 A\n@解释 声明为"),
                QStringLiteral("@答案 C\n@解释 声明为"),
                SetPlace(12, QStringLiteral("所在的组有错误，整组没有添加")), 3},
        Refusal{"UnknownParentCategory", QStringLiteral("@类别 5 10"), QStringLiteral("@类别 5 77"),
                SetPlace(4, QStringLiteral("所属类别 5 有错误，没有添加")), 1},
        Refusal{"ASecondTopCategory", QStringLiteral("@类别 5 10"), QStringLiteral("@类别 5 0"),
                SetPlace(1, QStringLiteral("数据文件已有顶层类别，不能再添加一个")), 1},
        Refusal{"BelowARefusedCategory", QStringLiteral("@类别 5 10"), QStringLiteral("@类别 5 0"),
                SetPlace(26, QStringLiteral("所属类别 6 有错误，没有添加")), 1},
        Refusal{"RawAngleBracket", QStringLiteral("b 的值是"),
                QStringLiteral("vector<int> b 的值是"),
                SetPlace(12, QStringLiteral("题目：不允许的标记 <int>（若是程序文字请写作 "
                                            "&lt;int&gt;）")),
                3}),
    [](const auto& info) { return std::string(info.param.name); });

// A place of the caller's own, such as a row of a sheet, names the question.
TEST_F(QuestionAppend, NamesAQuestionByThePlaceTheCallerGave) {
    QuestionSet set = ReadWithType();
    set.questions[0].answer = QStringLiteral("E");
    // The question's place is only a text the caller supplies. answerAt is cleared, so the error
    // for the key is reported at that text.
    set.questions[0].at = {{}, 0, QStringLiteral("工作表1 第 3 行")};
    set.questions[0].answerAt = {};
    const AppendReport report = AppendQuestions(connection_, std::move(set));
    EXPECT_EQ(report.refused,
              BankErrors{QStringLiteral("工作表1 第 3 行: 答案中的 E 没有对应的选项")});
    // The refused first question gets 0. The four questions that are added are numbered from 8
    // onwards.
    EXPECT_EQ(report.numbers, (std::vector<int>{0, 8, 9, 10, 11}));
}

// Nothing is written before the commit: a write refused midway leaves the
// file as it was, and the connection takes the next append.
TEST_F(QuestionAppend, AWriteRefusedMidwayLeavesNothing) {
    // The trigger aborts the insert of the option "B．long", which belongs to the group written in
    // the middle of the set. By then other rows of the append have already been inserted.
    connection_.Execute(QStringLiteral("CREATE TRIGGER 拒绝 BEFORE INSERT ON 答案选项 "
                                       "WHEN NEW.答题选项='B．long' BEGIN "
                                       "SELECT RAISE(ABORT,'写入被拒绝'); END"));
    const QStringList tables = {QStringLiteral("小题"), QStringLiteral("大题"),
                                QStringLiteral("答案选项"), QStringLiteral("题目类别"),
                                QStringLiteral("类型说明")};
    QStringList before;
    for (const QString& table : tables)
        before << Count(table);
    // The DbError leaves every counted table as it was, so the rows inserted before the failure
    // are not kept.
    EXPECT_THROW(AppendQuestions(connection_, ReadWithType()), DbError);
    QStringList after;
    for (const QString& table : tables)
        after << Count(table);
    EXPECT_EQ(after, before);
    // Once the trigger is dropped, the same connection takes a full append: 7 questions plus 5
    // gives 12.
    connection_.Execute(QStringLiteral("DROP TRIGGER 拒绝"));
    EXPECT_EQ(AppendQuestions(connection_, ReadWithType()).questions, 5);
    EXPECT_EQ(Count(QStringLiteral("小题")), QStringLiteral("12"));
}

TEST_F(QuestionAppend, ASetWithNothingSoundWritesNothing) {
    // The only question points at a category that exists in neither the set nor the file. It is
    // refused, and the file keeps its 7 questions.
    QuestionSet set = Read(QStringLiteral("@所属 99\n@题 单选题\n题\n@A 1\n@B 2\n@答案 A\n"
                                          "@解释 无。\n"));
    const AppendReport report = AppendQuestions(connection_, std::move(set));
    EXPECT_EQ(report.refused, BankErrors{SetPlace(2, QStringLiteral("所属类别 99 不存在"))});
    EXPECT_EQ(report.questions, 0);
    EXPECT_EQ(Count(QStringLiteral("小题")), QStringLiteral("7"));
}
