#pragma once

// The prepared program folders the fault families start every case from, and
// what the next start of the program finds after a case.

#include "WritePaths.h"

#include <QString>
#include <QStringList>

class TestProgramFolder;

// A prepared program folder and the data it holds that no path may lose.
struct StartFolder {
    QString bank;
    QString folder;
    QString kept;
};

// Prepares `folder` (WritePaths::Prepare), with `dataFile` as its data file
// when one is given, and a test save cut off at its commit beside it for the
// recovery path.
StartFolder PrepareStart(const QString& bank, const TestProgramFolder& folder,
                         const QString& dataFile = {});

// What the next start finds in a case's folder after `path` ran there.
struct NextStart {
    bool sound = false; // opens, passes the checks of tikora-db check, keeps its data
    WritePaths::Change change = WritePaths::Change::Partial;
    QStringList leftovers; // cut-off copies beside the data file and in css/ after the tidy
};

// Tidies and opens the data file as a start does, and reads it back.
NextStart FindAtNextStart(const StartFolder& start, const WritePaths::WritePath& path,
                          const QString& folder);
