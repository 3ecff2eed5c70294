/*
 * A QLayout that owns its items and places them in rows. One routine, arrange, serves both to
 * measure, for heightForWidth, and to place the items, for setGeometry, so the height a width asks
 * for matches what is laid out. Hidden (empty) items take no room.
 */
#include "FlowLayout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget* parent, int spacing, int rowSpacing)
    : QLayout(parent)
    , spacing_(spacing)
    , rowSpacing_(rowSpacing) {}

TFlowLayout::~TFlowLayout() {
    // The layout owns its items and deletes them; their widgets are not deleted here.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int TFlowLayout::count() const {
    return int(items_.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    // QList::value returns nullptr past the end, which QLayout expects of itemAt.
    return items_.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return {};
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

// The widest item: narrower than that, nothing can be shown whole.
QSize TFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Everything on one row.
QSize TFlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing_ : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TFlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // Wraps only when the row already holds an item, so an item wider than the area gets a row
        // of its own. area.right() + 1 is the first x past the area, and x already includes the
        // spacing after the previous item.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + rowSpacing_;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing_;
        rowHeight = qMax(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // y started at the top margin, so the result counts both margins. One row of 29-pixel buttons
    // with margins 5 and 6 gives 5 + 29 + 6 = 40.
    return y + rowHeight - rect.y() + m.bottom();
}
