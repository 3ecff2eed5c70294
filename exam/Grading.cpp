#include "Grading.h"

#include "Beep.h"
#include "BrowserError.h"
#include "BrowserHost.h"
#include "DataModule.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperReading.h"
#include "ShowTestResult.h"
#include "SpareBrowser.h"
#include "StatementText.h"
#include "TextAnswers.h"

#include <QHash>
#include <QStringList>
#include <QWebEngineView>

namespace {

using Tallies = std::vector<std::unique_ptr<TTest>>;
using AnswerKey = std::vector<std::unique_ptr<TShiTi>>;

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
// `count(place, entry, tally)` counts each question into its run's tally.
template <typename Count> Tallies tallyRuns(const AnswerKey& key, Count count) {
    Tallies tallies;
    auto open = std::make_unique<TTest>();
    for (qsizetype q = 0; q < qsizetype(key.size()); ++q) {
        const TShiTi& entry = *key[size_t(q)];
        if (entry.TiMuType != open->TiMuType) {
            if (!open->TiMuType.isEmpty())
                tallies.push_back(std::move(open));
            open = std::make_unique<TTest>();
            open->TiMuType = entry.TiMuType;
        }
        count(q, entry, *open);
        ++open->NumOfShiTi;
    }
    tallies.push_back(std::move(open));
    return tallies;
}

// Question after question, as if each element were looked up in turn: an
// option or a wrong question's title the page lacks ends grading there, after
// the wrong titles before it were coloured. The verdicts go to `verdicts`.
Tallies tallyAnswers(const AnswerKey& key, const TPaperReading& reading,
                     std::vector<TVerdict>& verdicts) {
    const QList<bool>& states = reading.states;
    qsizetype first = 0;
    verdicts.reserve(key.size());
    return tallyRuns(key, [&](qsizetype q, const TShiTi& entry, TTest& tally) {
        if (first + entry.NumOfSel > states.size())
            throw BrowserError(QStringLiteral("网页中没有“%1”这个元素。")
                                   .arg(OptionId(entry.XiaoTiHao, int(states.size() - first))));
        TVerdict verdict{false, givenAnswer(states, first, entry.NumOfSel)};
        verdict.IsRight = UpperLetters(entry.Answer) == verdict.GivenAnswer;
        first += entry.NumOfSel;
        if (q == reading.missingTitleOf)
            throw BrowserError(
                QStringLiteral("网页中没有“%1”这个元素。").arg(TitleId(entry.XiaoTiHao)));
        verdicts.push_back(verdict);
        if (verdict.IsRight)
            ++tally.Right;
        else
            ++tally.Error;
    });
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
    if (tally.NumOfShiTi > 0)
        tally.MNPP = float(double(tally.Right) / tally.NumOfShiTi);
}

// The tallies of the paper's runs before its answers are read, scored: for
// the report to lay out its rows while the paper is read.
Tallies scoredRuns(const AnswerKey& key, PointsByType& points) {
    Tallies runs = tallyRuns(key, [](qsizetype, const TShiTi&, TTest& tally) { ++tally.Error; });
    for (const auto& run : runs)
        score(*run, points);
    return runs;
}

// The places of the wrong typed answers, up to the first whose title the page
// lacks (its place in `missing`); none when the choice questions stopped short.
QList<qsizetype> wrongTexts(const AnswerKey& key, const TPaperReading& reading,
                            const std::vector<TTextAnswer>& texts, qsizetype& missing) {
    QList<qsizetype> places;
    missing = -1;
    if (reading.missingTitleOf >= 0 || reading.states.size() < OptionCount(key))
        return places;
    for (qsizetype i = 0; i < qsizetype(texts.size()); ++i) {
        if (texts[size_t(i)].Judged != 0 || texts[size_t(i)].SelfScored)
            continue;
        if (!reading.textTitleFound.value(i)) {
            missing = i;
            break;
        }
        places << i;
    }
    return places;
}

// Reads and judges the paper and starts colouring its wrong titles, choice
// questions first. Where the page lacks an element, grading ends there: the
// titles before it are coloured, then the error is raised.
TPendingScript grade(TBrowserHost& browser, const AnswerKey& key, const TPaperReading& reading,
                     TGrading& graded, PointsByType& points) {
    std::vector<TTextAnswer>& texts = graded.TextAnswerList;
    texts = TextAnswersFrom(reading.textFields);
    if (texts.size() != size_t(reading.textTitleFound.size()))
        throw BrowserError(QStringLiteral("无法读取网页中填写的答案。"));
    qsizetype missingText = -1;
    TPendingScript marking = StartMarking(browser, wrongTexts(key, reading, texts, missingText));
    try {
        graded.TestList = tallyAnswers(key, reading, graded.Verdicts);
        if (missingText >= 0)
            throw BrowserError(QStringLiteral("网页中没有“%1”这个元素。")
                                   .arg(TitleId(texts[size_t(missingText)].XiaoTiHao)));
        for (const auto& tally : graded.TestList) {
            score(*tally, points);
            // Only the untouched placeholder has no questions: a paper without
            // choice questions. Its share is a division by zero, which the user
            // hears; grading goes on.
            if (tally->NumOfShiTi == 0)
                Beep();
        }
    } catch (...) {
        FinishMarking(browser, marking);
        throw;
    }
    return marking;
}

// The grading is done once the page is marked; a page that cannot be marked
// puts the grading before back.
void finishMarking(TBrowserHost& browser, const TPendingScript& marking, TGrading& before) {
    try {
        FinishMarking(browser, marking);
    } catch (...) {
        RecordGrading(std::move(before));
        throw;
    }
    ++gradingsDone;
}

bool paperShown() {
    if (CurrentPaper().PaperShown)
        return true;
    ShowMessage(QStringLiteral("请先选择试卷！"), QStringLiteral("未选择试卷"),
                MsgIcon::Information);
    return false;
}

} // namespace

TGrading GradePaperIn(TBrowserHost& browser, const TShownPaper& paper) {
    TGrading graded;
    PointsByType points;
    const TPendingScript marking =
        grade(browser, paper.ShiTiList, ReadPaper(browser, paper.ShiTiList), graded, points);
    FinishMarking(browser, marking);
    return graded;
}

bool GradeShownPaper(TBrowserHost& browser) {
    if (!paperShown())
        return false;
    TLongWork work(QStringLiteral("正在批阅试卷……"));
    RecordGrading(GradePaperIn(browser, CurrentPaper()));
    ++gradingsDone;
    return true;
}

std::unique_ptr<TFrmShowTestResult> GradeIntoReport(TBrowserHost& browser, QWidget* window,
                                                    const TReportOptions& options) {
    if (!paperShown())
        return nullptr;
    TLongWork work(QStringLiteral("正在批阅试卷……"));
    // Each page runs in a browser process of its own: the report lays out its
    // rows while the paper is read, and puts in the answers while the paper's
    // page colours its titles.
    auto report =
        std::make_unique<TFrmShowTestResult>(window, options, TFrmShowTestResult::Build::Later);
    const AnswerKey& key = CurrentPaper().ShiTiList;
    const TPendingScript reading = StartReading(browser, key);
    PointsByType points;
    report->Prepare(scoredRuns(key, points));
    TGrading graded;
    const TPendingScript marking =
        grade(browser, key, FinishReading(browser, reading, key), graded, points);
    // The report reads the new grading of the paper; it stays only once the
    // page is marked.
    TGrading before = RecordGrading(std::move(graded));
    try {
        report->FormCreate();
    } catch (...) {
        finishMarking(browser, marking, before);
        throw;
    }
    finishMarking(browser, marking, before);
    return report;
}

int GradingsDone() {
    return gradingsDone;
}

void GradePaper(TBrowserHost& browser) {
    QWidget* mainWindow = browser.View() ? browser.View()->window() : nullptr;
    if (const auto report = GradeIntoReport(browser, mainWindow, {}))
        RunModal(*report);
    // The next report's browser, made while the user reads the paper.
    PrepareSpareBrowser(mainWindow);
}
