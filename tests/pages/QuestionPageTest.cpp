// The question page: the file written for a paper, its answer key and the state it sets.

#include "QuestionPage.h"
#include "BankFixture.h"
#include "DataError.h"
#include "Global.h"
#include "PageError.h"
#include "PaperList.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The lines of a page before its body: the head, the script and the caption cell.
constexpr int HeadLines = 77;

// The bank's questions go into chapter 11 of the small bank's catalogue.
QMap<QString, QString> bankWith(const QString& questions) {
    // Overwriting only this one entry keeps every other file of the small bank, so each test
    // changes nothing but the questions. The two header lines come before the questions so that
    // every question follows them.
    QMap<QString, QString> files = SmallBankFiles();
    files[QStringLiteral("题库/10-科目一.txt")] =
        QStringLiteral("@类别 11 10 1 第1章 基础\n@所属 11\n") + questions;
    return files;
}

// Builds one question in the bank's text format: the @题 line with the type, the text, one option
// line per option, then @答案 and @解释. For example, choice("多选题", "二") gives options A 选项1 and B 选项2
// with the key AB.
QString choice(const QString& type, const QString& text, int options = 2) {
    QString q = QStringLiteral("@题 %1\n%2\n").arg(type, text);
    for (int i = 0; i < options; ++i)
        q += QStringLiteral("@%1 选项%2\n").arg(QChar(u'A' + i)).arg(i + 1);
    // Only 多选题 gets the two-letter key. Every other type, 综合题 included, gets A.
    const QString key =
        type == QStringLiteral("多选题") ? QStringLiteral("AB") : QStringLiteral("A");
    return q + QStringLiteral("@答案 %1\n@解释 解释。\n").arg(key);
}

// The questions go between @组 and @组完 with nothing after them, so they must end in a line break,
// as every string choice returns does.
QString group(const QString& text, const QString& questions) {
    return QStringLiteral("@组\n%1\n%2@组完\n").arg(text, questions);
}

// Each test loads its own bank through useBank. It then builds a page and reads the file back
// through pageLines, body and outline, and the answer key through CurrentPaper.
class QuestionPageTest : public BankTest {
protected:
    // UIFontColor is fixed here so that the beforeColor line of every page head holds #000000,
    // unless a test sets another colour before it builds.
    void useBank(const QString& questions) {
        BankTest::useBank(bankWith(questions));
        UIFontColor = QStringLiteral("#000000");
    }

    // The int is cast to TPageMode, and the tests use 0 to 5 and 7. The numbers are 小题号 in the
    // order passed, and some modes keep that order.
    static void build(int mode, const std::vector<int>& numbers,
                      const QString& title = QStringLiteral("标题")) {
        BuildQuestionPage(PaperRequest(TPageMode(mode), title, numbers));
    }

    // Every build writes the same file in the css folder, beside Main.css, so each build replaces
    // the page of the one before.
    QString pagePath() const { return folder->File(QStringLiteral("css/Question.html")); }
    // Raw bytes, so whole files can be compared across builds and the encoding can be checked byte
    // by byte.
    QByteArray pageBytes() const { return ReadAll(pagePath()); }

    // The lines of the page, each of which ended in CR LF.
    QStringList pageLines() const { return GbkLines(pageBytes()); }

    // The page after its 67 head lines.
    QStringList body() const { return pageLines().mid(HeadLines); }

    // The page in short: "说明:⟨note⟩" for a type note, the group heads as they are,
    // "⟨小题号⟩@⟨position⟩" for a question.
    QStringList outline() const {
        // Group 1 takes the 小题号, and \1 requires the span id to repeat it, as in T5_5. Group 2
        // takes the position number before the dot. The line " <tr><td class="TestMainTitle"><span
        // id="T5_5" class="TestContent">4. …" becomes "5@4". The leading space is part of the
        // match.
        static const QRegularExpression title(
            QStringLiteral(R"(^ <tr><td class="TestMainTitle"><span id="T(\d+)_\1" )"
                           R"(class="TestContent">(\d+)\. )"));
        // The page is read once and walked by index, because a note's text is taken from the line
        // after its cell.
        const QStringList lines = body();
        QStringList items;
        // A TestStyleExplain cell is always followed by its note text on the next line, as
        // typeNote lays them out.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = title.match(lines[i]);
            if (m.hasMatch())
                items << m.captured(1) + QLatin1Char('@') + m.captured(2);
            else if (lines[i] == QStringLiteral("<tr><td class=\"TestStyleExplain\">"))
                items << QStringLiteral("说明:") + lines[i + 1];
            else if (lines[i].startsWith(QStringLiteral("（")))
                items << lines[i];
        }
        // The order of the items is the order of the page, so comparing lists checks order as well
        // as content.
        return items;
    }

    // The 小题号 of each answer-key entry, in key order. In mode 1 this is page order for choice
    // questions, and the mock exam test shows it can differ from the numbers passed.
    QList<int> keyNumbers() const {
        QList<int> numbers;
        for (const auto& entry : CurrentPaper().ShiTiList)
            numbers << entry->XiaoTiHao;
        return numbers;
    }
};

// The opening tag shared by type notes, group heads, the caption and question blocks. Question
// blocks write it after a single space.
const QString Table = QStringLiteral(
    "<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"3\">");
// Opens a content cell. It is used for each option row, each answer field and each group head.
const QString Cell = QStringLiteral("<tr><td class=\"TestContent\">");

// Five lines: a zoom div that stays open until the next section, the table, the explain cell, the
// note text and the table's close. outline reads the fourth line as the note.
QStringList typeNote(const QString& text) {
    return {QStringLiteral("<div class=\"MiddleFont\" id=\"zoom\">"), Table,
            QStringLiteral("<tr><td class=\"TestStyleExplain\">"), text,
            QStringLiteral("</td></tr></table>")};
}

// A type note after the first: the section before it is closed first.
QStringList nextTypeNote(const QString& text) {
    // Every note after the first is preceded by a line that closes the zoom div of the section
    // before.
    return QStringList{QStringLiteral("</div>")} + typeNote(text);
}

// Lines 4 to 11 of a question block; the build puts the explanation on a line of its own.
QStringList toolBarAndAnswer(int x, int n, const QString& type, const QString& answer,
                             const QString& explanation) {
    // x is the 小题号 and n the position number. For x = 3 and n = 2 this gives ShowButton2, the link
    // id 1, scbt('3'), Answer2 and the hidden input 3_3. showAnswer's substr(10) removes the ten
    // letters of "ShowButton" and keeps 2, which finds Answer2. The trailing spaces on some lines
    // are part of the page and must match.
    return {
        QStringLiteral("</table>"),
        QStringLiteral("<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" "
                       "cellspacing=\"3\" id=\"ToolBar1\" class=\"TestToolBar\">"),
        QStringLiteral("<tr><td><span id=\"ShowButton%1\" onclick=\"showAnswer()\" "
                       "class=\"ShowAnswer\">显示答案</span>&nbsp;<a href=\"#\" id=\"%2\" "
                       "mode=\"sc\" onclick=\"scbt('%3'); return false;\">")
            .arg(n)
            .arg(n - 1)
            .arg(x),
        QStringLiteral("<span class=\"ShowAnswer\">收藏本题</span></a>&nbsp;</td></tr></table> "),
        QStringLiteral("<span id=\"Answer%1\" style=\"display: none\"> ").arg(n),
        QStringLiteral("<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" "
                       "cellspacing=\"3\" class=\"AnswerTable\"> "),
        QStringLiteral("<tr><td>参考答案：%1<br />解析：%2</td></tr></table>")
            .arg(answer, explanation),
        QStringLiteral("<input id=\"%1_%1\" type=\"hidden\" name=\"da\" lx=\"%2\" value=\"%3\" "
                       "/></span><hr size='1px' width='100%' />")
            .arg(QString::number(x), type, answer)};
}

} // namespace

// Question 1 stays off the paper, so that every 小题号 differs from its position number.
TEST_F(QuestionPageTest, WritesEachKindOfQuestionLineForLine) {
    // The five questions take 小题号 1 to 5 in file order. Option B holds markup and the 主观题 answer
    // holds references. Both appear in the page exactly as written here.
    useBank(
        choice(QStringLiteral("单选题"), QStringLiteral("不在试卷上")) +
        QStringLiteral("@题 填空题\n2*3=____。\n@答案 6\n@解释 乘法。\n") +
        QStringLiteral(
            "@题 单选题\n1+1 等于（　）。\n@A 1\n@B <b>2</b>\n@答案 B\n@解释 一加一得二。\n") +
        QStringLiteral("@题 多选题\n偶数是（　）。\n@A 2\n@B 3\n@C 4\n@答案 AC\n@解释 2 和 4。\n") +
        QStringLiteral("@题 主观题\n写出输出语句。\n@答案 cout &lt;&lt; x;\n@解释 见教材。\n"));
    // Mode 1 writes the rows by number, so the page order is 2, 3, 4, 5 and each block has the
    // position number one below its 小题号.
    build(1, {5, 3, 2, 4});

    // body() begins with the caption text and the line that closes the caption table, the last two
    // lines the head test compares.
    QStringList expected = {QStringLiteral("标题"), QStringLiteral("</td></tr></table>")};
    // The first note has no closing line before it, because no section is open yet. The fill-in
    // field is named after the 小题号, with id 2/0 and name 2_2.
    expected << typeNote(QStringLiteral("填空题填写空白。")) << QLatin1Char(' ') + Table
             << QStringLiteral(" <tr><td class=\"TestMainTitle\"><span id=\"T2_2\" "
                               "class=\"TestContent\">1. 2*3=____。</span></td></tr>")
             << Cell
             << QStringLiteral("<FORM><INPUT TYPE=\"TEXT\" VALUE=\"\" id=\"2/0\" name=\"2_2\" "
                               "/></FORM> <br /></td></tr>")
             << toolBarAndAnswer(2, 1, QStringLiteral("填空题"), QStringLiteral("6"),
                                 QStringLiteral("乘法。"));
    // Each radio's id is the 小题号, a slash and the option index, and its value is the letter. The
    // label is the letter, a full-width dot and the option text, with the markup kept.
    expected << nextTypeNote(QStringLiteral("单选题只有一个正确选项。")) << QLatin1Char(' ') + Table
             << QStringLiteral(" <tr><td class=\"TestMainTitle\"><span id=\"T3_3\" "
                               "class=\"TestContent\">2. 1+1 等于（　）。</span></td></tr>")
             << Cell
             << QStringLiteral("<input type=\"Radio\" id=\"3/0\" name=\"3_3\" value=\"A\" />   "
                               "<label for=\"3/0\">A．1</label><br /></td></tr>")
             << Cell
             << QStringLiteral("<input type=\"Radio\" id=\"3/1\" name=\"3_3\" value=\"B\" />   "
                               "<label for=\"3/1\">B．<b>2</b></label><br /></td></tr>")
             << toolBarAndAnswer(3, 2, QStringLiteral("单选题"), QStringLiteral("B"),
                                 QStringLiteral("一加一得二。"));
    // 多选题 writes CheckBox inputs in place of Radio, and is otherwise laid out like 单选题.
    expected << nextTypeNote(QStringLiteral("多选题有多个正确选项。")) << QLatin1Char(' ') + Table
             << QStringLiteral(" <tr><td class=\"TestMainTitle\"><span id=\"T4_4\" "
                               "class=\"TestContent\">3. 偶数是（　）。</span></td></tr>");
    // The options are 2, 3 and 4, so j = 0 gives id 4/0 and "A．2", and j = 2 gives id 4/2 and
    // "C．4".
    for (int j = 0; j < 3; ++j)
        expected << Cell
                 << QStringLiteral("<input type=\"CheckBox\" id=\"4/%1\" name=\"4_4\" value=\"%2\" "
                                   "/>   <label for=\"4/%1\">%2．%3</label><br /></td></tr>")
                        .arg(j)
                        .arg(QChar(u'A' + j))
                        .arg(j + 2);
    // The hidden input carries the key AC unchanged. It is the value the page's inputs are checked
    // against.
    expected << toolBarAndAnswer(4, 3, QStringLiteral("多选题"), QStringLiteral("AC"),
                                 QStringLiteral("2 和 4。"));
    // The id of a text area counts the options of the last choice question written.
    expected << nextTypeNote(QStringLiteral("主观题写出解答。")) << QLatin1Char(' ') + Table
             << QStringLiteral(" <tr><td class=\"TestMainTitle\"><span id=\"T5_5\" "
                               "class=\"TestContent\">4. 写出输出语句。</span></td></tr>")
             << Cell
             << QStringLiteral("<FORM><textarea rows=\"5\" COLS=\"100\" id=\"5/3\" name=\"5_5\" "
                               "/></textarea></FORM> </td></tr>")
             << toolBarAndAnswer(5, 4, QStringLiteral("主观题"), QStringLiteral("cout &lt;&lt; x;"),
                                 QStringLiteral("见教材。"));
    // The self-score of a subjective question sits in its hidden answer.
    expected.insert(
        expected.size() - 1,
        QStringLiteral("<div class=\"SelfScore\">自评：<input type=\"radio\" "
                       "id=\"S5/1\" name=\"S5\" value=\"1\" /><label "
                       "for=\"S5/1\">对</label>&nbsp;<input type=\"radio\" id=\"S5/0\" "
                       "name=\"S5\" value=\"0\" /><label for=\"S5/0\">错</label></div>"));
    // When the self-score div above was inserted, the last line was the hidden input, so size() -
    // 1 put the div inside the answer span, before that input. The line added here closes the last
    // section's div and the outer div.
    expected << QStringLiteral("</div> </div></body></html>");
    // The whole body is compared line by line, so any change in spacing or order fails the test.
    EXPECT_EQ(body(), expected);

    // Only the choice questions are in the key, in page order.
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 2u);
    // NumOfSel is the option count. 填空题 and 主观题 get no key entry, so the key has only the two
    // choice questions, in page order.
    const struct {
        int number, options;
        QString type, answer;
    } keys[] = {{3, 2, QStringLiteral("单选题"), QStringLiteral("B")},
                {4, 3, QStringLiteral("多选题"), QStringLiteral("AC")}};
    // Each entry starts with IsRight false. Nothing is marked until answers are checked.
    for (size_t i = 0; i < CurrentPaper().ShiTiList.size(); ++i) {
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->XiaoTiHao, keys[i].number);
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->NumOfSel, keys[i].options);
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->TiMuType, keys[i].type);
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->Answer, keys[i].answer);
        EXPECT_FALSE(CurrentPaper().ShiTiList[i]->IsRight);
    }
    // A build that writes questions sets PaperShown. The failing-build tests reset it and check
    // that it stays false.
    EXPECT_TRUE(CurrentPaper().PaperShown);
}

// Covers the fixed head and caption, built twice with different colours.
TEST_F(QuestionPageTest, HeadHoldsTheScriptTitleAndTextColour) {
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("题目")));
    // A hex value and a colour name are both written verbatim into the beforeColor line, which
    // answerAgain uses to restore the colour of the title spans.
    for (const QString& colour : {QStringLiteral("#1A1A1A"), QStringLiteral("red")}) {
        UIFontColor = colour;
        // The title's markup goes into both <title> and the caption cell unescaped.
        build(1, {1}, QStringLiteral("第1章 <i>基础</i>"));
        // The head, script and body opening up to the caption text and its closing line.
        const QStringList expected = {
            QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
            QStringLiteral("<head>"),
            QStringLiteral(
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"),
            QStringLiteral("<META http-equiv=\"MSThemeCompatible\" content=\"yes\" >"),
            QStringLiteral("<title>第1章 <i>基础</i></title>"),
            QStringLiteral("<link href=\"Main.css\" rel=\"stylesheet\" type=\"text/css\" />"),
            QStringLiteral("<script language=\"JavaScript\">"),
            QStringLiteral("function showAnswer(){"),
            QStringLiteral("  var s=event.srcElement.id.substr(10);"),
            QStringLiteral("  if (event.srcElement.innerText=='显示答案')"),
            QStringLiteral("  {"),
            QStringLiteral("    document.getElementById('Answer'+s).style.display='';"),
            QStringLiteral("    event.srcElement.innerText='隐藏答案';"),
            QStringLiteral("  }"),
            QStringLiteral("  else"),
            QStringLiteral("  {"),
            QStringLiteral("    document.getElementById('Answer'+s).style.display='none';"),
            QStringLiteral("    event.srcElement.innerText='显示答案';"),
            QStringLiteral("  }}"),
            QStringLiteral("var ii=3;"),
            QStringLiteral("var szs = new Array( "
                           "'xx-small','x-small','small','medium','large','x-large','xx-large');"),
            QStringLiteral("var fontSheet=null;"),
            QStringLiteral("function changeFont(mode){"),
            QStringLiteral("  if (mode==0)"),
            QStringLiteral("  {"),
            QStringLiteral("    if (ii==0) return;ii-=1;"),
            QStringLiteral("  }"),
            QStringLiteral("  else"),
            QStringLiteral("  {"),
            QStringLiteral("    if (ii==6) return;ii+=1;"),
            QStringLiteral("  }"),
            QStringLiteral("  if (!fontSheet)"),
            QStringLiteral("  {"),
            QStringLiteral("    fontSheet=new CSSStyleSheet();"),
            QStringLiteral("    document.adoptedStyleSheets=document.adoptedStyleSheets.concat("
                           "[fontSheet]);"),
            QStringLiteral("  }"),
            QStringLiteral("  fontSheet.replaceSync('html, html * { font-size: '+szs[ii]+' "
                           "!important; }');"),
            QStringLiteral("  document.documentElement.style.fontSize=szs[ii];"),
            QStringLiteral("  document.body.style.fontSize=szs[ii];}"),
            QStringLiteral("function scbt(id){"),
            QStringLiteral("  var link=window.event&&window.event.currentTarget;"),
            QStringLiteral("  if (external.DoSeaarchData(id)=='ok'&&link&&link.firstElementChild)"),
            QStringLiteral("    link.firstElementChild.textContent='已收藏';}"),
            QStringLiteral("function showAllAnswer(mode){"),
            QStringLiteral("  var a=document.querySelectorAll('span');"),
            QStringLiteral("  var from=mode?'显示答案':'隐藏答案',to=mode?'隐藏答案':'显示答案';"),
            QStringLiteral("  for(var i=0;i<a.length;i++)"),
            QStringLiteral("  {"),
            QStringLiteral("    if (a[i].id.indexOf('ShowButton')<0||a[i].textContent!=from)"
                           "continue;"),
            QStringLiteral("    var s=document.getElementById('Answer'+a[i].id.substr(10));"),
            QStringLiteral("    if (!s)continue;"),
            QStringLiteral("    s.style.display=mode?'':'none';"),
            QStringLiteral("    a[i].textContent=to;"),
            QStringLiteral("  }"),
            QStringLiteral("}"),
            QStringLiteral("var beforeColor=\"") + colour + QStringLiteral("\";"),
            QStringLiteral("function answerAgain(){"),
            QStringLiteral("  showAllAnswer(false);"),
            QStringLiteral("  var a=document.getElementsByTagName('input');"),
            QStringLiteral("  for(var i=0;i<a.length;i++)"),
            QStringLiteral("  {"),
            QStringLiteral("    if (a[i].type=='radio')a[i].checked=false;"),
            QStringLiteral("    if (a[i].type=='checkbox')a[i].checked=false;"),
            QStringLiteral("    if (a[i].type=='text')a[i].value='';"),
            QStringLiteral("  }"),
            QStringLiteral("  a=document.getElementsByTagName('textarea');"),
            QStringLiteral("  for(var i=0;i<a.length;i++)a[i].value='';"),
            QStringLiteral("  a=document.getElementsByTagName('span');"),
            QStringLiteral("  for(var i=0;i<a.length;i++)"),
            QStringLiteral("  {"),
            QStringLiteral("    if (a[i].id.indexOf('T')==0)a[i].style.color=beforeColor;}}"),
            QStringLiteral("</script>"),
            QStringLiteral("</head>"),
            QStringLiteral("<body oncontextmenu=\"self.event.returnValue=false\" "
                           "onselectstart=\"return false\" class=\"TestBody\">"),
            QStringLiteral("<div>"),
            Table,
            QStringLiteral("<tr><td width=\"77%\" align=\"center\" class=\"TestCaption\">"),
            QStringLiteral("第1章 <i>基础</i>"),
            QStringLiteral("</td></tr></table>")};
        // HeadLines + 2 takes in the caption text and its closing line, the two lines body()
        // starts with.
        EXPECT_EQ(pageLines().mid(0, HeadLines + 2), expected) << colour.toStdString();
    }
    // DocumentStartLines built for another title ends with that title's <title> line.
    EXPECT_EQ(DocumentStartLines(QStringLiteral("界面设置")).last(),
              QStringLiteral("<title>界面设置</title>"));
}

// A note is written at each change of type that 类型说明 explains.
TEST_F(QuestionPageTest, TypeNoteAtEachChangeOfType) {
    // The type sequence 单, 多, 单, 单, 综合 tests a return to an earlier type, a repeat of the same
    // type and a type with no note.
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")) +
            choice(QStringLiteral("多选题"), QStringLiteral("二")) +
            choice(QStringLiteral("单选题"), QStringLiteral("三")) +
            choice(QStringLiteral("单选题"), QStringLiteral("四")) +
            choice(QStringLiteral("综合题"), QStringLiteral("五")));
    // With its row removed, 综合题 has no note, so question 5 follows question 4 with no note between
    // them.
    sql(QStringLiteral("DELETE FROM 类型说明 WHERE 题目类型='综合题'"));
    // In mode 1 the page order is 1 to 5, the same as the bank's order.
    build(1, {1, 2, 3, 4, 5});
    // 单选题's note is written again at question 3 because the type changed back. Question 4 repeats
    // the type and gets no note.
    EXPECT_EQ(outline(),
              (QStringList{QStringLiteral("说明:单选题只有一个正确选项。"), QStringLiteral("1@1"),
                           QStringLiteral("说明:多选题有多个正确选项。"), QStringLiteral("2@2"),
                           QStringLiteral("说明:单选题只有一个正确选项。"), QStringLiteral("3@3"),
                           QStringLiteral("4@4"), QStringLiteral("5@5")}));
}

// Groups in place: a head where a group starts, none for a question alone; a group
// without its 大题 row gets no head but uses up its numeral.
TEST_F(QuestionPageTest, GroupsInPlaceGetNumberedHeads) {
    // Each group holds these same two 综合题 questions, and each has its own 小题号.
    const QString two = choice(QStringLiteral("综合题"), QStringLiteral("甲")) +
                        choice(QStringLiteral("综合题"), QStringLiteral("乙"));
    // The layout is 材料一 (1, 2), a lone question 3, 材料二 (4, 5), 材料三 (6, 7) and 材料四 (8, 9).
    useBank(group(QStringLiteral("材料一"), two) +
            choice(QStringLiteral("综合题"), QStringLiteral("单独")) +
            group(QStringLiteral("材料二"), two) + group(QStringLiteral("材料三"), two) +
            group(QStringLiteral("材料四"), two));
    // The outline shows this removes the row of 材料三. Questions 6 and 7 follow 材料二's questions with
    // no head, and 材料四 is still headed （四）.
    sql(QStringLiteral("DELETE FROM 大题 WHERE 大题号=6"));
    // Modes 1 and 3 give the same outline and the same key.
    for (const int mode : {1, 3}) {
        build(mode, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        // The lone question 3 gets no head and follows 材料一's questions directly.
        EXPECT_EQ(outline(), (QStringList{QStringLiteral("说明:综合题阅读材料回答问题。"),
                                          QStringLiteral("（一）材料一"), QStringLiteral("1@1"),
                                          QStringLiteral("2@2"), QStringLiteral("3@3"),
                                          QStringLiteral("（二）材料二"), QStringLiteral("4@4"),
                                          QStringLiteral("5@5"), QStringLiteral("6@6"),
                                          QStringLiteral("7@7"), QStringLiteral("（四）材料四"),
                                          QStringLiteral("8@8"), QStringLiteral("9@9")}))
            << "PageMode " << mode;
        // All nine are in the key. The questions inside groups, and those whose group lost its
        // head, have options like any other.
        EXPECT_EQ(keyNumbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    // The head's cell.
    const QStringList lines = body();
    // The head must be at least three lines into the body, so that the three lines before it can
    // be read.
    const qsizetype head = lines.indexOf(QStringLiteral("（一）材料一"));
    ASSERT_GE(head, 3);
    // The head is written in a plain content cell, not an explain cell, so outline never takes it
    // for a note. Like a note, it opens a zoom div.
    EXPECT_EQ(lines.mid(head - 3, 5),
              (QStringList{QStringLiteral("<div class=\"MiddleFont\" id=\"zoom\">"), Table, Cell,
                           QStringLiteral("（一）材料一"), QStringLiteral("</td></tr></table>")}));
}

// The mock exam writes the questions alone first, then each group whole, its
// questions as choice questions, the groups numbered from 一.
TEST_F(QuestionPageTest, MockExamWritesGroupsAtTheEnd) {
    // The layout is question 1 (单选), group 材料 with 2 (three options), 3 and 4 (综合), question 5
    // (单选), and group 填空材料 with 6 and 7 (填空).
    useBank(
        choice(QStringLiteral("单选题"), QStringLiteral("一")) +
        group(QStringLiteral("材料"), choice(QStringLiteral("综合题"), QStringLiteral("甲"), 3) +
                                          choice(QStringLiteral("综合题"), QStringLiteral("乙")) +
                                          choice(QStringLiteral("综合题"), QStringLiteral("丙"))) +
        choice(QStringLiteral("单选题"), QStringLiteral("二")) +
        group(QStringLiteral("填空材料"),
              QStringLiteral("@题 填空题\n空一\n@答案 1\n@解释 无。\n@题 填空题\n空二\n@答案 "
                             "2\n@解释 无。\n")));
    // Here the removed row belongs to 填空材料. In the mock exam its group is still written, headed
    // （一） with no text, where modes 1 and 3 drop the head.
    sql(QStringLiteral("DELETE FROM 大题 WHERE 大题号=6"));
    // The numbers are passed out of order, and the mock exam sorts them itself.
    build(2, {6, 2, 5, 1});
    // 单选题 sorts before 填空题 and 综合题; each group's type note stands where its
    // number was passed over.
    EXPECT_EQ(
        outline(),
        (QStringList{QStringLiteral("说明:单选题只有一个正确选项。"), QStringLiteral("1@1"),
                     QStringLiteral("5@2"), QStringLiteral("说明:填空题填写空白。"),
                     QStringLiteral("说明:综合题阅读材料回答问题。"), QStringLiteral("（一）"),
                     QStringLiteral("6@3"), QStringLiteral("7@4"), QStringLiteral("（二）材料"),
                     QStringLiteral("2@5"), QStringLiteral("3@6"), QStringLiteral("4@7")}));
    // The lone 单选题 questions 1 and 5 come first, then 填空材料's 6 and 7, then 材料's 2 to 4, following
    // the order of the outline.
    EXPECT_EQ(keyNumbers(), (QList<int>{1, 5, 6, 7, 2, 3, 4}));
    // The fill-ins of 填空材料 have no options, so they count 0. Question 2 has 3 and the rest have 2.
    const QList<int> options = {2, 2, 0, 0, 3, 2, 2};
    for (size_t i = 0; i < CurrentPaper().ShiTiList.size(); ++i)
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->NumOfSel, options[qsizetype(i)]) << i;
    // Key entry 2 is question 6. It keeps its own type even though the page writes it as a choice
    // question.
    EXPECT_EQ(CurrentPaper().ShiTiList[2]->TiMuType, QStringLiteral("填空题"));
    // No fill-in field appears anywhere in the file, though two 填空题 questions are on the page.
    EXPECT_FALSE(pageBytes().contains("<FORM>"));
    // The third option of question 2 is written as row index 2 with the letter C.
    EXPECT_TRUE(body().contains(
        QStringLiteral("<input type=\"Radio\" id=\"2/2\" name=\"2_2\" value=\"C\" />   "
                       "<label for=\"2/2\">C．选项3</label><br /></td></tr>")));
}

// 100 groups of two questions each check the Chinese numerals up to the point where they give way
// to digits.
TEST_F(QuestionPageTest, GroupNumeralsRunToNinetyNineThenDecimal) {
    QString questions;
    std::vector<int> numbers;
    // Group g holds 2g - 1 and 2g, so the numbers run from 1 to 200 in group order.
    for (int g = 1; g <= 100; ++g) {
        questions += group(QStringLiteral("组%1").arg(g),
                           choice(QStringLiteral("综合题"), QStringLiteral("甲")) +
                               choice(QStringLiteral("综合题"), QStringLiteral("乙")));
        numbers.push_back(2 * g - 1);
        numbers.push_back(2 * g);
    }
    useBank(questions);
    build(1, numbers);
    QStringList heads;
    for (const QString& item : outline())
        if (item.startsWith(QStringLiteral("（")))
            heads << item;
    // No 大题 row is removed here, so every group gets its head.
    ASSERT_EQ(heads.size(), 100);
    // The cases cover single digits, ten, the teens, tens, the tens with units, and 99. Group 100
    // is written in decimal digits.
    const std::pair<int, QString> numerals[] = {
        {1, QStringLiteral("一")},      {9, QStringLiteral("九")},
        {10, QStringLiteral("十")},     {11, QStringLiteral("十一")},
        {20, QStringLiteral("二十")},   {21, QStringLiteral("二十一")},
        {99, QStringLiteral("九十九")}, {100, QStringLiteral("100")}};
    // Each head is the numeral in full-width parentheses followed by the group's name.
    for (const auto& [g, numeral] : numerals)
        EXPECT_EQ(heads[g - 1], QStringLiteral("（%1）组%2").arg(numeral).arg(g));
}

// Question 2 is dropped from the page and the key, but its position number is still used, so
// question 3 keeps position 3.
TEST_F(QuestionPageTest, QuestionWithoutTypeTakesAPositionNumber) {
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")) +
            choice(QStringLiteral("单选题"), QStringLiteral("二")) +
            choice(QStringLiteral("单选题"), QStringLiteral("三")));
    // This sets an empty type in the database after loading, a state the bank text cannot express.
    sql(QStringLiteral("UPDATE 小题 SET 题目类型='' WHERE 小题号=2"));
    build(1, {1, 2, 3});
    EXPECT_EQ(outline(), (QStringList{QStringLiteral("说明:单选题只有一个正确选项。"),
                                      QStringLiteral("1@1"), QStringLiteral("3@3")}));
    EXPECT_EQ(keyNumbers(), (QList<int>{1, 3}));
}

// Numbers that are not in the database: no caption, no question, an empty key.
TEST_F(QuestionPageTest, NoQuestionFoundWritesAnEmptyPaper) {
    // The first build leaves a full page and a one-entry key behind. The second build must replace
    // both.
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")));
    build(1, {1});
    // Reset so that a PaperShown of true afterwards would have to come from the second build.
    SetPaperShown(false);
    build(1, {998, 999});
    const QStringList lines = pageLines();
    // The page ends right after the caption's opening cell, followed by one closing line. It has
    // no caption text, no notes and no questions.
    ASSERT_EQ(lines.size(), HeadLines + 1);
    EXPECT_EQ(lines[HeadLines - 1],
              QStringLiteral("<tr><td width=\"77%\" align=\"center\" class=\"TestCaption\">"));
    EXPECT_EQ(lines[HeadLines], QStringLiteral("</div> </div></body></html>"));
    // Unlike the empty-list case below, this build clears the previous key.
    EXPECT_TRUE(CurrentPaper().ShiTiList.empty());
    EXPECT_FALSE(CurrentPaper().PaperShown);
}

// The rows come by number (1), by type (2) or in the database's own order; the
// question query stays in ADOQuery1.
TEST_F(QuestionPageTest, EachModeOrdersTheRowsItsWay) {
    useBank(choice(QStringLiteral("多选题"), QStringLiteral("一")) +
            choice(QStringLiteral("单选题"), QStringLiteral("二")) +
            QStringLiteral("@题 主观题\n三\n@答案 无\n@解释 无。\n") +
            QStringLiteral("@题 填空题\n四\n@答案 无\n@解释 无。\n"));
    // The numbers are bound, not spelled into the statement; only the order shows.
    const struct {
        int mode;
        const char* order;
    } cases[] = {
        {1, "1@1 2@2 3@3 4@4"},
        // The mock exam sorts the types by pinyin: 单选题, 多选题, 填空题, 主观题.
        {2, "2@1 1@2 4@3 3@4"},
        {3, "1@1 2@2 3@3 4@4"},
        {4, "1@1 2@2 3@3 4@4"},
        {5, "1@1 2@2 3@3 4@4"},
        {0, "1@1 2@2 3@3 4@4"},
        // The daily paper keeps the order it was given.
        {7, "4@1 1@2 3@3 2@4"},
    };
    for (const auto& c : cases) {
        build(c.mode, {4, 1, 3, 2});
        QStringList questions;
        for (const QString& item : outline())
            if (!item.startsWith(QStringLiteral("说明:")))
                questions << item;
        EXPECT_EQ(questions, QString::fromLatin1(c.order).split(QLatin1Char(' ')))
            << "PageMode " << c.mode;
    }
}

// Code page 936 with CR LF; what it cannot hold becomes a character reference.
TEST_F(QuestionPageTest, FileIsGbkWithCrLfAndReferencesForTheRest) {
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")));
    sql(QStringLiteral("UPDATE 小题 SET 题目内容='宋€😀' WHERE 小题号=1"));
    build(1, {1}, QStringLiteral("标题\u00A0"));
    const QByteArray bytes = pageBytes();
    EXPECT_TRUE(bytes.startsWith("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n"));
    EXPECT_TRUE(bytes.endsWith("</div> </div></body></html>\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("1. \xCB\xCE\x80&#128512;</span>"));
    EXPECT_TRUE(bytes.contains("<title>\xB1\xEA\xCC\xE2&#160;</title>"));
    EXPECT_FALSE(bytes.contains("\xE5\xAE\x8B")); // no UTF-8
}

// An empty list raises the error before anything is written or cleared.
TEST_F(QuestionPageTest, EmptyListRaisesAndKeepsPageAndKey) {
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")));
    build(1, {1});
    const QByteArray page = pageBytes();
    // The raw pointer is kept to check later that the very same entry object survives, not a
    // rebuilt copy.
    const TShiTi* entry = CurrentPaper().ShiTiList.at(0).get();
    // Reset so that the failed build cannot hide a PaperShown it set itself.
    SetPaperShown(false);
    // The try block is used in place of EXPECT_THROW so that the message can be checked too.
    try {
        build(1, {});
        FAIL() << "no error";
    } catch (const PageError& error) {
        EXPECT_STREQ(error.what(), "没有可以显示的试题。");
    }
    // The file is byte for byte the first build's page.
    EXPECT_EQ(pageBytes(), page);
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 1u);
    EXPECT_EQ(CurrentPaper().ShiTiList[0].get(), entry);
    EXPECT_FALSE(CurrentPaper().PaperShown);
}

// A build that fails leaves the page of the previous one as it was, and the
// answer key that belongs to it.
TEST_F(QuestionPageTest, FailedBuildKeepsThePreviousPageAndKey) {
    // Question 2 exists only so that the failing build has a question to read.
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")) +
            choice(QStringLiteral("单选题"), QStringLiteral("二")));
    build(1, {1});
    const QByteArray page = pageBytes();
    const TShiTi* entry = CurrentPaper().ShiTiList.at(0).get();
    SetPaperShown(false);
    // Without the options table, reading question 2's options fails inside the build and raises
    // DbError.
    sql(QStringLiteral("DROP TABLE 答案选项"));
    EXPECT_THROW(build(1, {2}), DbError);
    // The build's read transaction ended, so later changes are saved as they are made.
    EXPECT_TRUE(sqlite3_get_autocommit(module->ADOConnection1.Handle()));
    EXPECT_EQ(pageBytes(), page);
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 1u);
    EXPECT_EQ(CurrentPaper().ShiTiList[0].get(), entry);
    EXPECT_FALSE(CurrentPaper().PaperShown);
    // Only the stylesheet and the first page remain. The failed build left no other non-hidden
    // file in the folder.
    EXPECT_EQ(QDir(folder->File(QStringLiteral("css"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("Main.css"), QStringLiteral("Question.html")}));
}

// Without the css folder the page file cannot be opened, and the build raises a PageError.
TEST_F(QuestionPageTest, UnwritableFolderRaisesPageError) {
    useBank(choice(QStringLiteral("单选题"), QStringLiteral("一")));
    ASSERT_TRUE(QDir(folder->File(QStringLiteral("css"))).removeRecursively());
    try {
        build(1, {1});
        FAIL() << "no error";
    } catch (const PageError& error) {
        // Only the start of the message is checked. It begins with the fixed text and an opening
        // quotation mark.
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("无法写入文件“")));
    }
}
