/*
 * Stores a result set flat: one Cell per column per row in cells_, in row order. Texts are copied
 * into append-only byte blocks and referenced by block and offset. Keep appends the statement's
 * current row. The readers find a cell at row × column count + column and convert it only when
 * read.
 */
#include "DbRows.h"

#include "DataError.h"

#include <algorithm>
#include <sqlite3.h>

// When two columns share a name, the later one overwrites the earlier in columns_, so Column finds
// the last of them.
TDbRows::TDbRows(sqlite3_stmt* stmt) {
    const int count = sqlite3_column_count(stmt);
    for (int c = 0; c < count; ++c) {
        names_ << QString::fromUtf8(sqlite3_column_name(stmt, c));
        columns_.insert(names_.last(), c);
    }
}

void TDbRows::Keep(sqlite3_stmt* stmt) {
    for (int c = 0; c < names_.size(); ++c) {
        Cell cell{};
        // The type is read before any value call, because reading a value can convert the engine's
        // copy of it.
        cell.kind = sqlite3_column_type(stmt, c);
        switch (cell.kind) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_column_int64(stmt, c);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_column_double(stmt, c);
            break;
        case SQLITE_NULL:
            break;
        default: { // a text, and a blob read as text
            cell.kind = SQLITE_TEXT;
            const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            // The length is read after sqlite3_column_text, so it counts the UTF-8 bytes that call
            // produced.
            cell.size = sqlite3_column_bytes(stmt, c);
            cell.run = keepText(bytes, cell.size);
        }
        }
        cells_.push_back(cell);
    }
    ++count_;
}

// A new block starts when the last one lacks room. Each block reserves at least 1 MiB, or the
// text's own size if larger, so a 3 MiB text gets a block to itself. Appends never exceed the
// reserved capacity, so a block is never reallocated and earlier offsets stay valid.
TDbRows::Run TDbRows::keepText(const char* bytes, qint32 size) {
    constexpr qsizetype BlockSize = 1 << 20;
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(BlockSize, qsizetype(size)));
    }
    QByteArray& block = blocks_.back();
    const Run run{qint32(blocks_.size() - 1), qint32(block.size())};
    block.append(bytes, size);
    return run;
}

int TDbRows::Column(const QString& name) const {
    const auto it = columns_.constFind(name);
    if (it == columns_.constEnd())
        throw DbError(QStringLiteral("找不到字段“%1”。").arg(name));
    return *it;
}

QVariant TDbRows::Value(size_t row, int column) const {
    // The index is row × column count + column. For example, with 3 columns, row 2 column 1 is
    // cell 7.
    const Cell& cell = cells_[row * size_t(names_.size()) + size_t(column)];
    switch (cell.kind) {
    case SQLITE_INTEGER:
        return QVariant(cell.integer);
    case SQLITE_FLOAT:
        return QVariant(cell.real);
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(
            blocks_[size_t(cell.run.block)].constData() + cell.run.offset, cell.size));
    }
}

// Reals are written with 15 significant digits, so 0.1 reads as "0.1". A NULL gives the empty
// string of an invalid QVariant.
QString TDbRows::Text(size_t row, int column) const {
    const QVariant value = Value(row, column);
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

int TDbRows::Integer(size_t row, int column) const {
    const QVariant value = Value(row, column);
    // A real is truncated toward zero, so 2.9 reads as 2. Integers are narrowed from 64 bits to
    // int.
    if (value.typeId() == QMetaType::Double)
        return int(value.toDouble());
    return int(value.toLongLong());
}

double TDbRows::Real(size_t row, int column) const {
    return Value(row, column).toDouble();
}
