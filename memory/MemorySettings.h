#pragma once

#include "FsrsWeights.h"

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>

class TDbConnection;

// The memory model's settings of a bank, kept as rows of 系统参数 (a row that is
// missing holds its default).
struct MemorySettings {
    static constexpr double LowestRetention = 0.80;
    static constexpr double HighestRetention = 0.97;

    double desiredRetention = 0.90; // 期望记忆率
    int newPerDay = 20;             // 每日新题数
    int reviewsPerDay = 200;        // 每日复习上限
    std::optional<QDate> examDate;  // 考试日期
    // 记忆模型参数: the parameters fitted to the candidate's own reviews;
    // empty for the defaults.
    std::optional<Fsrs::Weights> fittedWeights;

    Fsrs::Weights Weights() const;
};

// What is wrong with the settings, as a sentence to show; empty when nothing is.
QString MemorySettingsProblem(const MemorySettings& settings);

// Reads the settings; a value that cannot be read holds its default.
MemorySettings ReadMemorySettings(TDbConnection& connection);
// Writes the settings, refusing them (MemorySettingsError) when
// MemorySettingsProblem finds a fault; a change of the retention or of the
// parameters moves every due date. Runs in the caller's transaction when one
// is open, else in its own. Raises DbError.
void WriteMemorySettings(TDbConnection& connection, const MemorySettings& settings);

class MemorySettingsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
