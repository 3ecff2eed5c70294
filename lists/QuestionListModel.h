#pragma once

#include "FavouriteList.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The rows of the question list: "序号", the text as the page shows it, and
// "题目类型"; a single row "没有题目" when no question is listed. A text is made
// plain only when the view first asks for it, so a list of tens of thousands
// of questions is filled at once and pays only for the rows it shows.
class TQuestionListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Lists these questions in this order, in place of what was listed.
    void SetQuestions(TListedQuestions questions);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cells' texts; the text column shows its whole text as a tooltip too.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Cells can be selected, never edited.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString cellText(int row, int column) const;
    const QString& shownContent(size_t row) const;

    TListedQuestions questions_;
    // The shown texts made so far, kept since painting asks again and again.
    mutable std::vector<QString> shown_;
    mutable std::vector<bool> made_;
};
