#include "PinyinCollation.h"

#include "DataError.h"

#include <QCollator>
#include <QLocale>
#include <QStringView>
#include <sqlite3.h>

namespace PinyinCollation {

namespace {

int compare(void* collator, int leftBytes, const void* left, int rightBytes, const void* right) {
    const QStringView a(static_cast<const char16_t*>(left), leftBytes / 2);
    const QStringView b(static_cast<const char16_t*>(right), rightBytes / 2);
    const int order = static_cast<const QCollator*>(collator)->compare(a, b);
    return order != 0 ? order : a.compare(b);
}

void release(void* collator) {
    delete static_cast<QCollator*>(collator);
}

} // namespace

void Register(sqlite3* db) {
    auto* collator = new QCollator(QLocale(QLocale::Chinese, QLocale::China));
    // SQLite hands the texts over as UTF-16 in the machine's byte order, as QString holds them.
    if (sqlite3_create_collation_v2(db, Name, SQLITE_UTF16_ALIGNED, collator, compare, release) !=
        SQLITE_OK) {
        release(collator);
        throw DbError(
            QStringLiteral("无法注册排序规则：%1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace PinyinCollation
