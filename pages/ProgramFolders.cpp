/*
 * Keeps the program folder, data folder and open bank as process-wide paths and derives most other
 * paths by appending a fixed name to one of them. Empty values fall back: the program folder to
 * the executable's folder, the data folder to the program folder, the bank to the shipped one.
 * Setting a folder clears what depends on it, so the program folder must be set before the data
 * folder, and the data folder before the bank path.
 */
#include "ProgramFolders.h"

#include "DataFolderNames.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString programFolder;
QString dataFolder; // empty: the program folder
QString dataFile;   // empty: the shipped bank of the data folder

// Resolves a relative folder against the current directory and ends it in one '/', so the path
// getters can append names directly.
QString withSeparator(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString ProgramFolder() {
    if (programFolder.isEmpty())
        programFolder = withSeparator(QCoreApplication::applicationDirPath());
    return programFolder;
}

void SetProgramFolder(const QString& folder) {
    programFolder = withSeparator(folder);
    dataFolder.clear();
    dataFile.clear();
}

QString DataFolder() {
    return dataFolder.isEmpty() ? ProgramFolder() : dataFolder;
}

void SetDataFolder(const QString& folder) {
    dataFolder = withSeparator(folder);
    dataFile.clear();
}

QString DataFilePath() {
    return dataFile.isEmpty() ? ShippedDataFilePath() : dataFile;
}

void SetDataFilePath(const QString& path) {
    dataFile =
        path.isEmpty() ? QString() : QDir::cleanPath(QDir(DataFolder()).absoluteFilePath(path));
}

QString ShippedDataFilePath() {
    return DataFolder() + DataFileName;
}

QString ShippedBankOfProgram() {
    return ProgramFolder() + DataFileName;
}

QString BankFolder() {
    return DataFolder() + BankFolderName.toString() + u'/';
}

QString DeletedBankFolder() {
    return BankFolder() + DeletedBankFolderName.toString() + u'/';
}

QString OpenBankNotePath() {
    return DataFolder() + OpenBankNoteName;
}

QString WebFolder() {
    return DataFolder() + QStringLiteral("css/");
}

QString QuestionPagePath() {
    return WebFolder() + QStringLiteral("Question.html");
}

QString StyleSheetPath() {
    return WebFolder() + QStringLiteral("Main.css");
}

QString ArticlePath(const QString& name) {
    return WebFolder() + QStringLiteral("文章/") + name;
}

QString UserMemoryPath() {
    return DataFolder() + UserMemoryName;
}

QString OldScratchCopyPath() {
    return DataFolder() + OldScratchCopyName;
}

QString LockFilePath() {
    return LockFilePath(DataFolder());
}

QString LockFilePath(const QString& dataFolder) {
    return withSeparator(dataFolder) + LockFileName;
}

QString DefaultBackupFolder() {
    return QDir::homePath();
}
