#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct sqlite3_stmt;

// The rows a query kept of its statement: every value as the engine gave it,
// texts as the engine's UTF-8 until a caller reads them, so a large result
// costs little more than the engine's own work. Filled once, then only read:
// a list may hold on to them after the query has moved on.
class TDbRows final {
public:
    TDbRows() = default;
    // Takes the statement's column names; its rows come with Keep.
    explicit TDbRows(sqlite3_stmt* stmt);
    // Appends the statement's current row.
    void Keep(sqlite3_stmt* stmt);

    size_t Count() const { return count_; }
    const QStringList& Names() const { return names_; }
    // The position of a column; DbError when there is none of that name.
    int Column(const QString& name) const;

    // A value, with NULL as an invalid QVariant.
    QVariant Value(size_t row, int column) const;
    // As text, integer or real; NULL reads as "", 0 or 0.0.
    QString Text(size_t row, int column) const;
    int Integer(size_t row, int column) const;
    double Real(size_t row, int column) const;

private:
    // Where a text lies in blocks_.
    struct Run {
        qint32 block;
        qint32 offset;
    };
    // One value as the engine gave it.
    struct Cell {
        union {
            qint64 integer;
            double real;
            Run run; // a text (or blob)
        };
        qint32 size; // the bytes of a text
        qint32 kind; // the engine's type of the value
    };
    Run keepText(const char* bytes, qint32 size);

    QStringList names_;
    QHash<QString, int> columns_;
    std::vector<Cell> cells_; // row after row, one cell per column
    // The texts, in blocks that are filled and never moved: growing one buffer
    // would copy it again and again.
    std::vector<QByteArray> blocks_;
    size_t count_ = 0;
};
