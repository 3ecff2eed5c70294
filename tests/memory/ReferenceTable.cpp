/*
 * Loads a tab-separated fixture from the TIKORA_MEMORY_FIXTURES folder: the first non-empty line
 * is the header and every later non-empty line is a row. Lookups go through columnOf, which fails
 * the test on an unknown column. Text yields an empty string for such a column or a short row, so
 * Number and Whole read a missing cell as zero.
 */
#include "ReferenceTable.h"

#include <QFile>
#include <gtest/gtest.h>

ReferenceTable::ReferenceTable(const QString& fileName) {
    QFile file(QStringLiteral(TIKORA_MEMORY_FIXTURES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return;
    header_ = lines.front().split(u'\t');
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows_.push_back(lines[i].split(u'\t'));
}

int ReferenceTable::columnOf(const QString& column) const {
    const qsizetype index = header_.indexOf(column);
    EXPECT_GE(index, 0) << "no column " << column.toStdString();
    return int(index);
}

QString ReferenceTable::Text(int row, const QString& column) const {
    const int index = columnOf(column);
    return index >= 0 && index < rows_[row].size() ? rows_[row][index] : QString();
}

double ReferenceTable::Number(int row, const QString& column) const {
    return Text(row, column).toDouble();
}

int ReferenceTable::Whole(int row, const QString& column) const {
    return Text(row, column).toInt();
}
