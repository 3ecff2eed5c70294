// The readers of quiz systems' exchange formats on files as those systems write them.
#include "ImportError.h"
#include "QStringPrinter.h"
#include "QuestionFileReading.h"

#include <gtest/gtest.h>

namespace {

QString sampleFile(const char* name) {
    return QStringLiteral(TIKORA_IMPORT_FILES "/") + QString::fromUtf8(name);
}

QStringList problemTexts(const ParsedFile& file) {
    QStringList texts;
    for (const ImportProblem& problem : file.problems)
        texts << problem.Text();
    return texts;
}

TEST(AikenReaderTest, OptionsOfBothFormsAndKeysOfAnyCase) {
    const ParsedFile file = ReadQuestionFile(sampleFile("aiken-paper.txt"));
    ASSERT_EQ(file.questions.size(), 2u);
    const ParsedQuestion& first = file.questions[0];
    EXPECT_EQ(first.type, QStringLiteral("单选题"));
    EXPECT_EQ(first.text, QStringLiteral("下列属于非线性结构的是（　）。"));
    EXPECT_EQ(first.options, (QStringList{QStringLiteral("循环队列"), QStringLiteral("二叉树"),
                                          QStringLiteral("带链的栈"), QStringLiteral("双向链表")}));
    EXPECT_EQ(first.answer, QStringLiteral("B"));
    EXPECT_EQ(first.at.line, 1);
    EXPECT_EQ(file.questions[1].answer, QStringLiteral("B"));
    EXPECT_EQ(file.questions[1].at.line, 8);
    EXPECT_TRUE(file.problems.empty()) << problemTexts(file).join(u'\n').toStdString();
}

TEST(AikenReaderTest, EachFaultRefusesItsQuestionAtItsLine) {
    const ParsedFile file = ReadQuestionFile(sampleFile("aiken-faults.txt"));
    const struct {
        int line;
        bool refused;
        const char* answer;
    } expected[] = {{1, true, "E"}, {6, true, ""}, {11, false, "A"}, {16, true, ""}};
    ASSERT_EQ(file.questions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file.questions[i].at.line, expected[i].line);
        EXPECT_EQ(file.questions[i].refused, expected[i].refused);
        if (!expected[i].refused) {
            EXPECT_EQ(file.questions[i].answer, QString::fromUtf8(expected[i].answer));
        }
    }
    EXPECT_EQ(file.SoundCount(), 1);
    EXPECT_EQ(problemTexts(file), (QStringList{QStringLiteral("第 1 行：答案“E”不在选项 A–B 中"),
                                               QStringLiteral("第 8 行：选项应为“B”，这里是“C”"),
                                               QStringLiteral("第 19 行：缺少“ANSWER:”行")}));
    EXPECT_EQ(file.questions[1].options.value(0), QStringLiteral("vector&lt;int&gt;"));
}

TEST(AikenReaderTest, TextOfAnotherShapeIsRefusedAsAWhole) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"notes.txt", "just some notes\nwithout a key\n", "不是可以导入的试题文本"},
        {"a.aiken", "Stem\nA. one\nB. two\n", "不是Aiken 格式的试题文本"},
        {"a.aiken", "ANSWER: A\n", "没有找到试题"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadQuestionBytes(QString::fromUtf8(c.name), c.bytes);
            ADD_FAILURE() << "read without an error";
        } catch (const ImportError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
                << error.Message().toStdString();
        }
    }
}

} // namespace
