/*
 * Reads the answer history of single questions through DataModule1->ADOQuery2. readOutcomes runs
 * OutcomeQuery once and groups the outcomes by 小题号 in test order, for questions with at least one
 * wrong outcome. ReadWrongQuestions then loads those of them still in 小题 and adds chapter, last
 * wrong time and mastery. LatestAnswers and AnswersOfTest share answers(), which maps 小题号 to 所给答案.
 * Each function opens and closes the same query before it returns.
 */
#include "AnswerHistory.h"

#include "Chapters.h"
#include "DataModule.h"
#include "StatementText.h"

#include <QMap>

namespace {

// Every outcome, oldest test first; the union keeps the choice questions' rows as
// they are and adds the judged text answers.
const QStringList OutcomeQuery = {
    QStringLiteral("SELECT o.小题号 AS 小题号, o.对 AS 对, r.测试时间 AS 测试时间 FROM ("),
    QStringLiteral(
        " SELECT 测试编号, 小题号, CASE WHEN 回答正确=0 THEN 0 ELSE 1 END AS 对 FROM 测试题目"),
    QStringLiteral(
        " UNION ALL SELECT 测试编号, 小题号, 评判 FROM 测试作答 WHERE 评判 IS NOT NULL) o"),
    QStringLiteral("JOIN 测试结果 r ON r.编号=o.测试编号"),
    QStringLiteral("WHERE o.小题号 IN (SELECT 小题号 FROM 测试题目 WHERE 回答正确=0"),
    QStringLiteral(" UNION SELECT 小题号 FROM 测试作答 WHERE 评判=0)"),
    QStringLiteral("ORDER BY o.小题号, r.测试时间, r.编号"),
};

// The outcomes of one question in test order, and the 测试时间 of the last test that had it wrong.
struct History {
    std::vector<bool> outcomes;
    QString lastWrong;
};

QMap<int, History> readOutcomes() {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.OpenLines(OutcomeQuery);
    QMap<int, History> histories;
    for (; !query.Eof(); query.Next()) {
        // operator[] creates the entry on a question's first row; rows come sorted by 小题号, then
        // time, then test, so outcomes are appended in test order.
        History& h = histories[query.FieldAsInteger(QStringLiteral("小题号"))];
        const bool right = query.FieldAsInteger(QStringLiteral("对")) != 0;
        h.outcomes.push_back(right);
        if (!right)
            h.lastWrong = query.FieldAsString(QStringLiteral("测试时间"));
    }
    query.Close();
    return histories;
}

// insert replaces an existing key, so when a question has several rows the last one read wins;
// each caller's ordering decides which that is.
QHash<int, QString> answers(const QStringList& lines) {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.OpenLines(lines);
    QHash<int, QString> given;
    for (; !query.Eof(); query.Next())
        given.insert(query.FieldAsInteger(QStringLiteral("小题号")),
                     query.FieldAsString(QStringLiteral("所给答案")));
    query.Close();
    return given;
}

} // namespace

// Counts every wrong outcome and the run of right ones since the last wrong one; e.g. right,
// wrong, right, right, right gives wrong 1, streak 3, mastered. A question never answered wrong is
// not mastered.
TMastery MasteryOf(const std::vector<bool>& outcomes) {
    TMastery m;
    for (const bool right : outcomes) {
        if (right) {
            ++m.rightStreak;
        } else {
            ++m.wrong;
            m.rightStreak = 0;
        }
    }
    m.mastered = m.wrong > 0 && m.rightStreak >= MasteryStreak;
    return m;
}

std::vector<TWrongQuestion> ReadWrongQuestions() {
    const QMap<int, History> histories = readOutcomes();
    // With no wrong outcomes there is nothing for the IN list, so the question query is not run.
    if (histories.isEmpty())
        return {};
    const TChapters chapters;
    TDbQuery& query = DataModule1->ADOQuery2;
    // Only questions still in 小题 come back, so an outcome of a deleted question adds no entry.
    query.OpenLines(
        {QStringLiteral("SELECT 小题号, 题目内容, 题目类型, 所属编号 FROM 小题 WHERE 小题号 ") +
             StatementText::InList(std::vector<int>(histories.keyBegin(), histories.keyEnd())),
         QStringLiteral(" ORDER BY 小题号")});
    std::vector<TWrongQuestion> book;
    for (; !query.Eof(); query.Next()) {
        TWrongQuestion q;
        q.XiaoTiHao = query.FieldAsInteger(QStringLiteral("小题号"));
        q.text = query.FieldAsString(QStringLiteral("题目内容"));
        q.type = query.FieldAsString(QStringLiteral("题目类型"));
        q.chapter = chapters.Of(query.FieldAsInteger(QStringLiteral("所属编号")));
        q.chapterName = chapters.Name(q.chapter);
        // Every 小题号 returned was one of histories' keys, so its entry exists.
        const History& h = histories[q.XiaoTiHao];
        q.lastWrong = h.lastWrong;
        q.mastery = MasteryOf(h.outcomes);
        book.push_back(q);
    }
    query.Close();
    return book;
}

QHash<int, QString> LatestAnswers(const std::vector<int>& numbers) {
    // An empty list runs no query.
    if (numbers.empty())
        return {};
    // Oldest first: a later answer replaces an earlier one.
    return answers(
        {QStringLiteral("SELECT a.小题号 AS 小题号, a.所给答案 AS 所给答案 FROM 测试作答 a"),
         QStringLiteral("JOIN 测试结果 r ON r.编号=a.测试编号"),
         QStringLiteral("WHERE a.小题号 ") + StatementText::InList(numbers),
         QStringLiteral("ORDER BY r.测试时间, r.编号")});
}

QHash<int, QString> AnswersOfTest(int test) {
    // A test number with no stored answers gives an empty hash.
    return answers({QStringLiteral("SELECT 小题号, 所给答案 FROM 测试作答 WHERE 测试编号=") +
                    QString::number(test)});
}
