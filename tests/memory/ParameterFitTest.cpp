// The parameter fit on the committed log of a simulated candidate
// (tools/fsrs-reference/fit.mjs) reaches a log loss within 1 % of what the
// reference optimizer (fsrs-rs, through @open-spaced-repetition/binding)
// reaches on it, keeps every parameter within its bounds, and holds out the
// newest fifth.

#include "ParameterFit.h"
#include "FitLog.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

namespace {

struct Reference {
    int usable = 0;
    double defaultLoss = 0;
    double fittedLoss = 0;
    Fsrs::Weights weights{};
};

Reference reference() {
    const ReferenceTable table(QStringLiteral("fit-reference.tsv"));
    Reference r;
    for (int row = 0; row < table.Rows(); ++row) {
        const QString what = table.Text(row, QStringLiteral("what"));
        const double value = table.Number(row, QStringLiteral("value"));
        if (what == QStringLiteral("usable_reviews"))
            r.usable = int(value);
        else if (what == QStringLiteral("default_log_loss"))
            r.defaultLoss = value;
        else if (what == QStringLiteral("fitted_log_loss"))
            r.fittedLoss = value;
        else if (what.startsWith(u'w'))
            r.weights[what.mid(1).toInt()] = value;
    }
    return r;
}

// Every usable review counts: nothing is held out.
constexpr ParameterFit::Split Everything{1 << 30};

} // namespace

TEST(ParameterFit, ComesWithinOnePercentOfTheReferenceOptimizer) {
    const auto log = FitLogSequences();
    const Reference ref = reference();
    ASSERT_EQ(ParameterFit::UsableReviews(log), ref.usable);
    using ParameterFit::Part;
    // Our log loss is the reference's own measure: the same figures for the
    // same parameters.
    EXPECT_NEAR(ParameterFit::LogLoss(Fsrs::DefaultWeights(), log, Everything, Part::Training),
                ref.defaultLoss, 2e-3);
    const double referenceLoss =
        ParameterFit::LogLoss(ref.weights, log, Everything, Part::Training);
    EXPECT_NEAR(referenceLoss, ref.fittedLoss, 2e-3);

    int reported = 0;
    const Fsrs::Weights fitted = ParameterFit::Fit(log, Everything, [&](int step, int steps) {
        EXPECT_LE(step, steps);
        reported = step;
        return true;
    });
    EXPECT_GT(reported, 0);
    const double fittedLoss = ParameterFit::LogLoss(fitted, log, Everything, Part::Training);
    EXPECT_LE(fittedLoss, referenceLoss * 1.01) << "reference " << referenceLoss;
    EXPECT_LT(fittedLoss, ref.defaultLoss);
    EXPECT_EQ(Fsrs::Clipped(fitted), fitted);
}

TEST(ParameterFit, HoldsOutTheNewestFifthOfTheUsableReviews) {
    const auto log = FitLogSequences();
    const ParameterFit::Split split = ParameterFit::NewestFifth(log);
    int heldOut = 0;
    int training = 0;
    for (const auto& reviews : log)
        for (size_t i = 1; i < reviews.size(); ++i)
            if (reviews[i].day > reviews[i - 1].day)
                (reviews[i].order >= split.heldOutFrom ? heldOut : training) += 1;
    EXPECT_EQ(heldOut, ParameterFit::UsableReviews(log) / 5);
    EXPECT_EQ(heldOut + training, ParameterFit::UsableReviews(log));

    // A fit that may only see the older reviews still predicts the newer ones
    // better than the defaults on this candidate.
    const Fsrs::Weights fitted = ParameterFit::Fit(log, split);
    using ParameterFit::Part;
    EXPECT_LT(ParameterFit::LogLoss(fitted, log, split, Part::HeldOut),
              ParameterFit::LogLoss(Fsrs::DefaultWeights(), log, split, Part::HeldOut));
    // A fit stopped at once keeps what it had.
    const Fsrs::Weights stopped = ParameterFit::Fit(log, split, [](int, int) { return false; });
    EXPECT_EQ(Fsrs::Clipped(stopped), stopped);
}
