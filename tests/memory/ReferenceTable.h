#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A table that a script of tools/fsrs-reference wrote: tab-separated, a header
// line naming the columns.
class ReferenceTable final {
public:
    // Fails the calling test (and leaves the table empty) when the file is missing.
    explicit ReferenceTable(const QString& fileName);

    int Rows() const { return int(rows_.size()); }
    double Number(int row, const QString& column) const;
    int Whole(int row, const QString& column) const;
    QString Text(int row, const QString& column) const;

private:
    int columnOf(const QString& column) const;

    QStringList header_;
    std::vector<QStringList> rows_;
};
