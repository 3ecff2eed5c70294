// The readers of quiz systems' exchange formats on files as those systems write them.
#include "ImportError.h"
#include "QStringPrinter.h"
#include "QuestionFileReading.h"

#include <gtest/gtest.h>

namespace {

// TIKORA_IMPORT_FILES is a folder fixed at build time, and the sample's name is appended to it as
// UTF-8.
QString sampleFile(const char* name) {
    return QStringLiteral(TIKORA_IMPORT_FILES "/") + QString::fromUtf8(name);
}

// Renders each problem with its line prefix, which is how the tests compare problems and print
// them on failure.
QStringList problemTexts(const ParsedFile& file) {
    QStringList texts;
    for (const ImportProblem& problem : file.problems)
        texts << problem.Text();
    return texts;
}

TEST(AikenReaderTest, OptionsOfBothFormsAndKeysOfAnyCase) {
    const ParsedFile file = ReadQuestionFile(sampleFile("aiken-paper.txt"));
    // ASSERT stops the test here, so the indexes below stay in range.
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
        // The answer is compared only for questions the reader keeps.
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
    // A refused question still keeps its options, and its first option is expected with angle
    // brackets written as HTML entities.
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
    // The cases fail at three stages: a .txt file that matches no known shape, an .aiken file
    // without any ANSWER line, and a file with an ANSWER line but no question before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadQuestionBytes(QString::fromUtf8(c.name), c.bytes);
            // This is reached only when the read did not throw, which the test counts as a
            // failure.
            ADD_FAILURE() << "read without an error";
        } catch (const ImportError& error) {
            // The message is matched with contains, so only the named part of the message is
            // fixed.
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
                << error.Message().toStdString();
        }
    }
}

} // namespace

namespace {

TEST(GiftReaderTest, EveryKindOfQuestionWithCategoriesTitlesAndEscapes) {
    const ParsedFile file = ReadQuestionFile(sampleFile("gift-paper.gift"));
    // These are the category paths as the reader splits them: the first three questions sit under
    // 第一章/1.1 and the rest under 第二章.
    const QStringList first = {QStringLiteral("第一章"), QStringLiteral("1.1")};
    const QStringList second = {QStringLiteral("第二章")};
    const struct {
        const char* type;
        const char* text;
        int options;
        const char* answer;
        int line;
        QStringList category;
        // Doubts are notes on a question that is still kept: every expected question has refused
        // set to false, even those with one doubt.
        int doubts;
    } expected[] = {
        {"单选题", "栈的特点是（　）。", 3, "B", 4, first, 0},
        {"多选题", "下列属于非线性结构的是", 3, "AB", 10, first, 0},
        {"判断题", "C++ 的 main 函数可以重载。", 2, "B", 13, first, 0},
        {"填空题", "表达式 1 + 1 = 2 的结果是（　）。", 0, "2", 17, second, 1},
        {"填空题", "在 C++ 中，用于声明常量的关键字是", 0, "const", 19, second, 0},
        {"判断题", "转义：a{b}c~d#e:f 是否成立？", 2, "A", 21, second, 0},
        {"主观题", "简述面向对象的三大特征。", 0, "", 23, second, 1},
    };
    ASSERT_EQ(file.questions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ParsedQuestion& q = file.questions[i];
        EXPECT_EQ(q.type, QString::fromUtf8(expected[i].type));
        EXPECT_EQ(q.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(q.options.size(), expected[i].options);
        EXPECT_EQ(q.answer, QString::fromUtf8(expected[i].answer));
        EXPECT_EQ(q.at.line, expected[i].line);
        EXPECT_EQ(q.categoryPath, expected[i].category);
        EXPECT_EQ(q.doubts.size(), expected[i].doubts) << q.doubts.join(u'\n').toStdString();
        EXPECT_FALSE(q.refused);
    }
    // Feedback given per option is joined into one explanation, with one line per option holding
    // its letter and text.
    EXPECT_EQ(file.questions[0].explanation, QStringLiteral("A：栈不是这样\nB：对"));
    EXPECT_EQ(file.questions[2].explanation, QStringLiteral("对了"));
    EXPECT_TRUE(file.questions[3].doubts.value(0).contains(QStringLiteral("二、两")));
}

TEST(GiftReaderTest, QuestionsItCannotTakeAreRefusedAtTheirLines) {
    const ParsedFile file = ReadQuestionFile(sampleFile("gift-faults.gift"));
    // None of the five questions is kept, and each problem names its question's line and the
    // reason it was refused.
    EXPECT_EQ(file.SoundCount(), 0);
    EXPECT_EQ(problemTexts(file), (QStringList{QStringLiteral("第 1 行：没有答案部分“{…}”"),
                                               QStringLiteral("第 3 行：不支持数值题"),
                                               QStringLiteral("第 5 行：不支持匹配题"),
                                               QStringLiteral("第 7 行：答案部分缺少“}”"),
                                               QStringLiteral("第 9 行：没有找到答案")}));
}

TEST(GiftReaderTest, TxtFilesGoToTheReaderOfTheirShape) {
    // Both .txt inputs hold the same question. The reader picks Aiken or GIFT by the shape of the
    // text, not by the suffix, and both readings give the same options with key A.
    const ParsedFile aiken =
        ReadQuestionBytes(QStringLiteral("a.txt"), "Q\nA. x\nB. y\nANSWER: A\n");
    const ParsedFile gift = ReadQuestionBytes(QStringLiteral("a.txt"), "Q {=x ~y}\n");
    ASSERT_EQ(aiken.questions.size(), 1u);
    ASSERT_EQ(gift.questions.size(), 1u);
    EXPECT_EQ(aiken.questions[0].options, gift.questions[0].options);
    EXPECT_EQ(gift.questions[0].answer, QStringLiteral("A"));
}

} // namespace
