#include "ProgramFixture.h"

#include "DataModule.h"
#include "ProgramFolders.h"

ProgramTest::ProgramTest(const QMap<QString, QString>& bank)
    : moduleBefore_(DataModule1)
    , folder(bank) {
    SetProgramFolder(folder.Path());
}

ProgramTest::~ProgramTest() {
    // The program made its own data module at start-up: that one is the test's to free.
    if (DataModule1 != moduleBefore_)
        delete DataModule1;
    DataModule1 = moduleBefore_;
}
