/*
 * Times drawing a full mock exam from the 100,000-question bank against a floor that only steps
 * one SQL statement listing the candidates with their types. Both run Repeats + 1 times, drop the
 * first run and return the median CPU seconds of the rest. fullPaper turns the choices the dialog
 * would load into settings with every source ticked, and mockDraw hands those settings and a
 * seeded generator to DrawPaper.
 */
#include "MockDrawFigures.h"

#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DataModule.h"
#include "MockExamChoices.h"
#include "PaperDrawing.h"

#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int Repeats = 5;

// The mock exam as the dialog offers it, every source and subject ticked, over
// the whole bank, with the quantities of a full paper.
MockExamSettings fullPaper(TDbQuery& query) {
    const MockExamChoices choices = LoadMockExamChoices(query);
    MockExamSettings settings;
    settings.sourceBoxes = int(choices.sources.size());
    for (const MockCategory& source : choices.sources)
        settings.sources << source.name;
    // Quantities cycle over the types by index modulo 6: with eight types, the seventh gets 40
    // again and the eighth 10.
    const int quantities[] = {40, 10, 10, 5, 5, 2};
    for (int i = 0; i < choices.types.size(); ++i)
        settings.quantities.push_back({choices.types[i], quantities[i % 6]});
    return settings;
}

double mockDraw() {
    TDataModule1 module;
    OpenDataFile(module.ADOConnection1, BenchBankFolder(100000) + DataFileName);
    const MockExamSettings settings = fullPaper(module.ADOQuery2);
    // The generator carries on across repeats, so each repeat draws another paper, but the whole
    // series is the same in every process run.
    std::mt19937 random(1);
    std::vector<double> samples;
    size_t drawn = 0;
    for (int i = 0; i <= Repeats; ++i) {
        const double start = CpuSeconds();
        const PaperDraw draw = DrawPaper(settings, module.ADOQuery2, random);
        if (i > 0) // the first run warms the cache
            samples.push_back(CpuSeconds() - start);
        drawn = draw.numbers.size();
        // The sample is taken before the printing, so listing the drawn numbers on stderr does not
        // enter the timing.
        if (qEnvironmentVariableIsSet("TIKORA_BENCH_SHOW_DRAW"))
            for (const int n : draw.numbers)
                std::fprintf(stderr, "%d\n", n);
    }
    if (drawn == 0)
        throw std::runtime_error("nothing drawn");
    return Median(samples);
}

// One statement that returns the candidates of every source with their types.
double mockDrawFloor() {
    TDbConnection connection;
    OpenDataFile(connection, BenchBankFolder(100000) + DataFileName);
    // Keeps lone and lead questions (小题号=大题号) whose category sits two levels below a category with
    // 属性='0'.
    const char* sql = "SELECT 小题号,题目类型 FROM 小题 WHERE 小题号=大题号 AND 所属编号 IN "
                      "(SELECT 编号 FROM 题目类别 WHERE 父级编号 IN (SELECT 编号 FROM 题目类别 "
                      "WHERE 父级编号 IN (SELECT 编号 FROM 题目类别 WHERE 属性='0')))";
    std::vector<double> samples;
    for (int i = 0; i <= Repeats; ++i) {
        const double start = CpuSeconds();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(connection.Handle(), sql, -1, &stmt, nullptr);
        qint64 rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The values are thrown away; the calls only make SQLite produce each column.
            sqlite3_column_int(stmt, 0);
            sqlite3_column_text(stmt, 1);
            ++rows;
        }
        sqlite3_finalize(stmt);
        if (rows == 0)
            throw std::runtime_error("no candidates");
        // Unlike mockDraw, this sample also covers preparing and finalizing the statement.
        if (i > 0)
            samples.push_back(CpuSeconds() - start);
    }
    return Median(samples);
}

} // namespace

std::vector<Figure> MockDrawFigures() {
    return {{QStringLiteral("mock_draw_100k"), mockDraw, mockDrawFloor}};
}
