#include "Grading.h"

#include "Beep.h"
#include "BrowserError.h"
#include "BrowserHost.h"
#include "DataModule.h"
#include "Global.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperReading.h"
#include "ShowTestResult.h"
#include "StatementText.h"
#include "TextAnswers.h"

#include <QHash>
#include <QStringList>
#include <QWebEngineView>

std::vector<std::unique_ptr<TTest>> TestList;

namespace {

using Tallies = std::vector<std::unique_ptr<TTest>>;

int gradingsDone = 0;

// The letters of the ticked options of one question, in option order.
QString givenAnswer(const QList<bool>& states, qsizetype first, int count) {
    QString letters;
    for (int i = 0; i < count; ++i)
        if (states[first + i])
            letters += QChar(u'A' + i);
    return letters;
}

// Runs of one type make a tally each; a run of the empty type (the placeholder
// included) is dropped when another type follows, only a last one is kept.
// Question after question, as if each element were looked up in turn: an
// option or a wrong question's title the page lacks ends grading there, after
// the wrong titles before it were coloured (the reading coloured them).
Tallies tallyAnswers(const TPaperReading& reading) {
    const QList<bool>& states = reading.states;
    Tallies tallies;
    auto open = std::make_unique<TTest>();
    qsizetype first = 0;
    for (qsizetype q = 0; q < qsizetype(ShiTiList.size()); ++q) {
        TShiTi& entry = *ShiTiList[size_t(q)];
        if (entry.TiMuType != open->TiMuType) {
            if (!open->TiMuType.isEmpty())
                tallies.push_back(std::move(open));
            open = std::make_unique<TTest>();
            open->TiMuType = entry.TiMuType;
        }
        if (first + entry.NumOfSel > states.size())
            throw BrowserError(QStringLiteral("网页中没有“%1”这个元素。")
                                   .arg(OptionId(entry.XiaoTiHao, int(states.size() - first))));
        entry.GivenAnswer = givenAnswer(states, first, entry.NumOfSel);
        entry.IsRight = UpperLetters(entry.Answer) == entry.GivenAnswer;
        first += entry.NumOfSel;
        if (q == reading.missingTitleOf)
            throw BrowserError(
                QStringLiteral("网页中没有“%1”这个元素。").arg(TitleId(entry.XiaoTiHao)));
        if (entry.IsRight)
            ++open->Right;
        else
            ++open->Error;
        ++open->NumOfShiTi;
    }
    tallies.push_back(std::move(open));
    return tallies;
}

// 分数 of the type in 类型说明; 0 when the type has no row. The type comes from
// the database, so it goes into the statement text (quoted).
double scorePerQuestion(const QString& type) {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.OpenLines({QStringLiteral("SELECT 分数 FROM 类型说明 WHERE 题目类型 ="),
                     StatementText::Quoted(type)});
    return query.Eof() ? 0.0 : query.FieldAsFloat(QStringLiteral("分数"));
}

// The points of each type, read once per type: a paper of many short runs of
// types has thousands of tallies but only a few types.
using PointsByType = QHash<QString, double>;

void score(TTest& tally, PointsByType& points) {
    auto known = points.constFind(tally.TiMuType);
    if (known == points.constEnd())
        known = points.insert(tally.TiMuType, scorePerQuestion(tally.TiMuType));
    const double perQuestion = *known;
    tally.Total = float(perQuestion * tally.NumOfShiTi);
    tally.Score = float(perQuestion * tally.Right);
    // Only the untouched placeholder has no questions: a paper without choice
    // questions. The division fails there; the user hears it and grading goes on.
    if (tally.NumOfShiTi == 0)
        Beep();
    else
        tally.MNPP = float(double(tally.Right) / tally.NumOfShiTi);
}

} // namespace

bool GradeShownPaper(TBrowserHost& browser) {
    if (!PaperShown) {
        ShowMessage(QStringLiteral("请先选择试卷！"), QStringLiteral("未选择试卷"),
                    MsgIcon::Information);
        return false;
    }
    TLongWork work(QStringLiteral("正在批阅试卷……"));
    // The typed answers are judged first, so that one call into the page reads
    // the ticks and colours every wrong title: each call walks the whole page.
    std::vector<TTextAnswer> texts = TextAnswersFrom(browser.RunScript(TextFieldsExpression()));
    QStringList wrongTextTitles;
    for (const TTextAnswer& text : texts)
        if (text.Judged == 0 && !text.SelfScored)
            wrongTextTitles << TitleId(text.XiaoTiHao);
    const TPaperReading reading = ReadPaper(browser, ShiTiList, wrongTextTitles);
    Tallies tallies = tallyAnswers(reading);
    if (reading.missingTitleOf >= qsizetype(ShiTiList.size()))
        throw BrowserError(
            QStringLiteral("网页中没有“%1”这个元素。")
                .arg(wrongTextTitles.value(reading.missingTitleOf - ShiTiList.size())));
    PointsByType points;
    for (const auto& tally : tallies)
        score(*tally, points);
    TestList = std::move(tallies);
    TextAnswerList = std::move(texts);
    ++gradingsDone;
    return true;
}

int GradingsDone() {
    return gradingsDone;
}

void GradePaper(TBrowserHost& browser) {
    if (!GradeShownPaper(browser))
        return;
    QWidget* mainWindow = browser.View() ? browser.View()->window() : nullptr;
    TFrmShowTestResult report(mainWindow);
    RunModal(report);
}
