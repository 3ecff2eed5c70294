#include "DataFileCopyBackup.h"

#include "DataError.h"
#include "DataFileCopy.h"
#include "LongWork.h"

#include <QFileInfo>

void BackUpDataFile(const QString& dataFile, const QString& target) {
    using namespace DataFileCopy;
    TLongWork work(QStringLiteral("正在备份数据……"));
    if (!QFileInfo(dataFile).isFile())
        throw DbError(QStringLiteral("找不到数据文件“%1”。").arg(Shown(dataFile)));
    // Replacing the open data file by a rename would cut the connection off from it.
    if (SameFile(dataFile, target))
        throw DbError(QStringLiteral("不能把数据文件备份到它自己，请选择其他文件。"));
    // A journal means a write was cut off; the file alone may be half-written.
    if (QFileInfo::exists(JournalOf(dataFile)))
        throw DbError(QStringLiteral("数据文件有未完成的写入记录（%1），现在备份可能得到不完整的"
                                     "数据。请重新启动程序后再备份。")
                          .arg(Shown(JournalOf(dataFile))));
    CopyWhole(dataFile, target);
}
