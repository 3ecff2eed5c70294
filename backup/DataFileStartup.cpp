#include "DataFileStartup.h"

#include "BackupCommands.h"
#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileCopyRestore.h"
#include "DataFolderNames.h"
#include "DataImageCheck.h"
#include "DataModule.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "ShiftedVfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DataFileStartup {

namespace {

// A file found damaged is checked again at the next start, however this run ends.
bool damagedThisRun = false;

// The schema compared with the program's own as a restore compares it: a
// missing or misshapen table would fail every statement on it, an object of
// another maker would act on every write.
QStringList schemaProblems() {
    try {
        return SchemaDifferences(DataModule1->ADOConnection1);
    } catch (const DbError& error) {
        return {QString::fromStdString(error.what())};
    }
}

// The full check after an unclean end, the quick one (no index against its
// table) at every other start.
bool damaged(bool full) {
    try {
        return !(full ? IntegrityProblems(DataModule1->ADOConnection1)
                      : QuickCheckProblems(DataModule1->ADOConnection1))
                    .isEmpty();
    } catch (const DbError&) {
        return true;
    }
}

} // namespace

QString RunMarkerOf(const QString& dataFile) {
    return dataFile + RunMarkerSuffix;
}

void Tidy(const QString& dataFile) {
    RemoveStaleStagedCopies(dataFile);
    ShiftedVfs::SetAsideForeignJournals(dataFile);
    // New files of the page, the stylesheet and the settings file that a kill
    // cut off before the rename.
    for (const QString& generated : {QuestionPagePath(), StyleSheetPath(), UserMemoryPath()}) {
        const QFileInfo info(generated);
        const QDir folder = info.absoluteDir();
        for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".new-*")},
                                                    QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
    }
}

bool CheckAfterUncleanEnd(QWidget* parent, const QString& dataFile,
                          const std::function<bool()>& reopen) {
    const QString marker = RunMarkerOf(dataFile);
    bool sound = true;
    const QStringList differences = schemaProblems();
    if (!differences.isEmpty()) {
        const MsgResult answer = ShowMessage(
            QStringLiteral("数据文件“%1”的数据结构与本程序的不同（%2），为了保护数据，程序不能"
                           "使用它。\n是否现在用以前做的备份还原数据？")
                .arg(DataFileCopy::Shown(dataFile), differences.mid(0, 3).join(u'；')),
            QStringLiteral("数据文件错误"), MsgIcon::Warning, MsgButtons::YesNo);
        if (answer != MsgResult::Yes || !ShowRestore(parent, reopen))
            return false;
    }
    const bool unclean = QFileInfo::exists(marker);
    if (damaged(unclean)) {
        const MsgResult answer = ShowMessage(
            QStringLiteral("%1检查发现数据文件“%2”已经损坏，继续使用可能丢失答题记录。\n"
                           "是否现在用以前做的备份还原数据？")
                .arg(unclean ? QStringLiteral("上次运行没有正常结束，") : QString(),
                     DataFileCopy::Shown(dataFile)),
            QStringLiteral("数据文件损坏"), MsgIcon::Warning, MsgButtons::YesNo);
        sound = answer == MsgResult::Yes && ShowRestore(parent, reopen);
    }
    damagedThisRun = !sound;
    // Damage that stays is the user's choice to go on with; the program runs.
    sound = true;
    // Made new, never opened through a link planted at its name; one left by a
    // run that did not end cleanly stays as it is.
    QFile file(marker);
    if (!QFileInfo(marker).isSymLink())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    return sound;
}

void MarkCleanEnd(const QString& dataFile) {
    if (!damagedThisRun)
        QFile::remove(RunMarkerOf(dataFile));
}

} // namespace DataFileStartup
