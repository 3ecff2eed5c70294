/*
 * Backs the question grid with a table model over a TListedQuestions list. SetQuestions replaces
 * the list and resets the per-row cache. data and headerData answer the view. A content cell's
 * plain text is made on its first request and kept in shown_, and made_ marks which rows are done.
 */
#include "QuestionListModel.h"

#include "ReviewCells.h"

namespace {

enum Column { Number, Content, Type, ColumnCount };

} // namespace

void TQuestionListModel::SetQuestions(TListedQuestions questions) {
    beginResetModel();
    questions_ = std::move(questions);
    // The cache is emptied and sized to the new list, since the old texts belong to other
    // questions.
    shown_.assign(questions_.Count(), QString());
    made_.assign(questions_.Count(), false);
    endResetModel();
}

int TQuestionListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // An empty list still has one row, the placeholder "没有题目".
    return questions_.Count() == 0 ? 1 : int(questions_.Count());
}

int TQuestionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TQuestionListModel::data(const QModelIndex& index, int role) const {
    // rowCount counts the placeholder, so its row passes this check and cellText handles it.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::ToolTipRole && index.column() == Content)
        return cellText(index.row(), Content); // the whole text where the column cuts it
    return {};
}

QString TQuestionListModel::cellText(int row, int column) const {
    if (questions_.Count() == 0)
        return column == Content ? QStringLiteral("没有题目") : QString();
    switch (column) {
    case Number:
        // 序号 counts from 1.
        return QString::number(row + 1);
    case Content:
        return shownContent(size_t(row));
    default:
        return questions_.Type(size_t(row));
    }
}

const QString& TQuestionListModel::shownContent(size_t row) const {
    if (!made_[row]) {
        shown_[row] = ReviewPlainText(questions_.Content(row));
        made_[row] = true;
    }
    return shown_[row];
}

QVariant TQuestionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return QStringLiteral("序号");
    case Content:
        return QStringLiteral("    题目内容");
    case Type:
        return QStringLiteral("题目类型");
    default:
        return {};
    }
}

Qt::ItemFlags TQuestionListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
