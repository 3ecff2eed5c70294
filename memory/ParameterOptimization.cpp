/*
 * Reads the review log, fits the memory model's parameters on all but the newest fifth of its
 * usable reviews, and scores the defaults, the parameters in use and the fit on that held-out
 * fifth. OptimizeParameters drives this path. It writes the fit through KeepFittedParameters only
 * when the fit was not stopped and beats both others. OptimizationText turns the report into the
 * message shown.
 */
#include "ParameterOptimization.h"

#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryTransaction.h"
#include "PreparedStatement.h"

#include <map>

namespace {

// Each question's reviews in time order, numbered by their place in the log.
std::vector<ParameterFit::Sequence> readLog(TDbConnection& connection) {
    // Ordering by time and then by 编号 gives reviews stamped at the same second a fixed order, so
    // the order numbers are stable.
    TPreparedStatement reviews(
        connection,
        QStringLiteral("SELECT 小题号,复习时间,评分 FROM 复习记录 ORDER BY 复习时间,编号"));
    std::map<int, ParameterFit::Sequence> byQuestion;
    int order = 0;
    while (reviews.Step()) {
        const auto day = MemoryDays::DayOfText(reviews.Text(1));
        const int grade = int(reviews.Integer(2));
        // Rows with an unreadable time or a grade outside 1 to 4 are skipped before taking a
        // number, so order numbers stay without gaps.
        if (!day || grade < 1 || grade > 4)
            continue;
        byQuestion[int(reviews.Integer(0))].push_back({*day, grade, order++});
    }
    std::vector<ParameterFit::Sequence> log;
    log.reserve(byQuestion.size());
    for (auto& entry : byQuestion)
        log.push_back(std::move(entry.second));
    return log;
}

QString loss(double value) {
    return QString::number(value, 'f', 4);
}

} // namespace

OptimizationReport OptimizeParameters(TDbConnection& connection,
                                      const ParameterFit::Progress& progress) {
    using ParameterFit::Part;
    const std::vector<ParameterFit::Sequence> log = readLog(connection);
    OptimizationReport report;
    report.usableReviews = ParameterFit::UsableReviews(log);
    report.enough = report.usableReviews >= OptimizationReport::MinimumUsableReviews;
    if (!report.enough)
        return report;
    const ParameterFit::Split split = ParameterFit::NewestFifth(log);
    const MemorySettings settings = ReadMemorySettings(connection);
    // The defaults are always scored, but the parameters in use are scored only when the bank
    // already has fitted ones; otherwise currentLoss stays empty.
    report.defaultLoss = ParameterFit::LogLoss(Fsrs::DefaultWeights(), log, split, Part::HeldOut);
    if (settings.fittedWeights)
        report.currentLoss =
            ParameterFit::LogLoss(*settings.fittedWeights, log, split, Part::HeldOut);
    bool going = true;
    // The wrapper records the caller's last answer so a stop can be told apart afterwards; with no
    // progress callback the fit always runs to its end.
    report.weights = ParameterFit::Fit(log, split, [&](int step, int steps) {
        going = !progress || progress(step, steps);
        return going;
    });
    // A fit cut short still returns its best parameters so far and is scored, but kept becomes
    // false, so they are not written.
    report.stopped = !going;
    report.fittedLoss = ParameterFit::LogLoss(report.weights, log, split, Part::HeldOut);
    // Example: default 0.3200, current 0.3100, fitted 0.3150. The fit beats the defaults but not
    // the parameters in use, so nothing is written.
    report.kept = !report.stopped && report.fittedLoss < report.defaultLoss &&
                  (!report.currentLoss || report.fittedLoss < *report.currentLoss);
    if (report.kept)
        KeepFittedParameters(connection, report.weights);
    return report;
}

void KeepFittedParameters(TDbConnection& connection, const Fsrs::Weights& weights) {
    InWriteTransaction(connection, [&] {
        MemorySettings settings = ReadMemorySettings(connection);
        settings.fittedWeights = weights;
        WriteMemorySettings(connection, settings);
    });
}

QString OptimizationText(const OptimizationReport& report) {
    if (!report.enough)
        return QStringLiteral("可用于优化的作答只有 %1 次（同一天内再次作答的不算），至少需要 %2 "
                              "次才能优化参数。")
            .arg(report.usableReviews)
            .arg(OptimizationReport::MinimumUsableReviews);
    if (report.stopped)
        return QStringLiteral("优化已取消，参数没有改变。");
    QString text =
        QStringLiteral("用最近五分之一的作答（共 %1 次可用作答）检验，对数损失越小越好：\n"
                       "默认参数 %2\n")
            .arg(report.usableReviews)
            .arg(loss(report.defaultLoss));
    if (report.currentLoss)
        text += QStringLiteral("当前参数 %1\n").arg(loss(*report.currentLoss));
    text += QStringLiteral("优化后的参数 %1\n").arg(loss(report.fittedLoss));
    text += report.kept
                ? QStringLiteral("已采用优化后的参数，所有题目的复习日期已按新参数重新计算。")
                : QStringLiteral("优化后的参数没有更好，仍使用原来的参数。");
    return text;
}
