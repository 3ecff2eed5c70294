#include "QuestionPage.h"

#include "DataModule.h"
#include "Global.h"
#include "PageError.h"
#include "PageFile.h"
#include "ProgramFolders.h"
#include "StatementText.h"

#include <QStringView>
#include <vector>

namespace {

// Lines 1 to 4 of a page; the title line follows.
constexpr QStringView DocumentStart[] = {
    u"<html xmlns=\"http://www.w3.org/1999/xhtml\">",
    u"<head>",
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />",
    u"<META http-equiv=\"MSThemeCompatible\" content=\"yes\" >",
};

// The stylesheet link and the page script up to the colour of the question titles.
// The script keeps the names other parts of the program call it by, DoSeaarchData
// included, and the event model of the browser it was written for.
constexpr QStringView ScriptStart[] = {
    u"<link href=\"Main.css\" rel=\"stylesheet\" type=\"text/css\" />",
    u"<script language=\"JavaScript\">",
    u"function showAnswer(){",
    u"  var s=event.srcElement.id.substr(10);",
    u"  if (event.srcElement.innerText=='显示答案')",
    u"  {",
    u"    document.getElementById('Answer'+s).style.display='';",
    u"    event.srcElement.innerText='隐藏答案';",
    u"  }",
    u"  else",
    u"  {",
    u"    document.getElementById('Answer'+s).style.display='none';",
    u"    event.srcElement.innerText='显示答案';",
    u"  }}",
    u"var ii=3;",
    u"var szs = new Array( 'xx-small','x-small','small','medium','large','x-large','xx-large');",
    u"function changeFont(mode){",
    u"  if (mode==0)",
    u"  {",
    u"    if (ii==0) return;ii-=1;",
    u"  }",
    u"  else",
    u"  {",
    u"    if (ii==6) return;ii+=1;",
    u"  }",
    u"  for(var j=0;j<document.all.length;j++)",
    u"  {",
    u"    document.all[j].style.fontSize=szs[ii];",
    u"  }}",
    u"function scbt(id){",
    u"  external.DoSeaarchData(id);}",
    u"function showAllAnswer(mode){",
    u"  var a=document.getElementsByTagName('span');",
    u"  for(var i=0;i<a.length;i++)",
    u"  {",
    u"  \tif (a[i].id.indexOf('ShowButton')<0)continue;",
    u"      if (mode)",
    u"    \t{",
    u"    \t\tif (a[i].innerText=='显示答案')a[i].click();",
    u"  \t\t}",
    u"  \t\telse",
    u"  \t\t{",
    u"        if (a[i].innerText=='隐藏答案')a[i].click();}}}",
};

// The rest of the script after the colour line, and the body up to the caption cell.
constexpr QStringView ScriptEnd[] = {
    u"function answerAgain(){",
    u"  showAllAnswer(false);",
    u"  var a=document.getElementsByTagName('input');",
    u"  for(var i=0;i<a.length;i++)",
    u"  {",
    u"    if (a[i].type=='radio')a[i].checked=false;",
    u"    if (a[i].type=='checkbox')a[i].checked=false;",
    u"  }",
    u"  a=document.getElementsByTagName('span');",
    u"  for(var i=0;i<a.length;i++)",
    u"  {",
    u"    if (a[i].id.indexOf('T')==0)a[i].style.color=beforeColor;}}",
    u"</script>",
    u"</head>",
    u"<body oncontextmenu=\"self.event.returnValue=false\" onselectstart=\"return false\" "
    u"class=\"TestBody\">",
    u"<div>",
    u"<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"3\">",
    u"<tr><td width=\"77%\" align=\"center\" class=\"TestCaption\">",
};

const QString TableStart =
    QStringLiteral("<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" "
                   "cellspacing=\"3\">");
const QString ContentCell = QStringLiteral("<tr><td class=\"TestContent\">");

// A multi-question group whose questions the mock exam writes at the end of the page.
struct TBH {
    int BH = 0; // 大题号
};

// The columns of one row of 小题 that a question block shows.
struct QuestionRow {
    int number = 0; // 小题号
    int group = 0;  // 大题号
    QString type;   // 题目类型
    QString text;   // 题目内容
    QString answer; // 答案
    QString explanation;
    bool checkBoxes = false; // 是否单项 non-zero
};

QuestionRow readQuestionRow(const TDbQuery& query) {
    QuestionRow row;
    row.number = query.FieldAsInteger(QStringLiteral("小题号"));
    row.group = query.FieldAsInteger(QStringLiteral("大题号"));
    row.type = query.FieldAsString(QStringLiteral("题目类型"));
    row.text = query.FieldAsString(QStringLiteral("题目内容"));
    row.answer = query.FieldAsString(QStringLiteral("答案"));
    row.explanation = query.FieldAsString(QStringLiteral("解释"));
    row.checkBoxes = query.FieldAsInteger(QStringLiteral("是否单项")) != 0;
    return row;
}

// 1 to 99 as Chinese numerals ("一", "十", "十一", "二十一"); from 100 on, decimal.
QString groupNumeral(int g) {
    static const QString digits = QStringLiteral("十一二三四五六七八九");
    if (g < 1 || g > 99)
        return QString::number(g);
    if (g < 10)
        return digits.at(g);
    QString numeral = g / 10 == 1 ? QString() : QString(digits.at(g / 10));
    numeral += digits.at(0);
    if (g % 10 != 0)
        numeral += digits.at(g % 10);
    return numeral;
}

// One run of the generator: the page being written and its counters.
class TQuestionPageBuilder final {
public:
    explicit TQuestionPageBuilder(const QString& title)
        : title_(title)
        , page_(QuestionPagePath(), PageEscape::Html)
        , questions_(DataModule1->ADOQuery1)
        , lookup_(DataModule1->ADOQuery2) {}

    void Build();

private:
    void writeHead();
    void openQuestions();
    void writeRows();
    bool placeGroup(const QuestionRow& row);
    void writeTypeNote(const QString& type);
    void writeGroupHead(const QString& groupText);
    void writeQuestion(const QuestionRow& row, bool asChoice);
    void writeTextInput(const QuestionRow& row);
    void writeOptions(const QuestionRow& row, std::unique_ptr<TShiTi> entry);
    void writeToolBarAndAnswer(const QuestionRow& row);
    void writeDeferredGroups();

    QString title_;
    TPageFile page_;
    TDbQuery& questions_;
    TDbQuery& lookup_;
    std::vector<TBH> deferred_;
    // The answer key and the shown flag take effect with the saved page only, so
    // that a failed build leaves the old page and its key together.
    std::vector<std::unique_ptr<TShiTi>> key_;
    bool wroteQuestion_ = false;
    int n_ = 1;               // position number of the next question
    int g_ = 0;               // running number of the multi-question groups
    QString lastType_;        // the type of the last question that had one
    int lastGroup_ = 0;       // the last multi-question group written in place
    int lastOptionCount_ = 0; // options of the last choice question written
};

void TQuestionPageBuilder::Build() {
    writeHead();
    openQuestions();
    if (!questions_.Eof()) {
        page_.Line(title_);
        page_.Line(QStringLiteral("</td></tr></table>"));
        writeRows();
    }
    writeDeferredGroups();
    page_.Line(QStringLiteral("</div> </div></body></html>"));
    page_.Save();
    ShiTiList = std::move(key_);
    if (wroteQuestion_)
        PaperShown = true;
}

void TQuestionPageBuilder::writeHead() {
    for (const QString& line : DocumentStartLines(title_))
        page_.Line(line);
    for (const QStringView line : ScriptStart)
        page_.Line(line.toString());
    page_.Line(QStringLiteral("var beforeColor=\"") + UIFontColor + QStringLiteral("\";"));
    for (const QStringView line : ScriptEnd)
        page_.Line(line.toString());
}

// The numbers are the program's own, so they go into the statement text.
void TQuestionPageBuilder::openQuestions() {
    QStringList lines{QStringLiteral("SELECT * FROM 小题 WHERE 小题号 IN(")};
    for (size_t i = 0; i < XiaoTiList.size(); ++i)
        lines.append(QString::number(XiaoTiList[i]->XiaoTiHao) +
                     QLatin1Char(i + 1 < XiaoTiList.size() ? ',' : ')'));
    if (PageMode == 1)
        lines.append(QStringLiteral(" ORDER BY 小题号"));
    else if (PageMode == 2)
        lines.append(QStringLiteral(" ORDER BY 题目类型 COLLATE PINYIN")); // exam order
    questions_.OpenLines(lines);
}

void TQuestionPageBuilder::writeRows() {
    for (; !questions_.Eof(); questions_.Next()) {
        const QuestionRow row = readQuestionRow(questions_);
        if (row.type.isEmpty()) {
            ++n_;
            continue;
        }
        if (row.type != lastType_) {
            lastType_ = row.type;
            writeTypeNote(row.type);
        }
        if (!placeGroup(row))
            continue;
        writeQuestion(row, false);
        ++n_;
    }
}

// Writes the group head where a multi-question group starts; false when the
// mock exam defers the group to the end of the page.
bool TQuestionPageBuilder::placeGroup(const QuestionRow& row) {
    if (row.group == lastGroup_)
        return true;
    const QString group = QString::number(row.group);
    lookup_.OpenLines(
        {QStringLiteral("SELECT * FROM 小题"), QStringLiteral(" WHERE 大题号="), group});
    if (lookup_.RecordCount() < 2)
        return true;
    if (PageMode == 2) {
        deferred_.push_back(TBH{row.group});
        return false;
    }
    lastGroup_ = row.group;
    ++g_;
    lookup_.OpenLines(
        {QStringLiteral("SELECT * FROM 大题 "), QStringLiteral("WHERE 大题号="), group});
    if (!lookup_.Eof())
        writeGroupHead(lookup_.FieldAsString(QStringLiteral("大题内容")));
    return true;
}

void TQuestionPageBuilder::writeTypeNote(const QString& type) {
    lookup_.OpenLines({QStringLiteral("SELECT * FROM 类型说明 "), QStringLiteral("WHERE 题目类型="),
                       StatementText::Quoted(type)});
    if (lookup_.Eof())
        return;
    page_.Line(QStringLiteral("<div class=\"MiddleFont\" id=\"zoom\">"));
    page_.Line(TableStart);
    page_.Line(QStringLiteral("<tr><td class=\"TestStyleExplain\">"));
    page_.Line(type + lookup_.FieldAsString(QStringLiteral("类型说明")));
    page_.Line(QStringLiteral("</td></tr></table>"));
}

void TQuestionPageBuilder::writeGroupHead(const QString& groupText) {
    page_.Line(QStringLiteral("<div class=\"MiddleFont\" id=\"zoom\">"));
    page_.Line(TableStart);
    page_.Line(ContentCell);
    page_.Line(QStringLiteral("（") + groupNumeral(g_) + QStringLiteral("）") + groupText);
    page_.Line(QStringLiteral("</td></tr></table>"));
}

// The question with its inputs, toolbar and hidden answer. Choice questions get
// an entry in ShiTiList; `asChoice` treats every question as one.
void TQuestionPageBuilder::writeQuestion(const QuestionRow& row, bool asChoice) {
    const QString x = QString::number(row.number);
    page_.Line(QLatin1Char(' ') + TableStart);
    page_.Line(QStringLiteral(" <tr><td class=\"TestMainTitle\"><span id=\"T%1_%1\" "
                              "class=\"TestContent\">%2. ")
                   .arg(x, QString::number(n_)) +
               row.text + QStringLiteral("</span></td></tr>"));
    auto entry = std::make_unique<TShiTi>();
    entry->XiaoTiHao = row.number;
    entry->TiMuType = row.type;
    entry->Answer = row.answer;
    if (!asChoice && (row.type == QStringLiteral("主观题") || row.type == QStringLiteral("填空题")))
        writeTextInput(row);
    else
        writeOptions(row, std::move(entry));
    page_.Line(QStringLiteral("</table>"));
    writeToolBarAndAnswer(row);
    wroteQuestion_ = true;
}

void TQuestionPageBuilder::writeTextInput(const QuestionRow& row) {
    const QString x = QString::number(row.number);
    const QString id = x + QLatin1Char('/') + QString::number(lastOptionCount_);
    page_.Line(ContentCell);
    if (row.type == QStringLiteral("主观题"))
        page_.Line(
            QStringLiteral("<FORM><textarea rows=\"5\" COLS=\"100\" id=\"%1\" name=\"%2_%2\" "
                           "/></textarea></FORM> </td></tr>")
                .arg(id, x));
    else
        page_.Line(QStringLiteral("<FORM><INPUT TYPE=\"TEXT\" VALUE=\"\" id=\"%1\" name=\"%2_%2\" "
                                  "/></FORM> <br /></td></tr>")
                       .arg(id, x));
}

void TQuestionPageBuilder::writeOptions(const QuestionRow& row, std::unique_ptr<TShiTi> entry) {
    const QString x = QString::number(row.number);
    const QString kind = row.checkBoxes ? QStringLiteral("CheckBox") : QStringLiteral("Radio");
    lookup_.OpenLines({QStringLiteral("SELECT * FROM 答案选项 "), QStringLiteral("WHERE 大题号="),
                       QString::number(row.group), QStringLiteral("AND 小题号="), x,
                       QStringLiteral(" ORDER BY 答案编号")});
    int j = 0;
    for (; !lookup_.Eof(); lookup_.Next(), ++j) {
        const QString option = QStringLiteral("%1/%2").arg(x).arg(j);
        page_.Line(ContentCell);
        page_.Line(QStringLiteral("<input type=\"%1\" id=\"%2\" name=\"%3_%3\" value=\"%4\" />   "
                                  "<label for=\"%2\">")
                       .arg(kind, option, x, QChar(u'A' + j)) +
                   lookup_.FieldAsString(QStringLiteral("答题选项")) +
                   QStringLiteral("</label><br /></td></tr>"));
    }
    lastOptionCount_ = j;
    entry->NumOfSel = j;
    key_.push_back(std::move(entry));
}

void TQuestionPageBuilder::writeToolBarAndAnswer(const QuestionRow& row) {
    const QString x = QString::number(row.number);
    const QString n = QString::number(n_);
    page_.Line(
        QStringLiteral("<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" "
                       "cellspacing=\"3\" id=\"ToolBar1\" class=\"TestToolBar\">"));
    page_.Line(QStringLiteral("<tr><td><span id=\"ShowButton%1\" onclick=\"showAnswer()\" "
                              "class=\"ShowAnswer\">显示答案</span>&nbsp;<a href=\"#\" id=\"%2\" "
                              "mode=\"sc\" onclick=\"scbt('%3');\">")
                   .arg(n, QString::number(n_ - 1), x));
    page_.Line(
        QStringLiteral("<span class=\"ShowAnswer\">收藏本题</span></a>&nbsp;</td></tr></table> "));
    page_.Line(QStringLiteral("<span id=\"Answer%1\" style=\"display: none\"> ").arg(n));
    page_.Line(
        QStringLiteral("<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" "
                       "cellspacing=\"3\" class=\"AnswerTable\"> "));
    page_.Line(QStringLiteral("<tr><td>参考答案：") + row.answer + row.explanation +
               QStringLiteral("</td></tr></table>"));
    page_.Line(QStringLiteral("<input id=\"%1_%1\" type=\"hidden\" name=\"da\" lx=\"").arg(x) +
               row.type + QStringLiteral("\" value=\"") + row.answer +
               QStringLiteral("\" /></span><hr size='1px' width='100%' />"));
}

// The mock exam's groups, each written whole as choice questions, numbered from 一 again.
void TQuestionPageBuilder::writeDeferredGroups() {
    g_ = 0;
    for (const TBH& holder : deferred_) {
        const QString group = QString::number(holder.BH);
        ++g_;
        questions_.OpenLines(
            {QStringLiteral("SELECT * FROM 大题 "), QStringLiteral("WHERE 大题号="), group});
        writeGroupHead(questions_.Eof() ? QString()
                                        : questions_.FieldAsString(QStringLiteral("大题内容")));
        questions_.OpenLines({QStringLiteral("SELECT * FROM 小题 WHERE 大题号="), group});
        for (; !questions_.Eof(); questions_.Next()) {
            writeQuestion(readQuestionRow(questions_), true);
            ++n_;
        }
    }
}

} // namespace

QStringList DocumentStartLines(const QString& title) {
    QStringList lines;
    for (const QStringView line : DocumentStart)
        lines.append(line.toString());
    lines.append(QStringLiteral("<title>") + title + QStringLiteral("</title>"));
    return lines;
}

void BuildQuestionPage(const QString& title) {
    if (XiaoTiList.empty())
        throw PageError(QStringLiteral("没有可以显示的试题。"));
    TQuestionPageBuilder(title).Build();
}
