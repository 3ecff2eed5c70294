#include "TestHistory.h"

#include "DataError.h"
#include "DataModule.h"
#include "Global.h"
#include "ReviewLog.h"
#include "StatementText.h"

namespace {

using StatementText::Real;

void execute(const QStringList& lines) {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.SetLines(lines);
    query.ExecSQL();
}

// The share of points, not of right answers: 得分 over 总分.
double pointsRate(const TTestTotals& totals) {
    return totals.SumTotal != 0 ? double(totals.SumScore) / double(totals.SumTotal) : 0.0;
}

// The row of 测试结果; its row id is the test's number.
qint64 insertTest(const TTestTotals& totals, const QDateTime& savedAt,
                  std::optional<int> secondsTaken) {
    const QString taken = secondsTaken ? QString::number(*secondsTaken) : QStringLiteral("NULL");
    execute({QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间,用时) "),
             QStringLiteral("VALUES(") + QString::number(totals.SumNumOfShiTi) + QLatin1Char(','),
             QString::number(totals.SumRight) + QLatin1Char(',') + Real(totals.SumTotal) +
                 QLatin1Char(',') + Real(totals.SumScore) + QLatin1Char(','),
             Real(pointsRate(totals)),
             QLatin1Char(',') + StatementText::Quoted(StatementText::TimeText(savedAt)) +
                 QLatin1Char(',') + taken + QLatin1Char(')')});
    return DataModule1->ADOQuery2.LastInsertId();
}

void insertQuestion(qint64 test, const TShiTi& question) {
    execute({QStringLiteral("INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES("),
             QString::number(test) + QLatin1Char(',') + QString::number(question.XiaoTiHao) +
                 QLatin1Char(',') + QLatin1String(question.IsRight ? "-1" : "0"),
             QStringLiteral(")")});
}

// What kind of paper the test was taken on, under which title. Both are bound:
// a title may come from a category name.
void describeTest(qint64 test, const TPaperRequest& paper) {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.SetLines({QStringLiteral("UPDATE 测试结果 SET 试卷名称=?, 试卷类型=? WHERE 编号=") +
                    QString::number(test)});
    query.Bind(1, paper.PaperTitle);
    query.Bind(2, paper.PaperKind);
    query.ExecSQL();
}

// The answer as given; the typed text is the user's, so it is bound.
void insertGiven(qint64 test, int number, const QString& given, int judged) {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.SetLines({QStringLiteral("INSERT INTO 测试作答(测试编号,小题号,所给答案,评判) VALUES(") +
                    QString::number(test) + QLatin1Char(',') + QString::number(number) +
                    QStringLiteral(",?,?)")});
    query.Bind(1, given);
    query.Bind(2, judged < 0 ? QVariant() : QVariant(judged));
    query.ExecSQL();
}

void insertAnswers(qint64 test, const std::vector<std::unique_ptr<TShiTi>>& questions,
                   const std::vector<TTextAnswer>& texts) {
    for (const auto& question : questions)
        insertGiven(test, question->XiaoTiHao, question->GivenAnswer, -1);
    for (const TTextAnswer& text : texts)
        insertGiven(test, text.XiaoTiHao, text.Given, text.Judged);
}

// Every graded answer of the test is a review of its question; a text answer
// that was not judged is none.
void recordReviews(qint64 test, const TShownPaper& paper, const QDateTime& savedAt) {
    const auto& questions = paper.ShiTiList;
    const auto& texts = paper.TextAnswerList;
    const ReviewSource source = paper.Request.PaperKind == QStringLiteral("每日练习")
                                    ? ReviewSource::DailyPaper
                                    : ReviewSource::StoredTest;
    std::vector<Review> reviews;
    reviews.reserve(questions.size() + texts.size());
    for (const auto& question : questions)
        reviews.push_back({question->XiaoTiHao, savedAt, GradeOf(question->IsRight), source, test});
    for (const TTextAnswer& text : texts)
        if (text.Judged >= 0)
            reviews.push_back({text.XiaoTiHao, savedAt, GradeOf(text.Judged == 1), source, test});
    RecordReviews(DataModule1->ADOConnection1, reviews);
}

// Ends a failed store; the failure being reported matters more than this one.
void rollBack() {
    try {
        DataModule1->ADOConnection1.Execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The engine may have ended the transaction itself already.
    }
}

} // namespace

qint64 StoreTest(const TTestTotals& totals, const TShownPaper& paper, const QDateTime& savedAt,
                 std::optional<int> secondsTaken) {
    const auto& questions = paper.ShiTiList;
    using Part = TestHistoryError::Part;
    TDbConnection& connection = DataModule1->ADOConnection1;
    Part part = Part::Test;
    try {
        connection.Execute(QStringLiteral("BEGIN"));
    } catch (const DbError& error) {
        throw TestHistoryError(part, error.what());
    }
    try {
        const qint64 test = insertTest(totals, savedAt, secondsTaken);
        describeTest(test, paper.Request);
        part = Part::Questions;
        for (const auto& question : questions)
            insertQuestion(test, *question);
        insertAnswers(test, questions, paper.TextAnswerList);
        recordReviews(test, paper, savedAt);
        // A commit that fails keeps nothing: the test as a whole was not stored.
        part = Part::Test;
        connection.Execute(QStringLiteral("COMMIT"));
        return test;
    } catch (const DbError& error) {
        rollBack();
        throw TestHistoryError(part, error.what());
    }
}
