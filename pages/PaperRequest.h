#pragma once

#include "Global.h"

#include <QHash>
#include <QString>
#include <vector>

// Which kind of paper is built. The numbers are those the page builder and the
// stored tests have always used.
enum class TPageMode {
    Catalogue = 1,  // a catalogue node's questions
    MockExam = 2,   // a mock exam: ordered by type, multi-question groups at the end
    Search = 3,     // the search results
    Favourites = 4, // the favourites
    Review = 5,     // the questions of a stored test
    WrongBook = 6,  // the wrong-answer book
    DailyPaper = 7, // today's practice: in the order given
};

// The kind of paper stored with a test ("章节练习", "模拟考试", …).
QString PaperKindOf(TPageMode mode);

// What a paper is asked to show: made by a command or a dialog and handed to
// BuildAndShowPaper, which makes it the current paper's request.
struct TPaperRequest {
    // The questions, in the order given; PageMode decides the page order.
    std::vector<TXiaoTi> XiaoTiList;
    TPageMode PageMode = TPageMode::Catalogue;
    QString PaperTitle; // the page's title and caption, stored with a test
    QString PaperKind;  // stored with a test: PaperKindOf(PageMode), or "试题过滤"
    // Answers given earlier, by 小题号, shown beside each key ("你的答案：…").
    QHash<int, QString> EarlierAnswers;

    std::vector<int> Numbers() const;
};

// A request for these questions in `mode` under `title`, of the kind of `mode`.
TPaperRequest PaperRequest(TPageMode mode, const QString& title, const std::vector<int>& numbers);
