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

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DataFileStartup {

namespace {

// A file found damaged is checked again at the next start, however this run ends.
bool damagedThisRun = false;

// Only objects that act on every write refuse the file here; a missing table or
// column is the ordinary start-up error path's to report.
QStringList foreignSchema() {
    try {
        return ForeignActingObjects(DataModule1->ADOConnection1);
    } catch (const DbError& error) {
        return {QString::fromStdString(error.what())};
    }
}

bool damaged() {
    try {
        return !IntegrityProblems(DataModule1->ADOConnection1).isEmpty();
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
    // New files of the page and the stylesheet that a kill cut off before the rename.
    for (const QString& generated : {QuestionPagePath(), StyleSheetPath()}) {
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
    const QStringList foreign = foreignSchema();
    if (!foreign.isEmpty()) {
        // Triggers or views of another maker would act on every write.
        const MsgResult answer = ShowMessage(
            QStringLiteral("数据文件“%1”含有不属于本程序的数据结构（%2），为了保护数据，程序不能"
                           "使用它。\n是否现在用以前做的备份还原数据？")
                .arg(DataFileCopy::Shown(dataFile), foreign.mid(0, 3).join(u'；')),
            QStringLiteral("数据文件错误"), MsgIcon::Warning, MsgButtons::YesNo);
        if (answer != MsgResult::Yes || !ShowRestore(parent, reopen))
            return false;
    }
    if (QFileInfo::exists(marker) && damaged()) {
        const MsgResult answer = ShowMessage(
            QStringLiteral("上次运行没有正常结束，检查发现数据文件“%1”已经损坏，继续使用可能"
                           "丢失答题记录。\n是否现在用以前做的备份还原数据？")
                .arg(DataFileCopy::Shown(dataFile)),
            QStringLiteral("数据文件损坏"), MsgIcon::Warning, MsgButtons::YesNo);
        sound = answer == MsgResult::Yes && ShowRestore(parent, reopen);
    }
    damagedThisRun = !sound;
    // Damage that stays is the user's choice to go on with; the program runs.
    sound = true;
    QFile file(marker);
    file.open(QIODevice::WriteOnly);
    return sound;
}

void MarkCleanEnd(const QString& dataFile) {
    if (!damagedThisRun)
        QFile::remove(RunMarkerOf(dataFile));
}

} // namespace DataFileStartup
