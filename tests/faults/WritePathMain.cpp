// tikora-writepath PATH FOLDER: opens the data file of the program folder
// FOLDER as the program does and runs one write path (WritePaths) on it, a
// scripted user at the message boxes. Exits 0 when the user was told of
// success, 1 when of a failure, 2 on wrong use, 3 when the file did not open.
// The kill-point driver runs it under strace; the path is framed by two
// look-ups of marker names, so that a trace shows where it starts and ends.

#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "ProgramFolders.h"
#include "ScriptedUi.h"
#include "WritePaths.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

void mark(const char* name) {
    (void)::access(name, F_OK);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const WritePaths::WritePath* path =
        argc == 3 ? WritePaths::Find(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!path) {
        std::fprintf(stderr, "usage: tikora-writepath PATH FOLDER\n");
        return 2;
    }
    SetProgramFolder(QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + u'/');
    ScriptedUi ui;
    TDataModule1 module;
    try {
        if (!path->opens)
            OpenDataFile(module.ADOConnection1, DataFilePath());
    } catch (const DbError&) {
        return 3;
    }
    DataModule1 = &module;
    WritePaths::Told told = WritePaths::Told::Failure;
    mark("/tikora-writepath/start");
    try {
        told = path->run(module);
    } catch (const std::exception&) {
        told = WritePaths::Told::Failure; // the general error report shows it
    }
    mark("/tikora-writepath/end");
    return told == WritePaths::Told::Success ? 0 : 1;
}
