#pragma once

#include <QString>
#include <functional>
#include <vector>

// A figure of scripts/bench: its value and its floor, each measured by a run of
// the program ("PROGRAM NAME value" or "PROGRAM NAME floor") that prints one
// number, lower being better. A figure without a floor leaves `floor` empty:
// its floor prints 1 and its value is already the ratio.
struct Figure {
    QString name;
    std::function<double()> value;
    std::function<double()> floor;
};

// Runs the figure and the measure that the arguments name and prints the
// result; returns the exit code of the program.
int RunFigure(int argc, char** argv, const std::vector<Figure>& figures);

// The program folder of the synthetic bank of `questions` questions that
// scripts/bench prepares (TIKO.db, css/, images/, bank/), ending in '/'.
QString BenchBankFolder(int questions);

// CPU time of the process so far (user and system), in seconds.
double CpuSeconds();
// CPU time of the waited-for child processes so far, in seconds.
double ChildCpuSeconds();
// A steady clock, in seconds.
double WallSeconds();

// The median of some samples.
double Median(std::vector<double> samples);
