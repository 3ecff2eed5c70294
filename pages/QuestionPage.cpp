#include "QuestionPage.h"

#include "DataModule.h"
#include "FillInKey.h"
#include "Global.h"
#include "LongWork.h"
#include "PageError.h"
#include "PageFile.h"
#include "PreparedStatement.h"
#include "ProgramFolders.h"
#include "ShownPaper.h"

#include <QStringView>
#include <utility>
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
    u"var fontSheet=null;",
    u"function changeFont(mode){",
    u"  if (mode==0)",
    u"  {",
    u"    if (ii==0) return;ii-=1;",
    u"  }",
    u"  else",
    u"  {",
    u"    if (ii==6) return;ii+=1;",
    u"  }",
    u"  if (!fontSheet)",
    u"  {",
    u"    fontSheet=new CSSStyleSheet();",
    u"    document.adoptedStyleSheets=document.adoptedStyleSheets.concat([fontSheet]);",
    u"  }",
    u"  fontSheet.replaceSync('html, html * { font-size: '+szs[ii]+' !important; }');",
    u"  document.documentElement.style.fontSize=szs[ii];",
    u"  document.body.style.fontSize=szs[ii];}",
    u"function scbt(id){",
    u"  var link=window.event&&window.event.currentTarget;",
    u"  if (external.DoSeaarchData(id)=='ok'&&link&&link.firstElementChild)",
    u"    link.firstElementChild.textContent='已收藏';}",
    u"function showAllAnswer(mode){",
    u"  var a=document.querySelectorAll('span');",
    u"  var from=mode?'显示答案':'隐藏答案',to=mode?'隐藏答案':'显示答案';",
    u"  for(var i=0;i<a.length;i++)",
    u"  {",
    u"    if (a[i].id.indexOf('ShowButton')<0||a[i].textContent!=from)continue;",
    u"    var s=document.getElementById('Answer'+a[i].id.substr(10));",
    u"    if (!s)continue;",
    u"    s.style.display=mode?'':'none';",
    u"    a[i].textContent=to;",
    u"  }",
    u"}",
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
    u"    if (a[i].type=='text')a[i].value='';",
    u"  }",
    u"  a=document.getElementsByTagName('textarea');",
    u"  for(var i=0;i<a.length;i++)a[i].value='';",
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

constexpr QLatin1StringView TableStart(
    "<table width=\"95%\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"3\">");
constexpr QLatin1StringView ContentCell("<tr><td class=\"TestContent\">");

// A multi-question group whose questions the mock exam writes at the end of the page.
struct TBH {
    int BH = 0; // 大题号
};

// The columns of 小题 that a question block shows, in the order the statements select them.
const QString QuestionColumns =
    QStringLiteral("小题号,大题号,题目类型,题目内容,答案,解释,是否单项,是否收藏");

// One row of 小题 as a question block shows it. The texts that only the page
// shows stay UTF-8 in the statement's row, valid until its next step.
struct QuestionRow {
    int number = 0;      // 小题号
    int group = 0;       // 大题号
    QString type;        // 题目类型
    QByteArrayView text; // 题目内容
    QString answer;      // 答案
    QByteArrayView explanation;
    bool checkBoxes = false; // 是否单项 non-zero
    bool favourite = false;  // 是否收藏 non-zero
};

QuestionRow readQuestionRow(const TPreparedStatement& row) {
    return {int(row.Integer(0)), int(row.Integer(1)), row.Text(2),         row.Utf8(3),
            row.Text(4),         row.Utf8(5),         row.Integer(6) != 0, row.Integer(7) != 0};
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

// The paper's numbers as one JSON array, bound to a single parameter.
QByteArray numberArray(const std::vector<TXiaoTi>& paper) {
    QByteArray json;
    json.reserve(qsizetype(paper.size()) * 7 + 2);
    json.append('[');
    for (size_t i = 0; i < paper.size(); ++i) {
        if (i > 0)
            json.append(',');
        json.append(QByteArray::number(paper[i].XiaoTiHao));
    }
    return json.append(']');
}

QString paperStatement(TPageMode mode) {
    if (mode == TPageMode::DailyPaper)
        return QStringLiteral("SELECT ") + QuestionColumns +
               QStringLiteral(" FROM json_each(?) JOIN 小题 ON 小题号=value ORDER BY key");
    QString sql = QStringLiteral("SELECT ") + QuestionColumns +
                  QStringLiteral(" FROM 小题 WHERE 小题号 IN(SELECT value FROM json_each(?))");
    if (mode == TPageMode::Catalogue)
        sql += QStringLiteral(" ORDER BY 小题号");
    else if (mode == TPageMode::MockExam)
        sql += QStringLiteral(" ORDER BY 题目类型 COLLATE PINYIN"); // exam order
    return sql;
}

// The statements of one page build, prepared once and rebound for every question,
// all inside one read transaction.
struct PageStatements {
    PageStatements(TDbConnection& connection, TPageMode mode)
        : transaction(connection)
        , paper(connection, paperStatement(mode))
        , typeNote(connection, QStringLiteral("SELECT 类型说明 FROM 类型说明 WHERE 题目类型=?"))
        , groupSize(connection, QStringLiteral("SELECT count(*) FROM 小题 WHERE 大题号=?"))
        , groupText(connection, QStringLiteral("SELECT 大题内容 FROM 大题 WHERE 大题号=?"))
        , groupMembers(connection, QStringLiteral("SELECT ") + QuestionColumns +
                                       QStringLiteral(" FROM 小题 WHERE 大题号=?"))
        , options(connection, QStringLiteral("SELECT 答题选项 FROM 答案选项 WHERE 大题号=? "
                                             "AND 小题号=? ORDER BY 答案编号")) {}

    TReadTransaction transaction; // first made, last ended
    TPreparedStatement paper;
    TPreparedStatement typeNote;
    TPreparedStatement groupSize;
    TPreparedStatement groupText;
    TPreparedStatement groupMembers;
    TPreparedStatement options;
};

// One run of the generator: the page being written and its counters.
class TQuestionPageBuilder final {
public:
    TQuestionPageBuilder(const TPaperRequest& request, TDbConnection& connection,
                         const QString& path)
        : request_(request)
        , title_(request.PaperTitle)
        , page_(path, PageEscape::Html)
        , sql_(connection, request.PageMode) {}

    // Writes and saves the page; the shown paper it makes.
    TShownPaper Build();

private:
    void writeHead();
    void writeRows();
    bool placeGroup(const QuestionRow& row);
    void writeTypeNote(const QString& type);
    void writeGroupHead(const QString& groupText);
    void openSection();
    QString groupText(int group);
    void writeQuestion(const QuestionRow& row, bool asChoice);
    void writeTextInput(const QuestionRow& row);
    // An input's id and name: `number/position" name="number_number`.
    void putIdAndName(int number, int position);
    void writeOptions(const QuestionRow& row, std::unique_ptr<TShiTi> entry);
    void writeToolBarAndAnswer(const QuestionRow& row);
    void writeDeferredGroups();

    const TPaperRequest& request_;
    const QString& title_;
    TPageFile page_;
    PageStatements sql_;
    std::vector<TBH> deferred_;
    // The answer key and the shown flag take effect with the saved page only, so
    // that a failed build leaves the old page and its key together.
    std::vector<std::unique_ptr<TShiTi>> key_;
    bool wroteQuestion_ = false;
    int n_ = 1;                // position number of the next question
    int g_ = 0;                // running number of the multi-question groups
    QString lastType_;         // the type of the last question that had one
    int lastGroup_ = 0;        // the last multi-question group written in place
    int lastOptionCount_ = 0;  // options of the last choice question written
    bool sectionOpen_ = false; // a type note's or group head's div is open
};

TShownPaper TQuestionPageBuilder::Build() {
    writeHead();
    key_.reserve(request_.XiaoTiList.size());
    sql_.paper.Reset().Bind(1, numberArray(request_.XiaoTiList));
    if (sql_.paper.Step()) {
        page_.Line(title_);
        page_.Line(QLatin1StringView("</td></tr></table>"));
        writeRows();
    }
    writeDeferredGroups();
    page_.Line(QLatin1StringView("</div> </div></body></html>"));
    page_.Save();
    TShownPaper shown;
    shown.Request = request_;
    shown.ShiTiList = std::move(key_);
    shown.PaperShown = wroteQuestion_;
    return shown;
}

void TQuestionPageBuilder::writeHead() {
    for (const QString& line : DocumentStartLines(title_))
        page_.Line(line);
    for (const QStringView line : ScriptStart)
        page_.Line(line);
    page_.Line(QStringLiteral("var beforeColor=\"") + UIFontColor + QStringLiteral("\";"));
    for (const QStringView line : ScriptEnd)
        page_.Line(line);
}

// The paper statement stands on its first row.
void TQuestionPageBuilder::writeRows() {
    do {
        TLongWork::Tick();
        const QuestionRow row = readQuestionRow(sql_.paper);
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
    } while (sql_.paper.Step());
}

// Writes the group head where a multi-question group starts; false when the
// mock exam defers the group to the end of the page.
bool TQuestionPageBuilder::placeGroup(const QuestionRow& row) {
    if (row.group == lastGroup_)
        return true;
    sql_.groupSize.Reset().Bind(1, row.group);
    if (!sql_.groupSize.Step() || sql_.groupSize.Integer(0) < 2)
        return true;
    if (request_.PageMode == TPageMode::MockExam) {
        deferred_.push_back(TBH{row.group});
        return false;
    }
    lastGroup_ = row.group;
    ++g_;
    sql_.groupText.Reset().Bind(1, row.group);
    if (sql_.groupText.Step())
        writeGroupHead(sql_.groupText.Text(0));
    return true;
}

void TQuestionPageBuilder::writeTypeNote(const QString& type) {
    sql_.typeNote.Reset().Bind(1, QStringView(type));
    if (!sql_.typeNote.Step())
        return;
    openSection();
    page_.Line(TableStart);
    page_.Line(QLatin1StringView("<tr><td class=\"TestStyleExplain\">"));
    page_.Put(type);
    page_.PutUtf8(sql_.typeNote.Utf8(0));
    page_.EndLine();
    page_.Line(QLatin1StringView("</td></tr></table>"));
}

// A type note or a group head starts a section div. The section before it is
// closed first: left open, thousands of sections would nest so deep that the
// browser stops nesting and moves the rest of the page out of its elements
// (text out of its cells, titles out of their spans), and every layout of the
// page walks the depth. The page's last line closes the last one.
void TQuestionPageBuilder::openSection() {
    if (sectionOpen_)
        page_.Line(QLatin1StringView("</div>"));
    page_.Line(QLatin1StringView("<div class=\"MiddleFont\" id=\"zoom\">"));
    sectionOpen_ = true;
}

void TQuestionPageBuilder::writeGroupHead(const QString& groupText) {
    openSection();
    page_.Line(TableStart);
    page_.Line(ContentCell);
    page_.Put(u"（");
    page_.Put(groupNumeral(g_));
    page_.Put(u"）");
    page_.Put(groupText);
    page_.EndLine();
    page_.Line(QLatin1StringView("</td></tr></table>"));
}

// The question with its inputs, toolbar and hidden answer. Choice questions get
// an entry in ShiTiList; `asChoice` treats every question as one.
void TQuestionPageBuilder::writeQuestion(const QuestionRow& row, bool asChoice) {
    page_.Put(QLatin1StringView(" "));
    page_.Line(TableStart);
    page_.Put(QLatin1StringView(" <tr><td class=\"TestMainTitle\"><span id=\"T"));
    page_.Put(row.number);
    page_.Put(QLatin1StringView("_"));
    page_.Put(row.number);
    page_.Put(QLatin1StringView("\" class=\"TestContent\">"));
    page_.Put(n_);
    page_.Put(QLatin1StringView(". "));
    page_.PutUtf8(row.text);
    page_.Line(QLatin1StringView("</span></td></tr>"));
    auto entry = std::make_unique<TShiTi>();
    entry->XiaoTiHao = row.number;
    entry->TiMuType = row.type;
    entry->Answer = row.answer;
    if (!asChoice && (row.type == u"主观题" || row.type == u"填空题"))
        writeTextInput(row);
    else
        writeOptions(row, std::move(entry));
    page_.Line(QLatin1StringView("</table>"));
    writeToolBarAndAnswer(row);
    wroteQuestion_ = true;
}

void TQuestionPageBuilder::writeTextInput(const QuestionRow& row) {
    page_.Line(ContentCell);
    if (row.type == u"主观题")
        page_.Put(QLatin1StringView("<FORM><textarea rows=\"5\" COLS=\"100\" id=\""));
    else
        page_.Put(QLatin1StringView("<FORM><INPUT TYPE=\"TEXT\" VALUE=\"\" id=\""));
    putIdAndName(row.number, lastOptionCount_);
    if (row.type == u"主观题")
        page_.Line(QLatin1StringView("\" /></textarea></FORM> </td></tr>"));
    else
        page_.Line(QLatin1StringView("\" /></FORM> <br /></td></tr>"));
}

void TQuestionPageBuilder::putIdAndName(int number, int position) {
    page_.Put(number);
    page_.Put(QLatin1StringView("/"));
    page_.Put(position);
    page_.Put(QLatin1StringView("\" name=\""));
    page_.Put(number);
    page_.Put(QLatin1StringView("_"));
    page_.Put(number);
}

void TQuestionPageBuilder::writeOptions(const QuestionRow& row, std::unique_ptr<TShiTi> entry) {
    const QLatin1StringView kind(row.checkBoxes ? "CheckBox" : "Radio");
    sql_.options.Reset().Bind(1, row.group).Bind(2, row.number);
    int j = 0;
    for (; sql_.options.Step(); ++j) {
        page_.Line(ContentCell);
        page_.Put(QLatin1StringView("<input type=\""));
        page_.Put(kind);
        page_.Put(QLatin1StringView("\" id=\""));
        putIdAndName(row.number, j);
        page_.Put(QLatin1StringView("\" value=\""));
        const char16_t letter = char16_t(u'A' + j);
        page_.Put(QStringView(&letter, 1));
        page_.Put(QLatin1StringView("\" />   <label for=\""));
        page_.Put(row.number);
        page_.Put(QLatin1StringView("/"));
        page_.Put(j);
        page_.Put(QLatin1StringView("\">"));
        page_.PutUtf8(sql_.options.Utf8(0));
        page_.Line(QLatin1StringView("</label><br /></td></tr>"));
    }
    lastOptionCount_ = j;
    entry->NumOfSel = j;
    key_.push_back(std::move(entry));
}

void TQuestionPageBuilder::writeToolBarAndAnswer(const QuestionRow& row) {
    page_.Line(QLatin1StringView("<table width=\"95%\" border=\"0\" align=\"center\" "
                                 "cellpadding=\"0\" cellspacing=\"3\" id=\"ToolBar1\" "
                                 "class=\"TestToolBar\">"));
    page_.Put(QLatin1StringView("<tr><td><span id=\"ShowButton"));
    page_.Put(n_);
    page_.Put(u"\" onclick=\"showAnswer()\" class=\"ShowAnswer\">显示答案</span>&nbsp;<a "
              u"href=\"#\" id=\"");
    page_.Put(n_ - 1);
    page_.Put(QLatin1StringView("\" mode=\"sc\" onclick=\"scbt('"));
    page_.Put(row.number);
    // The link is no address to follow: a click stays where the question is.
    page_.Line(QLatin1StringView("'); return false;\">"));
    page_.Line(row.favourite
                   ? u"<span class=\"ShowAnswer\">已收藏</span></a>&nbsp;</td></tr></table> "
                   : u"<span class=\"ShowAnswer\">收藏本题</span></a>&nbsp;</td></tr></table> ");
    page_.Put(QLatin1StringView("<span id=\"Answer"));
    page_.Put(n_);
    page_.Line(QLatin1StringView("\" style=\"display: none\"> "));
    page_.Line(QLatin1StringView("<table width=\"95%\" border=\"0\" align=\"center\" "
                                 "cellpadding=\"0\" cellspacing=\"3\" class=\"AnswerTable\"> "));
    const QHash<int, QString>& earlier = request_.EarlierAnswers;
    if (const auto given = earlier.constFind(row.number); given != earlier.constEnd())
        page_.Line(EarlierAnswerLine(*given));
    page_.Put(u"<tr><td>参考答案：");
    page_.Put(row.answer);
    page_.PutUtf8(row.explanation);
    page_.Line(QLatin1StringView("</td></tr></table>"));
    if (NeedsSelfScore(row.type, row.answer))
        page_.Line(SelfScoreLine(row.number));
    page_.Put(QLatin1StringView("<input id=\""));
    page_.Put(row.number);
    page_.Put(QLatin1StringView("_"));
    page_.Put(row.number);
    page_.Put(QLatin1StringView("\" type=\"hidden\" name=\"da\" lx=\""));
    page_.Put(row.type);
    page_.Put(QLatin1StringView("\" value=\""));
    page_.Put(row.answer);
    page_.Line(QLatin1StringView("\" /></span><hr size='1px' width='100%' />"));
}

QString TQuestionPageBuilder::groupText(int group) {
    sql_.groupText.Reset().Bind(1, group);
    return sql_.groupText.Step() ? sql_.groupText.Text(0) : QString();
}

// The mock exam's groups, each written whole as choice questions, numbered from 一 again.
void TQuestionPageBuilder::writeDeferredGroups() {
    g_ = 0;
    for (const TBH& holder : deferred_) {
        ++g_;
        writeGroupHead(groupText(holder.BH));
        sql_.groupMembers.Reset().Bind(1, holder.BH);
        while (sql_.groupMembers.Step()) {
            TLongWork::Tick();
            writeQuestion(readQuestionRow(sql_.groupMembers), true);
            ++n_;
        }
    }
}

} // namespace

bool NeedsSelfScore(const QString& type, const QString& key) {
    if (type == QStringLiteral("主观题"))
        return true;
    return type == QStringLiteral("填空题") && !FillInKey::Blanks(key);
}

// What the candidate typed is plain text, not markup.
QString EarlierAnswerLine(const QString& given) {
    return QStringLiteral("<tr><td class=\"EarlierAnswer\">你的答案：") +
           (given.isEmpty() ? QStringLiteral("（未作答）") : given.toHtmlEscaped()) +
           QStringLiteral("</td></tr>");
}

// Inside the hidden answer, so it shows with the key; "重新答题" clears it with
// the other radio buttons.
QString SelfScoreLine(int number) {
    return QStringLiteral("<div class=\"SelfScore\">自评：<input type=\"radio\" id=\"S%1/1\" "
                          "name=\"S%1\" value=\"1\" /><label for=\"S%1/1\">对</label>&nbsp;"
                          "<input type=\"radio\" id=\"S%1/0\" name=\"S%1\" value=\"0\" />"
                          "<label for=\"S%1/0\">错</label></div>")
        .arg(number);
}

QStringList DocumentStartLines(const QString& title) {
    QStringList lines;
    for (const QStringView line : DocumentStart)
        lines.append(line.toString());
    lines.append(QStringLiteral("<title>") + title + QStringLiteral("</title>"));
    return lines;
}

void BuildQuestionPage(const TPaperRequest& request) {
    if (request.XiaoTiList.empty())
        throw PageError(QStringLiteral("没有可以显示的试题。"));
    TLongWork work(QStringLiteral("正在生成试卷……"));
    TShownPaper shown =
        TQuestionPageBuilder(request, DataModule1->ADOConnection1, QuestionPagePath()).Build();
    shown.PaperShown = shown.PaperShown || CurrentPaper().PaperShown;
    ReplaceCurrentPaper(std::move(shown));
}

void WriteQuestionPageFile(const TPaperRequest& request, TDbConnection& connection,
                           const QString& path) {
    if (request.XiaoTiList.empty())
        throw PageError(QStringLiteral("没有可以显示的试题。"));
    TQuestionPageBuilder(request, connection, path).Build();
}
