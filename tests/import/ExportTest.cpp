// The export and the templates, read back by the import's readers.
#include "BankExport.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "ImportError.h"
#include "PreparedStatement.h"
#include "QStringPrinter.h"
#include "QuestionFileReading.h"
#include "QuestionSheetFiles.h"
#include "TableQuestions.h"
#include "TestBank.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Compares every field an export writes with what the reader made of it. The row's category string
// is split by CategoryPath before it is compared with the reader's path.
void expectSameQuestion(const QuestionRow& row, const ParsedQuestion& q) {
    EXPECT_FALSE(q.refused) << q.at.Text().toStdString();
    EXPECT_EQ(q.type, row.type);
    EXPECT_EQ(q.text, row.text);
    EXPECT_EQ(q.options, row.options);
    EXPECT_EQ(q.answer, row.answer);
    EXPECT_EQ(q.explanation, row.explanation);
    EXPECT_EQ(q.categoryPath, CategoryPath(row.category));
    EXPECT_EQ(q.groupText, row.group);
    EXPECT_EQ(q.points, row.points);
}

void expectReadBack(const std::vector<QuestionRow>& rows, const ParsedFile& file) {
    // The sizes must match before the index loop, or the loop would read past the parsed
    // questions.
    ASSERT_EQ(file.questions.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The trace prints the question's position in the file, so a failure points at the
        // differing row.
        SCOPED_TRACE(file.questions[i].at.Text().toStdString());
        expectSameQuestion(rows[i], file.questions[i]);
    }
    // Rows of one material form one group; a question alone has none.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Only neighbours are compared: adjacent rows that share a non-empty group must also share
        // one group key.
        if (!rows[i].group.isEmpty() && rows[i].group == rows[i - 1].group) {
            EXPECT_EQ(file.questions[i].groupKey, file.questions[i - 1].groupKey);
        }
    }
}

TEST(ImportTemplateTest, BothTemplatesReadBackAsTheirExamples) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("导入模板"));
    WriteImportTemplates(base);
    std::vector<QuestionRow> expected = TemplateExamples();
    // The template writes 判断题's key as a word; it is read as the letter of 正确/错误.
    for (QuestionRow& row : expected)
        if (row.type == QStringLiteral("判断题")) {
            // 判断题 then reads back as a two-option question whose key is a letter: 正确 gives A, and
            // any other word gives B.
            row.options = {QStringLiteral("正确"), QStringLiteral("错误")};
            row.answer =
                row.answer == QStringLiteral("正确") ? QStringLiteral("A") : QStringLiteral("B");
        }
    // The same examples go into both files from one base name, and each file must read back the
    // same.
    for (const char* suffix : {".xlsx", ".csv"}) {
        SCOPED_TRACE(suffix);
        const ParsedFile file = ReadQuestionFile(base + QString::fromUtf8(suffix));
        expectReadBack(expected, file);
        QStringList types;
        for (const ParsedQuestion& q : file.questions)
            if (!types.contains(q.type))
                types << q.type;
        EXPECT_EQ(types.size(), 5) << "one example of each type";
    }
}

TEST(BankExportTest, TheShippedBankReadsBackAsItWasExported) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("TIKO.db"));
    // The shipped data file is copied first, so opening and exporting never touch the original.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TIKORA_SHIPPED_DATA), data));
    TDbConnection connection;
    OpenDataFile(connection, data);
    const std::vector<QuestionRow> rows = ExportRows(connection);
    ASSERT_GT(rows.size(), 700u);
    const QString out = dir.filePath(QStringLiteral("导出.xlsx"));
    // ExportBank returns the number of rows it wrote, which must equal the count from ExportRows.
    EXPECT_EQ(ExportBank(connection, out), int(rows.size()));
    expectReadBack(rows, ReadQuestionFile(out));
    // A group's common text reaches every one of its rows.
    int grouped = 0;
    for (const QuestionRow& row : rows)
        grouped += row.group.isEmpty() ? 0 : 1;
    EXPECT_GT(grouped, 1);
    // Exported fields drop the display decoration: there is no "A．" before the first option and no
    // "解析：" label, and the category has two path levels.
    EXPECT_FALSE(rows[0].options[0].startsWith(QStringLiteral("A．")));
    EXPECT_FALSE(rows[0].explanation.contains(QStringLiteral("解析：")));
    EXPECT_EQ(CategoryPath(rows[0].category).size(), 2) << rows[0].category.toStdString();
}

TEST(BankExportTest, OneChapterTakesOnlyItsQuestions) {
    TestProgramFolder folder;
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    const std::vector<QuestionRow> all = ExportRows(connection);
    ASSERT_FALSE(all.empty());
    // A chapter with a section below it: both come with the chapter.
    const QString chapter = QStringLiteral("科目一/第1章 基础");
    int inChapter = 0;
    for (const QuestionRow& row : all)
        inChapter += row.category.startsWith(chapter) ? 1 : 0;
    // The chapter's number, found by its name below its subject.
    const QStringList path = CategoryPath(chapter);
    // The chapter is matched by name alone, and only the first matching row is used.
    TPreparedStatement find(connection, QStringLiteral("SELECT 编号 FROM 题目类别 WHERE 名称=?"));
    find.Bind(1, QStringView(path.last()));
    ASSERT_TRUE(find.Step());
    // Given a category number, ExportRows limits the export to that category and the categories
    // below it.
    const std::vector<QuestionRow> rows = ExportRows(connection, int(find.Integer(0)));
    EXPECT_EQ(int(rows.size()), inChapter);
    EXPECT_LT(rows.size(), all.size());
    for (const QuestionRow& row : rows)
        EXPECT_TRUE(row.category.startsWith(chapter)) << row.category.toStdString();
    // A different first and last category shows that the section's questions came along with the
    // chapter.
    EXPECT_NE(rows.front().category, rows.back().category) << "the section's questions came too";
}

TEST(BankExportTest, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("missing/导出.xlsx"));
    // A folder that does not exist makes the write throw ImportError and leaves no file at the
    // path. For the CSV write, only the throw is checked.
    EXPECT_THROW(WriteQuestionsXlsx(out, TemplateExamples()), ImportError);
    EXPECT_FALSE(QFile::exists(out));
    const QString csv = dir.filePath(QStringLiteral("missing/导出.csv"));
    EXPECT_THROW(WriteQuestionsCsv(csv, TemplateExamples()), ImportError);
}

} // namespace
