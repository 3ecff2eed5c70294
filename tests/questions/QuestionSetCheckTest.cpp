// A set of questions checked against the data file it is meant for: the
// file's types and the options their questions show, its categories and their
// levels. Nothing is written.

#include "QuestionSetCheck.h"
#include "FileCatalogue.h"
#include "QuestionSetFiles.h"

#include "DataFileOpening.h"

namespace {

class QuestionSetCheck : public QuestionSetTest {};

} // namespace

// The types of the file, and the options its questions show, decide what a
// set's question may be.
TEST_F(QuestionSetCheck, ChecksTheSetAgainstTheFilesTypes) {
    struct Case {
        const char* name;
        QString before;    // a change of the file first
        BankType declared; // a type the set brings along
        QString problem;
    };
    const Case cases[] = {
        {"a single-choice type whose questions show check boxes",
         QStringLiteral("UPDATE 小题 SET 是否单项=1 WHERE 题目类型='单选题'"), TrueOrFalse(),
         SetPlace(8, QStringLiteral("多选答案至少两个字母"))},
        {"a type the set declares otherwise than the file",
         QString(),
         {QStringLiteral("多选题"), 2, OptionStyle::Single, {}, {SetFile, 40, {}}},
         QStringLiteral("%1:40: 题目类型“多选题”在数据文件中是多选，这里是单选").arg(SetFile)},
        {"a text-field type the file has no question of",
         QStringLiteral("DELETE FROM 小题 WHERE 题目类型='主观题'"),
         {QStringLiteral("主观题"), 5, OptionStyle::Single, {}, {SetFile, 41, {}}},
         QStringLiteral("%1:41: 题目类型“主观题”在数据文件中是无选项，这里是单选").arg(SetFile)},
        {"a text-field type given options",
         QString(),
         {QStringLiteral("判断题"), 1, OptionStyle::None, {}, {}},
         SetPlace(26, QStringLiteral("“判断题”不应有选项"))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        if (!c.before.isEmpty())
            connection.Execute(c.before);
        QuestionSet set = Read(SetText);
        set.types.push_back(c.declared);
        const SetCheck check = CheckQuestionSet(set, ReadFileCatalogue(connection));
        EXPECT_TRUE(check.problems.contains(c.problem))
            << check.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_LT(check.Accepted(), 5);
    }
}

// A question may go where the file's tree has a chapter or a section, or
// below a category the set adds there; the file is left as it was.
TEST_F(QuestionSetCheck, PlacesQuestionsByTheFilesCategories) {
    const QString onSubject = QStringLiteral("题目只能属于章或节（第二层及以下的类别）");
    struct Case {
        QString head; // what comes before the question
        QString problem;
        int line = 0; // of the problem; 0 for the question's own
    };
    const Case cases[] = {{QStringLiteral("@所属 11"), {}},  // a chapter of the file
                          {QStringLiteral("@所属 111"), {}}, // a section of the file
                          {QStringLiteral("@所属 10"), onSubject},
                          {QStringLiteral("@所属 1"), onSubject},
                          {QStringLiteral("@类别 7 1 1 新科目\n@所属 7"), onSubject},
                          {QStringLiteral("@类别 7 1 1 新科目\n@类别 8 7 1 新章\n@所属 8"), {}},
                          {QStringLiteral("@类别 8 7 1 新章\n@类别 7 1 1 新科目\n@所属 8"), {}},
                          {QStringLiteral("@类别 7 8 1 甲\n@类别 8 7 1 乙\n@所属 8"),
                           QStringLiteral("类别目录有循环"), 2},
                          {QStringLiteral("@所属 12"), QStringLiteral("所属类别 12 不存在")}};
    const QString before = Count(QStringLiteral("题目类别"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        const int questionLine = int(c.head.count(QLatin1Char('\n'))) + 2;
        const QuestionSet set = Read(c.head + QStringLiteral("\n@题 单选题\n题\n@A 1\n@B 2\n"
                                                             "@答案 A\n@解释 无。\n"));
        const SetCheck check = CheckQuestionSet(set, ReadFileCatalogue(connection_));
        if (c.problem.isEmpty()) {
            EXPECT_EQ(check.problems, BankErrors{});
            EXPECT_EQ(check.Accepted(), 1);
            continue;
        }
        EXPECT_TRUE(check.problems.contains(SetPlace(c.line ? c.line : questionLine, c.problem)))
            << check.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(check.Accepted(), 0);
    }
    EXPECT_EQ(Count(QStringLiteral("题目类别")), before);
}
