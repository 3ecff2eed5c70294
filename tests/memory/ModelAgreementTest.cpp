// The memory model replays the review sequences of the reference table that
// ts-fsrs wrote (tools/fsrs-reference/states.mjs) and lands on the same
// difficulty, stability, retrievability and interval after every review.

#include "MemoryModel.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Allowed gap between the model's values and the reference table's.
constexpr double Tolerance = 1e-4;

// Carries one sequence's state across consecutive table rows. day only grows, because each row's
// elapsed days add to it, even across sequences.
struct Replay {
    const ReferenceTable& table;
    std::optional<QuestionMemory> memory;
    int day = 0;

    void check(int row) {
        const int review = table.Whole(row, QStringLiteral("review"));
        // Review 0 starts a new sequence, so the state is dropped and the model sees a first
        // review.
        if (review == 0)
            memory.reset();
        const int elapsed = table.Whole(row, QStringLiteral("elapsed_days"));
        day += elapsed;
        const MemoryModel model;
        // Retrievability is checked on the review's day, before the review, and only when a prior
        // state exists.
        if (memory) {
            EXPECT_NEAR(model.RetrievabilityOn(*memory, day),
                        table.Number(row, QStringLiteral("retrievability")), Tolerance);
        }
        const auto grade = ReviewGrade(table.Whole(row, QStringLiteral("grade")));
        memory = model.Review(memory, day, grade, table.Number(row, QStringLiteral("retention")));
        EXPECT_NEAR(memory->difficulty, table.Number(row, QStringLiteral("difficulty")), Tolerance);
        EXPECT_NEAR(memory->stability, table.Number(row, QStringLiteral("stability")), Tolerance);
        EXPECT_EQ(memory->interval, table.Whole(row, QStringLiteral("interval")));
        EXPECT_EQ(memory->DueDay(), day + memory->interval);
    }
};

} // namespace

TEST(ModelAgreement, EveryReviewOfTheReferenceSequencesLandsOnTheSameState) {
    const ReferenceTable table(QStringLiteral("fsrs-states.tsv"));
    std::set<int> sequences;
    int sameDay = 0;
    int lapses = 0;
    Replay replay{table, std::nullopt, 0};
    for (int row = 0; row < table.Rows(); ++row) {
        const int sequence = table.Whole(row, QStringLiteral("sequence"));
        SCOPED_TRACE(testing::Message() << "sequence " << sequence << " review "
                                        << table.Whole(row, QStringLiteral("review")));
        sequences.insert(sequence);
        // Only rows after a sequence's first review count toward same-day reviews and lapses.
        const bool later = table.Whole(row, QStringLiteral("review")) > 0;
        sameDay += later && table.Whole(row, QStringLiteral("elapsed_days")) == 0;
        lapses += later && table.Whole(row, QStringLiteral("grade")) == 1;
        replay.check(row);
    }
    // The table holds what the comparison is about.
    EXPECT_GE(sequences.size(), 200u);
    EXPECT_GE(sameDay, 100);
    EXPECT_GE(lapses, 100);
}
