/*
 * Builds the favourites list's widgets in fixed sizes. AddGrid makes a read-only table over a
 * given model, with one selectable row at a time and three sized columns. AddButton makes a named
 * push button of fixed size with an icon from the parent's style. Both put the widget under
 * parent.
 */
#include "FavouriteListLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace FavouriteListLayout {

QTableView* AddGrid(QWidget* parent, QAbstractItemModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setModel(model);
    // The headers' own minimums follow the font and would override the sizes below.
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(8);
    grid->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* header = grid->horizontalHeader();
    header->setMinimumSectionSize(8);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    // The number and type columns follow the parent's font, wide enough for " 100" and for the
    // header 题目类型 plus 8 pixels; the text column is a fixed 640.
    const QFontMetrics metrics(parent->font());
    grid->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral(" 100")) + 8);
    grid->setColumnWidth(1, 640);
    grid->setColumnWidth(2, metrics.horizontalAdvance(QStringLiteral("题目类型")) + 8);
    return grid;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int width,
                       QStyle::StandardPixmap icon) {
    // parent is dereferenced for its style, so it must not be null.
    auto* button = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    button->setObjectName(QLatin1String(name));
    // Height is fixed at 25; only the width varies by caller.
    button->setFixedSize(width, 25);
    return button;
}

} // namespace FavouriteListLayout
