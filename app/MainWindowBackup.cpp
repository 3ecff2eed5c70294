// Backup and restore of the data file.

#include "BackupCommands.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MainWindow.h"
#include "ProgramFolders.h"

void TFrmMain::ActShuJuBeiFenExecute() {
    ShowBackup(this);
}

// The restore closes the connection and opens the restored file again through
// the same header exchange as start-up; it reports the outcome itself.
void TFrmMain::ActShuJuHuanYuanExecute() {
    ShowRestore(this, [] {
        try {
            OpenDataFile(DataModule1->ADOConnection1, DataFilePath(), CurrentDeployment());
            return true;
        } catch (const DbError&) {
            return false;
        }
    });
}
