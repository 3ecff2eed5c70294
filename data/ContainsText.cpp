#include "ContainsText.h"

#include "DataError.h"

#include <QByteArrayMatcher>
#include <QString>
#include <sqlite3.h>

namespace ContainsText {

namespace {

void release(void* matcher) {
    delete static_cast<QByteArrayMatcher*>(matcher);
}

// The matcher of the piece, made once for a statement whose piece is bound
// or written in: SQLite keeps it with the argument while the argument stays.
const QByteArrayMatcher* matcherOf(sqlite3_context* context, sqlite3_value* piece) {
    if (auto* kept = static_cast<QByteArrayMatcher*>(sqlite3_get_auxdata(context, 1)))
        return kept;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(piece));
    auto* matcher = new QByteArrayMatcher(QByteArray(bytes, sqlite3_value_bytes(piece)));
    sqlite3_set_auxdata(context, 1, matcher, release);
    // SQLite may have freed it at once when it cannot keep it: ask again.
    if (auto* kept = static_cast<QByteArrayMatcher*>(sqlite3_get_auxdata(context, 1)))
        return kept;
    return nullptr;
}

void containsText(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(args[0]) == SQLITE_BLOB) { // as LIKE: a blob matches nothing
        sqlite3_result_int(context, 0);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int size = sqlite3_value_bytes(args[0]);
    if (const QByteArrayMatcher* matcher = matcherOf(context, args[1])) {
        sqlite3_result_int(context, matcher->indexIn(text, size) >= 0);
        return;
    }
    const QByteArrayView piece(reinterpret_cast<const char*>(sqlite3_value_text(args[1])),
                               sqlite3_value_bytes(args[1]));
    sqlite3_result_int(context, QByteArrayView(text, size).indexOf(piece) >= 0);
}

} // namespace

void Register(sqlite3* db) {
    if (sqlite3_create_function_v2(db, Name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   containsText, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(
            QStringLiteral("无法注册函数：%1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace ContainsText
