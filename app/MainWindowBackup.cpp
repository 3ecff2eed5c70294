// Backup and restore of the data file.

#include "BackupCommands.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MainWindow.h"
#include "MemoryStates.h"
#include "ProgramFolders.h"
#include "StyleSheet.h"
#include "SystemParameters.h"

bool ReopenDataFile() {
    try {
        OpenDataFile(DataModule1->ADOConnection1, DataFilePath(), CurrentDeployment());
        CompleteMemoryStatesAfterOpen(DataModule1->ADOConnection1);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void TFrmMain::ActShuJuBeiFenExecute() {
    ShowBackup(this);
}

// The restore closes the connection and opens the restored file again through
// the same header exchange as start-up; it reports the outcome itself. Then the
// program takes everything from the restored file as at start-up, so nothing of
// the old file (its look, its parameters, its paper) is written into the new one.
void TFrmMain::ActShuJuHuanYuanExecute() {
    if (!ShowRestore(this, ReopenDataFile))
        return;
    LoadSystemParameters();
    setWindowTitle(SoftwareTitle);
    WriteMainStyleSheet();
    ActShiTiKuExecute();
}
