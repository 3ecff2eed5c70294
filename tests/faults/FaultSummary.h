#pragma once

#include <QString>

// The figures of one family of fault cases, written for scripts/test, which
// prints them last: "FAULTS <family>: <cases> cases, <lost> lost, <false
// success> false success".
struct FaultFigures {
    int cases = 0;
    int lost = 0;
    int falseSuccess = 0;
};

// Writes the family's line into the build's faults/ folder.
void RecordFaultFigures(const QString& family, const FaultFigures& figures);
