#pragma once

#include <QString>

// Where the program finds its files. Every folder name ends in a separator.
//
// The program folder holds what ships with the program and is only read there:
// the data file as shipped, css/ (articles, pictures) and images/. The data
// folder holds what the program writes: TIKO.db, the generated css/Question.html
// and css/Main.css, and the lock. In the build tree and in a portable copy both
// are the folder of the executable.

QString ProgramFolder();
// Points the program folder at `folder`; the data folder follows it until
// SetDataFolder names another one; the bank is the shipped one again. Tests
// point both at a temporary folder.
void SetProgramFolder(const QString& folder);

QString DataFolder();
void SetDataFolder(const QString& folder);

// The files of the data folder, named in DataFolderNames.h; the deployment
// settings (tikora.ini) lie beside the data file, read by DeploymentSettings.
QString DataFilePath(); // the bank open now: TIKO.db unless another one was chosen
// Makes `path` the bank the program opens; an empty text is the shipped bank.
void SetDataFilePath(const QString& path);
QString ShippedDataFilePath();            // TIKO.db: the user's copy of the shipped bank
QString ShippedBankOfProgram();           // TIKO.db as the program folder ships it
QString BankFolder();                     // 题库/: the banks the user made
QString DeletedBankFolder();              // 题库/已删除/: deleted banks, until restored
QString OpenBankNotePath();               // tikora-bank.txt: the bank open at the last end
QString WebFolder();                      // css/: the pages that get `external`
QString QuestionPagePath();               // css/Question.html
QString StyleSheetPath();                 // css/Main.css
QString ArticlePath(const QString& name); // css/文章/<name>
QString UserMemoryPath();                 // tikora-user.ini: what is remembered per user
QString OldScratchCopyPath();             // temp.db: an older version's, removed when met
QString LockFilePath();                   // tikora.lock: held while the program runs
// The lock of a given data folder: a start checks it before it names the folder.
QString LockFilePath(const QString& dataFolder);

// Where the backup and restore dialogs start looking when no name is entered.
QString DefaultBackupFolder();
