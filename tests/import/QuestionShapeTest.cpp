// Keys, headers and the type a question gets from its shape.
#include "QuestionShape.h"
#include "AnswerKey.h"
#include "ColumnFields.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// ChoiceLetters turns a key into sorted, upper-case, distinct letters, dropping separators and
// reading full-width forms, so "DBA" gives "ABD" and "AAB" gives "AB". A key with no letters gives
// an empty string, and a range such as "A-D" is not expanded.
TEST(AnswerKeyTest, LettersInEveryFormGiveTheSameKey) {
    const struct {
        const char* key;
        const char* letters;
    } cases[] = {
        {"A", "A"},      {"abd", "ABD"}, {"A,B,D", "ABD"}, {"A、B", "AB"},
        {"Ａ Ｂ", "AB"}, {"DBA", "ABD"}, {"A；C", "AC"},   {"AAB", "AB"},
        {"正确", ""},    {"1", ""},      {"", ""},         {"A-D", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceLetters(QString::fromUtf8(c.key)), QString::fromUtf8(c.letters)) << c.key;
}

// Matching ignores case and accepts the full-width Ｔ. The whole text must be one of the words, so
// "正确吗" gives no value, and a letter such as "A" is read as neither true nor false.
TEST(AnswerKeyTest, TrueFalseWords) {
    for (const char* word : {"正确", "对", "√", "T", "true", "是", "Ｔ"})
        EXPECT_EQ(TrueFalseKey(QString::fromUtf8(word)), std::optional<bool>(true)) << word;
    for (const char* word : {"错误", "错", "×", "F", "FALSE", "否"})
        EXPECT_EQ(TrueFalseKey(QString::fromUtf8(word)), std::optional<bool>(false)) << word;
    for (const char* word : {"A", "", "正确吗"})
        EXPECT_FALSE(TrueFalseKey(QString::fromUtf8(word))) << word;
}

// Decorations around a header, such as "（必填）", "*" or "：", do not change its field. Option headers
// carry their index from A as 0 up to H as 7, including single letters and the full-width lower
// case ｂ, while "选项I" falls outside that range and gives None.
TEST(ColumnFieldsTest, HeadersAndTheirSynonyms) {
    const struct {
        const char* header;
        ColumnField field;
        int option;
    } cases[] = {
        {"题型", ColumnField::Type, 0},       {"题目类型", ColumnField::Type, 0},
        {"题干", ColumnField::Stem, 0},       {"题目内容", ColumnField::Stem, 0},
        {"试题", ColumnField::Stem, 0},       {"选项A", ColumnField::Option, 0},
        {"选项 C", ColumnField::Option, 2},   {"H", ColumnField::Option, 7},
        {"ｂ", ColumnField::Option, 1},       {"正确答案", ColumnField::Key, 0},
        {"标准答案", ColumnField::Key, 0},    {"答案解析", ColumnField::Explanation, 0},
        {"知识点", ColumnField::Category, 0}, {"分值", ColumnField::Points, 0},
        {"题号", ColumnField::Number, 0},     {"题型（必填）", ColumnField::Type, 0},
        {"题干*", ColumnField::Stem, 0},      {"答案：", ColumnField::Key, 0},
        {"材料", ColumnField::Group, 0},      {"选项I", ColumnField::None, 0},
        {"难度", ColumnField::None, 0},
    };
    for (const auto& c : cases) {
        const ColumnRole role = RoleOfHeader(QString::fromUtf8(c.header));
        EXPECT_EQ(int(role.field), int(c.field)) << c.header;
        EXPECT_EQ(role.option, c.option) << c.header;
    }
    // Every header the template writes must be recognised, so TemplateHeaders and RoleOfHeader
    // have to change together.
    for (const QString& header : TemplateHeaders())
        EXPECT_NE(int(RoleOfHeader(header).field), int(ColumnField::None)) << header.toStdString();
}

struct ShapeCase {
    const char* type;
    QStringList options;
    const char* answer;
    const char* expectedType;
    const char* expectedAnswer;
    const char* problem; // empty when the question is taken
};

TEST(QuestionShapeTest, TypeFromShapeAndTheChecksOfKeys) {
    const QStringList abcd = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"),
                              QStringLiteral("丁")};
    // A case with an empty type gets its type from the shape. Options with one letter make 单选题 and
    // with several letters 多选题; no options with a true/false word make 判断题 with answer A or B; a
    // short answer makes 填空题 and a long one 主观题. Stated types are normalised, for example 单选 to
    // 单选题, while 综合题 is kept as given.
    const ShapeCase cases[] = {
        {"", abcd, "b", "单选题", "B", ""},
        {"", abcd, "A、C", "多选题", "AC", ""},
        {"", {}, "对", "判断题", "A", ""},
        {"", {}, "×", "判断题", "B", ""},
        {"", {}, "栈；队列", "填空题", "栈；队列", ""},
        {"",
         {},
         "一段很长的参考答案，写了整整一段话来说明为什么这样做是对的。",
         "主观题",
         "一段很长的参考答案，写了整整一段话来说明为什么这样做是对的。",
         ""},
        {"单项选择题", abcd, "E", "单选题", "E", "答案“E”不在选项 A–D 中"},
        {"单选", abcd, "AB", "单选题", "AB", "单选题的答案只能是一个字母，这里是“AB”"},
        {"多选题", abcd, "A", "多选题", "A", "多选题的答案至少两个字母，这里是“A”"},
        {"", abcd, "", "单选题", "", "没有找到答案"},
        {"", abcd, "正确", "单选题", "正确", "答案“正确”不是选项字母"},
        {"判断", {}, "错误", "判断题", "B", ""},
        {"填空题", abcd, "A", "填空题", "A", "“填空题”不应有选项"},
        {"简答题", {}, "", "主观题", "", ""},
        {"", {QStringLiteral("只有一个")}, "A", "单选题", "A", "选择题至少需要两个选项"},
        {"综合题", abcd, "C", "综合题", "C", ""},
    };
    for (const ShapeCase& c : cases) {
        ParsedQuestion q;
        q.type = QString::fromUtf8(c.type);
        q.text = QStringLiteral("题干");
        q.options = c.options;
        q.answer = QString::fromUtf8(c.answer);
        q.at.row = 12;
        std::vector<ImportProblem> problems;
        CompleteQuestion(q, problems);
        const QString problem = QString::fromUtf8(c.problem);
        SCOPED_TRACE(std::string(c.type) + "/" + c.answer);
        EXPECT_EQ(q.type, QString::fromUtf8(c.expectedType));
        EXPECT_EQ(q.answer, QString::fromUtf8(c.expectedAnswer));
        EXPECT_EQ(q.typeStated, *c.type != 0);
        // A refused question keeps its answer as written, for example "E", "AB" or "正确". It must
        // have exactly one problem, whose text is the prefix built from at.row 12 followed by the
        // case's message.
        if (problem.isEmpty() || problem == QStringLiteral("没有参考答案")) {
            EXPECT_FALSE(q.refused);
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_TRUE(q.refused);
            EXPECT_EQ(problems[0].Text(), QStringLiteral("第 12 行：") + problem);
        }
    }
}

// With no options and the answer "F", the question becomes true/false and gets the two option
// words, so its answer maps to the second one, B.
TEST(QuestionShapeTest, TrueFalseGetsTheOptionsOfTheShippedBank) {
    ParsedQuestion q;
    q.text = QStringLiteral("栈是先进先出的。");
    q.answer = QStringLiteral("F");
    std::vector<ImportProblem> problems;
    CompleteQuestion(q, problems);
    EXPECT_EQ(q.options, (QStringList{QStringLiteral("正确"), QStringLiteral("错误")}));
    EXPECT_EQ(q.answer, QStringLiteral("B"));
    EXPECT_TRUE(problems.empty());
}

TEST(QuestionShapeTest, AnEmptyStemIsRefused) {
    ParsedQuestion q;
    q.answer = QStringLiteral("对");
    // A location given by paragraph prints as "第 3 段" in place of a row. Only the first problem is
    // checked.
    q.at.paragraph = 3;
    std::vector<ImportProblem> problems;
    CompleteQuestion(q, problems);
    EXPECT_TRUE(q.refused);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].Text(), QStringLiteral("第 3 段：题干为空"));
}

} // namespace
