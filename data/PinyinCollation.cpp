#include "PinyinCollation.h"

#include "DataError.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace PinyinCollation {

namespace {

// The collator with the sort keys of the short texts it has met. A sort by
// this collation compares every row many times over a handful of texts (a
// mock exam orders its questions by six type names), and a collator's
// comparison of two texts costs far more than comparing their keys, which
// give the same order. Long texts and texts past the cache's room are
// compared by the collator itself.
class TPinyinOrder final {
public:
    TPinyinOrder()
        : collator_(QLocale(QLocale::Chinese, QLocale::China)) {}

    int Compare(std::string_view a, std::string_view b) {
        if (a == b)
            return 0;
        const QCollatorSortKey* left = key(a);
        const QCollatorSortKey* right = left ? key(b) : nullptr;
        if (right)
            if (const int order = left->compare(*right); order != 0)
                return order;
        const QString textA = text(a);
        const QString textB = text(b);
        const int order = right ? 0 : collator_.compare(textA, textB);
        // Texts the collator finds equal but that differ go in code unit order,
        // so that only equal texts compare equal.
        return order != 0 ? order : textA.compare(textB);
    }

private:
    static constexpr size_t LongestKept = 256; // bytes
    static constexpr size_t MostKept = 4096;

    static QString text(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }

    const QCollatorSortKey* key(std::string_view utf8) {
        if (utf8.size() > LongestKept)
            return nullptr;
        if (const auto found = keys_.find(utf8); found != keys_.end())
            return &found->second;
        if (keys_.size() >= MostKept)
            return nullptr;
        return &keys_.emplace(std::string(utf8), collator_.sortKey(text(utf8))).first->second;
    }

    // Looks texts up by their bytes without making a string of them.
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const {
            return std::hash<std::string_view>()(bytes);
        }
    };

    QCollator collator_;
    std::unordered_map<std::string, QCollatorSortKey, BytesHash, std::equal_to<>> keys_;
};

int compare(void* order, int leftBytes, const void* left, int rightBytes, const void* right) {
    return static_cast<TPinyinOrder*>(order)->Compare(
        std::string_view(static_cast<const char*>(left), size_t(leftBytes)),
        std::string_view(static_cast<const char*>(right), size_t(rightBytes)));
}

void release(void* order) {
    delete static_cast<TPinyinOrder*>(order);
}

} // namespace

void Register(sqlite3* db) {
    auto* order = new TPinyinOrder;
    // SQLite hands the texts over as the UTF-8 the data file holds, unconverted.
    if (sqlite3_create_collation_v2(db, Name, SQLITE_UTF8, order, compare, release) != SQLITE_OK) {
        release(order);
        throw DbError(
            QStringLiteral("无法注册排序规则：%1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace PinyinCollation
