#pragma once

#include "MessageBox.h"
#include "PaperRequest.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <vector>

class TDbQuery;

// The random drawing of a mock exam paper, apart from the dialog that sets it
// up, so that it can be driven with chosen settings and a chosen generator.

// The questions a paper is drawn from, as the items of the scope group.
enum class MockScope { All = 0, Favourites = 1, OnceWrong = 2 };

// One quantity field: the type it stands for and how many questions it asks.
struct TypeQuantity {
    QString type; // 题目类型
    int quantity = 0;
};

struct MockExamSettings {
    MockScope scope = MockScope::All;
    int sourceBoxes = 0; // how many source boxes the dialog offers, ticked or not
    QStringList sources; // captions of the ticked source boxes, in order
    // The numbers of the ticked subject boxes when at least one is unticked: a
    // category is then drawn from only if it lies under one of them. Empty
    // optional when every subject is ticked: nothing is narrowed.
    std::optional<std::vector<int>> subjects;
    std::vector<TypeQuantity> quantities; // one per quantity field, in order
};

// Either the drawn question numbers (grouped by type in the order of the
// quantity fields) or the reason there are none, as the message box that
// tells the user.
struct PaperDraw {
    std::vector<int> numbers;
    std::optional<MessageRequest> refusal;
};

// A generator seeded from the clock, so that two draws normally differ.
std::mt19937 ClockSeededGenerator();

// Checks the settings and draws a paper, running its statements on `query`.
// Raises DbError when a statement fails; nothing global changes either way.
PaperDraw DrawPaper(const MockExamSettings& settings, TDbQuery& query, std::mt19937& random);

// The mock exam's paper ("模拟考场", page mode 2) of these numbers, in order.
TPaperRequest MockExamPaper(const std::vector<int>& numbers);
