/*
 * Turns SQLite result codes into Chinese sentences for the user. The sentence is chosen by the
 * primary code, and the engine's own text is appended in parentheses when there is any.
 */
#include "EngineErrorText.h"

#include <sqlite3.h>

namespace EngineErrorText {

QString Sentence(int resultCode) {
    // Masking keeps the primary code, so an extended code lands in its family. For example,
    // SQLITE_IOERR_READ (266) masks to 10, which is SQLITE_IOERR.
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间已满（或数据文件已达到大小上限），这次的改动没有保存。"
                              "请腾出磁盘空间后重试。");
    case SQLITE_IOERR:
        return QStringLiteral("读写数据文件时出现磁盘错误，这次的改动没有保存。请检查磁盘后重试。");
    case SQLITE_READONLY:
        return QStringLiteral("数据文件是只读的，无法保存改动。请取消该文件的只读属性后重试。");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("没有访问数据文件的权限。");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("数据文件正被其他程序使用，这次的改动没有保存。请关闭该程序后重试。");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("数据文件已经损坏。请用数据还原功能恢复一份备份。");
    case SQLITE_CANTOPEN:
        return QStringLiteral("无法打开数据文件或它的临时文件。");
    case SQLITE_NOMEM:
        return QStringLiteral("内存不足，操作没有完成。");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("数据不符合数据文件的约束，没有保存。");
    case SQLITE_TOOBIG:
        return QStringLiteral("数据太大，无法保存。");
    default:
        return QStringLiteral("数据库操作失败。");
    }
}

QString ForCode(int resultCode, const QString& engineText) {
    // With no engine text, the sentence stands alone, without empty parentheses.
    if (engineText.isEmpty())
        return Sentence(resultCode);
    return Sentence(resultCode) + QStringLiteral("（详细信息：%1）").arg(engineText);
}

QString Last(sqlite3* db) {
    // A null handle gets the generic sentence, because SQLITE_ERROR falls to the default branch.
    if (!db)
        return Sentence(SQLITE_ERROR);
    return ForCode(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace EngineErrorText
