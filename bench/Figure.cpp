/*
 * Runs one named benchmark figure from the command line and supplies the shared measuring helpers:
 * process and child CPU time, a steady wall clock, the median of samples and the location of the
 * prepared synthetic banks. RunFigure prints a single number on success, and exits with 2 for bad
 * usage and 1 for a failed measurement.
 */
#include "Figure.h"

#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <sys/resource.h>
#include <time.h>

namespace {

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

double usage(int who) {
    rusage u{};
    getrusage(who, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

} // namespace

int RunFigure(int argc, char** argv, const std::vector<Figure>& figures) {
    // Exactly two arguments are needed, a figure name and value or floor; any other count leaves
    // the measure empty, so the usage listing every figure is printed.
    const QString name = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString measure = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto figure = std::find_if(figures.begin(), figures.end(),
                                     [&](const Figure& f) { return f.name == name; });
    if (figure == figures.end() || (measure != u"value" && measure != u"floor")) {
        std::fprintf(stderr, "usage: %s FIGURE value|floor\nfigures:", argv[0]);
        for (const Figure& f : figures)
            std::fprintf(stderr, " %s", qPrintable(f.name));
        std::fprintf(stderr, "\n");
        return 2;
    }
    try {
        // A floor measure of a figure without a floor prints 1.
        double result = 1;
        if (measure == u"value")
            result = figure->value();
        else if (figure->floor)
            result = figure->floor();
        std::printf("%.6g\n", result);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(name), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s failed\n", qPrintable(name));
    }
    return 1;
}

QString BenchBankFolder(int questions) {
    const QByteArray root = qgetenv("TIKORA_BENCH_DATA");
    if (root.isEmpty())
        throw std::runtime_error("TIKORA_BENCH_DATA is not set: run scripts/bench");
    // Banks sit in subfolders named by their question count: 10000 gives ROOT/10000/.
    const QString folder = QDir(QString::fromLocal8Bit(root)).filePath(QString::number(questions));
    if (!QDir(folder).exists(QStringLiteral("TIKO.db")))
        throw std::runtime_error("no synthetic bank in " + folder.toStdString());
    return folder + QLatin1Char('/');
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Counts only children that have ended and been waited for.
double ChildCpuSeconds() {
    return usage(RUSAGE_CHILDREN);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    // Odd sizes give the middle sample, even sizes the mean of the two middle ones: {4, 1, 3, 2}
    // gives 2.5; empty input gives 0.
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}
