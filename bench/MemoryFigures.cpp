// The figures of the memory model:
//   memory_rebuild_100k  rebuilding the states of 100,000 questions from a log
//                        of 1,000,000 reviews, against one pass over the same
//                        rows that computes as many powers and exponentials.

#include "DataFileOpening.h"
#include "DbConnection.h"
#include "Figure.h"
#include "MemoryDays.h"
#include "MemoryStateRows.h"
#include "MemoryStates.h"
#include "PreparedStatement.h"
#include "WriteTransaction.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

constexpr int Questions = 100000;
constexpr int ReviewsPerQuestion = 10;
constexpr int Repeats = 3;

// A copy of the 100,000-question bank with a log of 1,000,000 reviews, made
// once and kept beside the bank.
QString logFile() {
    const QString folder = BenchBankFolder(Questions) + QStringLiteral("memory/");
    QString file = folder + QStringLiteral("TIKO.db");
    if (QFile::exists(file))
        return file;
    QDir().mkpath(folder);
    const QString building = folder + QStringLiteral("building.db");
    QFile::remove(building);
    if (!QFile::copy(BenchBankFolder(Questions) + QStringLiteral("TIKO.db"), building))
        throw std::runtime_error("cannot copy the bank");
    QFile::copy(BenchBankFolder(Questions) + QStringLiteral("tikora.ini"),
                folder + QStringLiteral("tikora.ini"));
    TDbConnection connection;
    OpenDataFile(connection, building);
    std::mt19937 random(7);
    const int start = MemoryDays::DayOf(QDate(2025, 1, 1));
    TWriteTransaction transaction(connection);
    TPreparedStatement insert(connection, QStringLiteral("INSERT INTO 复习记录(小题号,复习时间,"
                                                         "评分,来源) VALUES(?,?,?,'测试')"));
    for (int question = 1; question <= Questions; ++question) {
        int day = start + int(random() % 300);
        for (int review = 0; review < ReviewsPerQuestion; ++review) {
            // A quarter wrong; after a wrong answer, now and then again the same day.
            const bool right = random() % 4 != 0;
            const QString time =
                MemoryDays::DateText(day) +
                QStringLiteral(" %1:00:00").arg(qint64(8 + review % 12), 2, 10, QLatin1Char('0'));
            insert.Reset().Bind(1, qint64(question)).Bind(2, QStringView(time));
            insert.Bind(3, qint64(right ? 3 : 1)).Run();
            day += !right && random() % 3 == 0 ? 0 : 1 + int(random() % (right ? 30 : 3));
        }
    }
    transaction.Commit();
    connection.Close();
    QFile::rename(building, file);
    return file;
}

template <class Work> double cpuMedian(Work work) {
    std::vector<double> samples;
    for (int i = 0; i <= Repeats; ++i) {
        const double start = CpuSeconds();
        work();
        if (i > 0) // the first run warms the cache
            samples.push_back(CpuSeconds() - start);
    }
    return Median(samples);
}

double rebuild() {
    TDbConnection connection;
    OpenDataFile(connection, logFile());
    return cpuMedian([&] {
        if (RebuildMemoryStates(connection) != Questions)
            throw std::runtime_error("not every question has a state");
    });
}

// The exponentials and logarithms the model computes for a review: the
// recall at the review (one of each) and the new stability (a same-day review
// one of each, a lapse two of each, a recall two and one); the difficulty
// needs none. A question whose last review was a later right answer costs a
// Hard answer's stability more for its interval (the package keeps Good a day
// above Hard).
double floorPass(TDbConnection& connection) {
    TPreparedStatement reviews(connection,
                               QStringLiteral("SELECT 小题号,复习时间,评分 FROM 复习记录 "
                                              "ORDER BY 小题号,复习时间,编号"));
    MemoryStateRows::DayReader days;
    double sink = 0;
    double x = 1.0001;
    auto spend = [&](int exps, int logs) {
        for (int i = 0; i < exps; ++i)
            sink += std::exp(x * 1e-3 * i);
        for (int i = 0; i < logs; ++i)
            sink += std::log(x + i);
        x += 1e-9;
    };
    auto stability = [&](bool sameDay, int grade) {
        spend(1, 1);
        if (sameDay)
            spend(1, 1);
        else if (grade == 1)
            spend(2, 2);
        else
            spend(2, 1);
    };
    int current = 0;
    int last = 0;
    int count = 0;
    int lastGrade = 0;
    bool lastSameDay = false;
    auto finish = [&] {
        if (count > 1 && lastGrade > 1)
            stability(lastSameDay, 2);
    };
    while (reviews.Step()) {
        const int question = int(reviews.Integer(0));
        const int day = days.DayOf(reviews.Utf8(1)).value_or(0);
        const int grade = int(reviews.Integer(2));
        if (question != current) {
            finish();
            current = question;
            count = 0;
        }
        lastSameDay = count > 0 && day == last;
        if (count > 0)
            stability(lastSameDay, grade);
        ++count;
        last = day;
        lastGrade = grade;
    }
    finish();
    return sink;
}

double rebuildFloor() {
    TDbConnection connection;
    OpenDataFile(connection, logFile());
    return cpuMedian([&] {
        if (!(floorPass(connection) > 0))
            throw std::runtime_error("nothing computed");
    });
}

} // namespace

int main(int argc, char** argv) {
    return RunFigure(argc, argv, {{QStringLiteral("memory_rebuild_100k"), rebuild, rebuildFloor}});
}
