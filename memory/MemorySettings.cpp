/*
 * Keeps the memory settings as key/value rows of 系统参数, one row per setting. Reading starts from
 * the defaults and overlays each row that parses, then puts any out-of-range number back to its
 * default. Parameters are parsed from comma-separated text and clipped to their bounds. Writing
 * checks the settings first, then writes every row inside a write transaction. It rebuilds all
 * states when the retention or the effective parameters changed from the settings read inside that
 * same transaction.
 */
#include "MemorySettings.h"

#include "DbQuery.h"
#include "MemoryStates.h"
#include "MemoryTransaction.h"

#include <QStringList>
#include <cmath>

namespace {

const QString RetentionKey = QStringLiteral("期望记忆率");
const QString NewPerDayKey = QStringLiteral("每日新题数");
const QString ReviewsPerDayKey = QStringLiteral("每日复习上限");
const QString ExamDateKey = QStringLiteral("考试日期");
const QString WeightsKey = QStringLiteral("记忆模型参数");

constexpr int MostPerDay = 10000;

// Returns empty when the key has no row. A row that is present but blank gives an empty string,
// which each caller handles for its own key.
std::optional<QString> readValue(TDbConnection& connection, const QString& key) {
    TDbQuery query(connection);
    query.AddLine(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名=?"));
    query.Bind(1, key);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return query.FieldAsString(QStringLiteral("参数值")).trimmed();
}

void writeValue(TDbConnection& connection, const QString& key, const QString& value) {
    TDbQuery query(connection);
    query.AddLine(QStringLiteral("INSERT OR REPLACE INTO 系统参数(参数名,参数值) VALUES(?,?)"));
    query.Bind(1, key);
    query.Bind(2, value);
    query.ExecSQL();
}

std::optional<Fsrs::Weights> weightsOf(const QString& text) {
    // Empty parts are skipped. Any count other than WeightCount, or any part that is not a finite
    // number, rejects the whole text. An empty stored value therefore yields no fitted weights,
    // and the defaults are used.
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    if (parts.size() != Fsrs::WeightCount)
        return std::nullopt;
    Fsrs::Weights weights{};
    for (int i = 0; i < Fsrs::WeightCount; ++i) {
        bool ok = false;
        weights[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(weights[i]))
            return std::nullopt;
    }
    // Values that parse are clipped rather than rejected, so a parameter edited past its bound is
    // pulled back to that bound.
    return Fsrs::Clipped(weights);
}

QString textOf(const Fsrs::Weights& weights) {
    QStringList parts;
    for (double w : weights)
        parts << QString::number(w, 'g', 17);
    return parts.join(u',');
}

// A value that fails to parse leaves `into` unchanged. For an int, the conversion truncates, so
// "20.7" reads as 20.
template <class T> void readNumber(const std::optional<QString>& text, T& into) {
    if (!text)
        return;
    bool ok = false;
    const double value = text->toDouble(&ok);
    if (ok && std::isfinite(value))
        into = T(value);
}

// A value changed by hand past its bounds falls back to its default.
MemorySettings ValidOrDefault(MemorySettings settings) {
    // Each field is tested alone, with defaults for all the others, so one bad value resets only
    // itself. For example, retention 0.5 with newPerDay 30 keeps 30 and restores 0.90.
    const MemorySettings defaults;
    MemorySettings one = defaults;
    one.desiredRetention = settings.desiredRetention;
    if (!MemorySettingsProblem(one).isEmpty())
        settings.desiredRetention = defaults.desiredRetention;
    one = defaults;
    one.newPerDay = settings.newPerDay;
    if (!MemorySettingsProblem(one).isEmpty())
        settings.newPerDay = defaults.newPerDay;
    one = defaults;
    one.reviewsPerDay = settings.reviewsPerDay;
    if (!MemorySettingsProblem(one).isEmpty())
        settings.reviewsPerDay = defaults.reviewsPerDay;
    return settings;
}

} // namespace

Fsrs::Weights MemorySettings::Weights() const {
    return fittedWeights ? *fittedWeights : Fsrs::DefaultWeights();
}

QString MemorySettingsProblem(const MemorySettings& s) {
    // The 1e-9 slack lets values within rounding of either bound pass. The negated form also
    // rejects NaN, since every comparison with NaN is false.
    if (!(s.desiredRetention >= MemorySettings::LowestRetention - 1e-9 &&
          s.desiredRetention <= MemorySettings::HighestRetention + 1e-9))
        return QStringLiteral("期望记忆率须在 80% 到 97% 之间。");
    // Zero new questions a day is allowed, but the review limit must be at least 1.
    if (s.newPerDay < 0 || s.newPerDay > MostPerDay)
        return QStringLiteral("每日新题数须在 0 到 %1 之间。").arg(MostPerDay);
    if (s.reviewsPerDay < 1 || s.reviewsPerDay > MostPerDay)
        return QStringLiteral("每日复习上限须在 1 到 %1 之间。").arg(MostPerDay);
    if (s.examDate && !s.examDate->isValid())
        return QStringLiteral("考试日期不是有效的日期。");
    return {};
}

MemorySettings ReadMemorySettings(TDbConnection& connection) {
    MemorySettings settings;
    readNumber(readValue(connection, RetentionKey), settings.desiredRetention);
    readNumber(readValue(connection, NewPerDayKey), settings.newPerDay);
    readNumber(readValue(connection, ReviewsPerDayKey), settings.reviewsPerDay);
    // A blank or unreadable exam date leaves no exam date set.
    if (const auto exam = readValue(connection, ExamDateKey); exam && !exam->isEmpty()) {
        const QDate date = QDate::fromString(*exam, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            settings.examDate = date;
    }
    // A parameter row that is present but unreadable leaves fittedWeights empty, so Weights()
    // gives the defaults.
    if (const auto weights = readValue(connection, WeightsKey))
        settings.fittedWeights = weightsOf(*weights);
    return ValidOrDefault(settings);
}

void WriteMemorySettings(TDbConnection& connection, const MemorySettings& settings) {
    const QString problem = MemorySettingsProblem(settings);
    // The settings are refused before any transaction opens, so nothing is written.
    if (!problem.isEmpty())
        throw MemorySettingsError(problem.toStdString());
    InWriteTransaction(connection, [&] {
        // The old settings are read inside the transaction, so the comparison below sees exactly
        // what these writes replace.
        const MemorySettings before = ReadMemorySettings(connection);
        // Retention is stored with two decimals, so the rebuild below, which reads the settings
        // again, uses the rounded value.
        writeValue(connection, RetentionKey, QString::number(settings.desiredRetention, 'f', 2));
        writeValue(connection, NewPerDayKey, QString::number(settings.newPerDay));
        writeValue(connection, ReviewsPerDayKey, QString::number(settings.reviewsPerDay));
        // A missing exam date is stored as an empty value, which reading treats as none.
        writeValue(connection, ExamDateKey,
                   settings.examDate ? settings.examDate->toString(QStringLiteral("yyyy-MM-dd"))
                                     : QString());
        writeValue(connection, WeightsKey,
                   settings.fittedWeights ? textOf(*settings.fittedWeights) : QString());
        // Compares the effective parameters, so clearing fitted weights that equal the defaults
        // starts no rebuild.
        if (before.desiredRetention != settings.desiredRetention ||
            before.Weights() != settings.Weights())
            RebuildMemoryStates(connection);
    });
}
