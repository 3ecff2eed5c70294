// The CSV and XLSX readers on files laid out as the programs that make them do.
#include "ImportError.h"
#include "QStringPrinter.h"
#include "QuestionFileReading.h"
#include "ZipParts.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

const QString csvText =
    QStringLiteral("题型,题干,选项A,选项B,选项C,选项D,答案,解析,章节\n"
                   "单选题,下列属于非线性结构的是（　）。,循环队列,二叉树,带链的栈,双向链表,B,"
                   "二叉树是非线性结构。,第一章/1.1\n"
                   ",\"栈的特点是\n（　）。\",先进先出,后进先出,,,B,,第一章>1.2\n"
                   "判断题,\"引号\"\"里\"\"的文字\",,,,,对,,\n");

ParsedFile readBytes(const QString& name, const QByteArray& bytes) {
    return ReadQuestionBytes(name, bytes);
}

// Every encoding and separator must pass these checks. The keys "B" and "对" must become letters,
// the second row's empty options must be dropped so that two remain, and no problem may be
// reported.
void expectTheThreeQuestions(const ParsedFile& file) {
    ASSERT_EQ(file.questions.size(), 3u);
    const ParsedQuestion& first = file.questions[0];
    EXPECT_EQ(first.type, QStringLiteral("单选题"));
    EXPECT_EQ(first.options.size(), 4);
    EXPECT_EQ(first.options[1], QStringLiteral("二叉树"));
    EXPECT_EQ(first.answer, QStringLiteral("B"));
    EXPECT_EQ(first.explanation, QStringLiteral("二叉树是非线性结构。"));
    EXPECT_EQ(first.categoryPath, (QStringList{QStringLiteral("第一章"), QStringLiteral("1.1")}));
    EXPECT_EQ(first.at.row, 2);
    const ParsedQuestion& second = file.questions[1];
    EXPECT_EQ(second.text, QStringLiteral("栈的特点是\n（　）。"));
    EXPECT_EQ(second.options.size(), 2);
    EXPECT_EQ(second.type, QStringLiteral("单选题"));
    EXPECT_FALSE(second.typeStated);
    EXPECT_EQ(second.categoryPath, (QStringList{QStringLiteral("第一章"), QStringLiteral("1.2")}));
    const ParsedQuestion& third = file.questions[2];
    EXPECT_EQ(third.text, QStringLiteral("引号\"里\"的文字"));
    EXPECT_EQ(third.type, QStringLiteral("判断题"));
    EXPECT_EQ(third.answer, QStringLiteral("A"));
    EXPECT_EQ(third.at.row, 5) << "the record after a cell of two lines starts on line 5";
    EXPECT_TRUE(file.problems.empty()) << file.problems[0].Text().toStdString();
}

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding) {
    // WriteBom puts a byte-order mark in front, which the reader must recognise and leave out of
    // the first header cell.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

TEST(CsvReaderTest, EveryEncodingGivesTheSameQuestions) {
    // GB18030 is a superset of GBK and is encoded here without a byte-order mark, so the reader
    // has to tell the encoding from the bytes alone.
    QStringEncoder gbk("GB18030");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", csvText.toUtf8()},
        {"UTF-8 with BOM", encoded(csvText, QStringConverter::Utf8)},
        {"UTF-16LE with BOM", encoded(csvText, QStringConverter::Utf16LE)},
        {"UTF-16BE with BOM", encoded(csvText, QStringConverter::Utf16BE)},
        {"GBK", gbk.encode(csvText)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectTheThreeQuestions(readBytes(QStringLiteral("题库.csv"), c.bytes));
    }
}

TEST(CsvReaderTest, SeparatorsFoundOrNamed) {
    QString semicolons = csvText;
    semicolons.replace(QLatin1Char(','), QLatin1Char(';'));
    QString tabs = csvText;
    tabs.replace(QLatin1Char(','), QLatin1Char('\t'));
    // The separator is found from the header alike for semicolons in a .csv file and tabs in a
    // .tsv file.
    expectTheThreeQuestions(readBytes(QStringLiteral("a.csv"), semicolons.toUtf8()));
    expectTheThreeQuestions(readBytes(QStringLiteral("a.tsv"), tabs.toUtf8()));
    // A named separator wins over the one the header uses most.
    QString piped = csvText;
    piped.replace(QLatin1Char(','), QLatin1Char('|'));
    const QString named = QStringLiteral("#separator:pipe\n#html:false\n") + piped;
    const ParsedFile file = readBytes(QStringLiteral("a.csv"), named.toUtf8());
    ASSERT_EQ(file.questions.size(), 3u);
    EXPECT_EQ(file.questions[0].at.row, 4) << "rows are the file's lines, header lines counted";
    EXPECT_EQ(file.questions[2].type, QStringLiteral("判断题"));
}

// Without a directive, a cell with a tag is kept as markup and only its stray "<" is escaped.
// "#html:true" keeps the text as written, and "#html:false" escapes everything. Only the presence
// of "<sup>" is compared, not the whole expected text.
TEST(CsvReaderTest, MarkupIsKeptOrEscapedAsTheFileSays) {
    const QString rows = QStringLiteral("题干,答案\n求 a<b 与 x<sup>2</sup>,对\n");
    const struct {
        const char* header;
        const char* text;
    } cases[] = {
        {"", "求 a&lt;b 与 x<sup>2</sup>"}, // a tag is found: the cell is markup
        {"#html:true\n", "求 a<b 与 x<sup>2</sup>"},
        {"#html:false\n", "求 a&lt;b 与 x&lt;sup&gt;2&lt;/sup&gt;"},
    };
    for (const auto& c : cases) {
        const ParsedFile file =
            readBytes(QStringLiteral("a.csv"), (QString::fromUtf8(c.header) + rows).toUtf8());
        ASSERT_EQ(file.questions.size(), 1u) << c.header;
        EXPECT_EQ(file.questions[0].text.contains(QStringLiteral("<sup>")),
                  QString::fromUtf8(c.text).contains(QStringLiteral("<sup>")))
            << c.header;
    }
    // Here "<int>" is not taken as a tag, so nothing in the cell counts as markup and every angle
    // bracket is escaped.
    const ParsedFile plain = readBytes(
        QStringLiteral("a.csv"), QStringLiteral("题干,答案\nvector<int> 与 a<b,对\n").toUtf8());
    EXPECT_EQ(plain.questions[0].text, QStringLiteral("vector&lt;int&gt; 与 a&lt;b"));
}

TEST(CsvReaderTest, ProblemsNameTheirRows) {
    const QString text = QStringLiteral("题干,A,B,C,D,答案\n"
                                        "一,1,2,3,4,A\n"
                                        "二,1,2,3,4,E\n"
                                        "三,1,2,3,4,\n"
                                        ",1,2,3,4,A\n");
    const ParsedFile file = readBytes(QStringLiteral("a.csv"), text.toUtf8());
    ASSERT_EQ(file.questions.size(), 4u);
    EXPECT_EQ(file.SoundCount(), 1);
    QStringList problems;
    for (const ImportProblem& p : file.problems)
        problems << p.Text();
    EXPECT_EQ(problems, (QStringList{QStringLiteral("第 3 行：答案“E”不在选项 A–D 中"),
                                     QStringLiteral("第 4 行：没有找到答案"),
                                     QStringLiteral("第 5 行：题干为空")}));
}

TEST(CsvReaderTest, UnknownHeadersAreOfferedAndCanBeAssigned) {
    // None of the three headers is recognised, so no question is read and all three are offered
    // with 1-based columns, which makes Right column 2. Naming the first two leaves 难度 offered,
    // and with no options and a short answer the question becomes 填空题.
    const QString text = QStringLiteral("Question,Right,难度\n1+1=?,2,易\n");
    const ParsedFile unknown = readBytes(QStringLiteral("a.csv"), text.toUtf8());
    EXPECT_TRUE(unknown.questions.empty());
    ASSERT_EQ(unknown.unknownColumns.size(), 3u);
    EXPECT_EQ(unknown.unknownColumns[1].header, QStringLiteral("Right"));
    EXPECT_EQ(unknown.unknownColumns[1].column, 2);
    const ColumnChoices choices = {{QStringLiteral("Question"), {ColumnField::Stem, 0}},
                                   {QStringLiteral("Right"), {ColumnField::Key, 0}}};
    const ParsedFile assigned = ReadQuestionBytes(QStringLiteral("a.csv"), text.toUtf8(), choices);
    ASSERT_EQ(assigned.questions.size(), 1u);
    EXPECT_EQ(assigned.questions[0].type, QStringLiteral("填空题"));
    EXPECT_EQ(assigned.questions[0].answer, QStringLiteral("2"));
    ASSERT_EQ(assigned.unknownColumns.size(), 1u);
}

// Cells as Excel writes them (shared strings with rich runs and phonetic
// runs), as WPS writes them (a wrong <dimension>, inline strings, the x:
// prefix), numbers, booleans and cells without a reference.
TEST(XlsxReaderTest, CellsInTheFormsProgramsWrite) {
    // Shared strings 0 to 3 are the headers 题干, 答案, 分值 and 题型. String 4 is two rich runs joined as
    // "加粗的 题目", with the phonetic run's text left out.
    const QByteArray shared =
        "<?xml version=\"1.0\"?><sst "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>题干</t></si><si><t>答案</t></si><si><t>分值</t></si><si><t>题型</t></si>"
        "<si><r><rPr><b/></rPr><t>加粗的</t></r><r><t xml:space=\"preserve\"> 题目</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>ジャマ</t></rPh></si></sst>";
    // The dimension claims A1:A1, yet all four columns are read, so it is not used to bound the
    // sheet. Row 3 is absent. Row 4's cells have no reference and are placed in order, and its
    // false boolean becomes answer B of a 判断题. Row 5 has no r attribute and takes its number from
    // its cells. The formula cell gives its cached value, and 0.29999999999999999 reads as 0.3.
    const QByteArray sheet =
        "<?xml version=\"1.0\"?><x:worksheet "
        "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<x:dimension ref=\"A1:A1\"/><x:sheetData>"
        "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>1</x:v>"
        "</x:c><x:c r=\"C1\" t=\"s\"><x:v>2</x:v></x:c><x:c r=\"D1\" "
        "t=\"s\"><x:v>3</x:v></x:c></x:row>"
        "<x:row r=\"2\"><x:c r=\"A2\" t=\"s\"><x:v>4</x:v></x:c><x:c r=\"B2\"><x:v>3.5</x:v></x:c>"
        "<x:c r=\"C2\"><x:v>2</x:v></x:c></x:row>"
        "<x:row r=\"4\"><x:c t=\"inlineStr\"><x:is><x:t>内联的题目</x:t></x:is></x:c>"
        "<x:c t=\"b\"><x:v>0</x:v></x:c></x:row>"
        "<x:row><x:c r=\"A5\" t=\"str\"><x:f>A4</x:f><x:v>公式的题目</x:v></x:c>"
        "<x:c r=\"B5\"><x:v>0.29999999999999999</x:v></x:c><x:c r=\"D5\" t=\"inlineStr\">"
        "<x:is><x:t>填空</x:t></x:is></x:c></x:row>"
        "</x:sheetData></x:worksheet>";
    const ParsedFile file = readBytes(QStringLiteral("题库.xlsx"), WorkbookOf(sheet, shared));
    ASSERT_EQ(file.questions.size(), 3u);
    // In row 2, the number 3.5 under 答案 becomes the answer text and the 2 under 分值 becomes the
    // points.
    EXPECT_EQ(file.questions[0].text, QStringLiteral("加粗的 题目"));
    EXPECT_EQ(file.questions[0].answer, QStringLiteral("3.5"));
    EXPECT_EQ(file.questions[0].points, 2.0);
    // Sheet1 is the sheet name the test expects for a workbook built by WorkbookOf.
    EXPECT_EQ(file.questions[0].at.sheet, QStringLiteral("Sheet1"));
    EXPECT_EQ(file.questions[1].text, QStringLiteral("内联的题目"));
    EXPECT_EQ(file.questions[1].type, QStringLiteral("判断题"));
    EXPECT_EQ(file.questions[1].answer, QStringLiteral("B"));
    EXPECT_EQ(file.questions[1].at.row, 4);
    EXPECT_EQ(file.questions[2].text, QStringLiteral("公式的题目"));
    EXPECT_EQ(file.questions[2].answer, QStringLiteral("0.3"));
    EXPECT_EQ(file.questions[2].type, QStringLiteral("填空题"));
    EXPECT_EQ(file.questions[2].at.row, 5);
}

TEST(XlsxReaderTest, AProblemNamesSheetRowAndColumn) {
    const QByteArray sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c t=\"inlineStr\"><is><t>题干</t></is></c><c t=\"inlineStr\"><is><t>答案"
        "</t></is></c><c t=\"inlineStr\"><is><t>分值</t></is></c></row>"
        "<row r=\"7\"><c t=\"inlineStr\"><is><t>问</t></is></c><c t=\"inlineStr\"><is><t>答</t>"
        "</is></c><c t=\"inlineStr\"><is><t>很多</t></is></c></row></sheetData></worksheet>";
    // Row 7 keeps its number from the sheet. The bad points value in column C gives a problem that
    // does not refuse, so the question still counts as sound.
    const ParsedFile file = readBytes(QStringLiteral("a.xlsx"), WorkbookOf(sheet));
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].Text(),
              QStringLiteral("工作表“Sheet1”第 7 行 C 列：分值“很多”不是正数，按题型的分数计"));
    EXPECT_FALSE(file.problems[0].refuses);
    EXPECT_EQ(file.SoundCount(), 1);
}

// Puts eight fixed bytes before the body. The cases below expect the message to depend on the name
// in the body, not on the file's extension.
QByteArray ole(const QByteArray& body) {
    return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + body;
}

// Writes each character followed by a zero byte, which is UTF-16LE only for ASCII input.
QByteArray utf16(const char* text) {
    QByteArray out;
    for (const char* c = text; *c; ++c)
        out.append(*c).append('\0');
    return out;
}

// Every file the readers cannot take gives its message and no question.
TEST(BadQuestionFileTest, EachKindHasItsMessage) {
    const QByteArray workbook = WorkbookOf("<worksheet><sheetData/></worksheet>");
    // The document has two hundred unclosed <row> elements. The expected message is about depth,
    // not incomplete XML, so the depth check must fire before the end of the document.
    QByteArray deep = "<worksheet><sheetData>";
    for (int i = 0; i < 200; ++i)
        deep += "<row>";
    QList<ZipPart> manyParts;
    // 10001 empty parts are expected to exceed the number of entries the reader accepts.
    for (int i = 0; i < 10001; ++i)
        manyParts.append({QStringLiteral("p%1").arg(i), QByteArray()});
    // The cases cover empty input, old binary and encrypted files, and content that does not match
    // its extension. They also cover damaged, overcrowded, too deep and malformed archives,
    // workbooks without a sheet or a question, undecodable text and an unsupported extension. Each
    // message is matched as a fragment.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"空.xlsx", QByteArray(), "是空的"},
        {"空.csv", "  \r\n", "是空的"},
        {"旧.xls", ole("Workbook"), "请在 Excel 或 WPS 中另存为 .xlsx 后再导入"},
        {"旧.xlsx", ole("Workbook"), "请在 Excel 或 WPS 中另存为 .xlsx 后再导入"},
        {"旧.doc", ole("WordDocument"), "请在 Word 或 WPS 中另存为 .docx 后再导入"},
        {"密.xlsx", ole(utf16("EncryptionInfo")), "文件已加密"},
        {"文本.xlsx", "题干,答案\n一,对\n", "不是Excel 工作簿"},
        {"截断.xlsx", workbook.left(workbook.size() / 2), "损坏"},
        {"截断尾.xlsx", workbook.left(workbook.size() - 10), "损坏"},
        {"多.xlsx", ZipOf(manyParts), "压缩包中的文件过多"},
        {"深.xlsx", WorkbookOf(deep), "嵌套过深"},
        {"坏.xlsx", WorkbookOf("<worksheet><sheetData><row></sheetData>"), "不是完整的 XML"},
        {"无表.xlsx", ZipOf({{QStringLiteral("xl/workbook.xml.bak"), "x"}}), "没有工作表"},
        {"空表.xlsx", workbook, "没有找到试题"},
        {"压缩.csv", workbook, "不是CSV 文本"},
        {"乱码.csv", QByteArray("\x81\x20\xff\xfe\x80 abc", 9), "无法识别文件的文字编码"},
        {"二进制.csv", QByteArray("ab\0cd", 5), "无法识别文件的文字编码"},
        {"无题干.csv", QStringLiteral("题型,答案\n单选题,A\n").toUtf8(), "没有“题干”列"},
        {"只有表头.csv", QStringLiteral("题干,答案\n").toUtf8(), "没有找到试题"},
        {"题.pdf", "%PDF-1.4", "不能导入“.pdf”文件"},
    };
    // A read that returns counts as a failure. An ImportError must contain its case's fragment,
    // and any other exception escapes and fails the test.
    for (const auto& c : cases) {
        try {
            const ParsedFile file = readBytes(QString::fromUtf8(c.name), c.bytes);
            ADD_FAILURE() << c.name << " was read: " << file.questions.size() << " questions";
        } catch (const ImportError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
                << c.name << ": " << error.Message().toStdString();
        }
    }
}

// A zip bomb: one entry that expands past the bound of a single part.
TEST(BadQuestionFileTest, AnEntryExpandingPastItsBoundIsRefused) {
    // 300 << 20 is 300 MiB of the character '0', which compresses to under 2 MiB (2 << 20). The
    // refusal must therefore come from the expanded size, not from the size of the file.
    const QByteArray zeros(300 << 20, '0');
    const QByteArray bomb = WorkbookOf(zeros);
    EXPECT_LT(bomb.size(), 2 << 20);
    try {
        readBytes(QStringLiteral("炸弹.xlsx"), bomb);
        ADD_FAILURE() << "the bomb was read";
    } catch (const ImportError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("解压后过大")))
            << error.Message().toStdString();
    }
}

} // namespace
