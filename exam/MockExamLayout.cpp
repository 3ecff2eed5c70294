/*
 * Builds the mock exam dialog's tab contents: the scope radio group, scrolled columns of check
 * boxes and a two-column grid of quantity fields. Each Add function for a group, area or grid
 * installs the tab's own layout, so a tab takes only one of them. AddBox works only on an area
 * from AddBoxArea, because it relies on that area's column layout and closing stretch.
 */
#include "MockExamLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace MockExamLayout {

namespace {

// A check box shows "&" as a shortcut mark unless it is doubled.
QString literalCaption(QString text) {
    // "A&B" becomes "A&&B", which the box shows as "A&B".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QVBoxLayout* columnOf(QScrollArea* area) {
    // The cast holds only for areas made by AddBoxArea, whose content has a QVBoxLayout.
    return static_cast<QVBoxLayout*>(area->widget()->layout());
}

// The scroll area lets a long list stay reachable inside the fixed dialog.
QScrollArea* scrollArea(QWidget* parent, QWidget* content) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // A resizable widget stretches the column to the viewport's width and scrolls only when it is
    // taller.
    area->setWidgetResizable(true);
    area->setWidget(content);
    // The tab's own background shows through.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

void fill(QWidget* tab, QWidget* child) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

} // namespace

QGroupBox* NewScopeGroup(QWidget* parent, QButtonGroup*& items, const QMargins& margins) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    // The button group is owned by the box and is handed back through `items`.
    items = new QButtonGroup(group);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(margins);
    // The items share the group's height evenly.
    const QString captions[] = {QStringLiteral("全部试题"), QStringLiteral("收藏夹"),
                                QStringLiteral("错题重做")};
    // Ids 0 to 2 match the MockScope values.
    for (int id = 0; id < 3; ++id) {
        auto* item = new QRadioButton(captions[id], group);
        items->addButton(item, id);
        // A stretch before each item and one after them give four equal gaps around the three
        // items.
        column->addStretch();
        column->addWidget(item);
    }
    column->addStretch();
    items->button(0)->setChecked(true);
    return group;
}

QGroupBox* AddScopeGroup(QWidget* tab, QButtonGroup*& items) {
    QGroupBox* group = NewScopeGroup(tab, items, QMargins(32, 8, 16, 8));
    group->setFixedSize(393, 209);

    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->addWidget(group, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch();
    return group;
}

QScrollArea* AddBoxArea(QWidget* tab) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(4);
    // This stretch keeps the boxes at the top; AddBox inserts before it.
    column->addStretch();
    QScrollArea* area = scrollArea(tab, content);
    fill(tab, area);
    return area;
}

QCheckBox* AddBox(QScrollArea* area, const QString& caption) {
    QVBoxLayout* column = columnOf(area);
    auto* box = new QCheckBox(literalCaption(caption), area->widget());
    box->setChecked(true);
    // count() - 1 is the stretch's index: after two boxes the count is 3, so the third box goes in
    // at 2.
    column->insertWidget(column->count() - 1, box); // before the closing stretch
    return box;
}

QGridLayout* AddQuantityGrid(QWidget* tab) {
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 20, 0, 12);
    auto* centred = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Columns: label, field, gap, label, field.
    grid->setColumnMinimumWidth(2, 40);
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    rows->addLayout(centred);
    rows->addStretch(); // the rows stay at the top however few there are
    fill(tab, scrollArea(tab, content));
    return grid;
}

QSpinBox* AddQuantity(QGridLayout* grid, int index, const QString& type, QLabel*& label) {
    // The nested grid reports the content widget of AddQuantityGrid as its parent, so the fields
    // scroll with it.
    QWidget* parent = grid->parentWidget();
    auto* field = new QSpinBox(parent);
    // quantityOf later keeps typed text within this maximum.
    field->setRange(0, 300);
    field->setValue(0);
    field->setMinimumWidth(64);
    field->setAlignment(Qt::AlignRight);
    label = new QLabel(type, parent);
    label->setTextFormat(Qt::PlainText);
    const int row = index / 2;
    // Index 0 goes to row 0, columns 0 and 1; index 1 to row 0, columns 3 and 4; index 2 to row 1,
    // columns 0 and 1. Column 2 is the gap.
    const int column = index % 2 * 3;
    grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, column + 1);
    return field;
}

} // namespace MockExamLayout
