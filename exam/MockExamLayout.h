#pragma once

#include <QString>

class QButtonGroup;
class QCheckBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMargins;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// Building blocks of the mock exam dialog's layout.
namespace MockExamLayout {

// Three exclusive scope items (全部试题, 收藏夹, 错题重做) with ids 0 to 2 that
// share the group's height evenly, the first selected.
QGroupBox* NewScopeGroup(QWidget* parent, QButtonGroup*& items, const QMargins& margins);

// The scope group: three exclusive items with ids 0 to 2, the first selected,
// centred near the top of `tab`.
QGroupBox* AddScopeGroup(QWidget* tab, QButtonGroup*& items);

// A frameless scroll area that fills `tab`; its column takes check boxes.
QScrollArea* AddBoxArea(QWidget* tab);
// A ticked check box at the end of the area's column.
QCheckBox* AddBox(QScrollArea* area, const QString& caption);

// The quantity grid of `tab`: two fields to a row, each with its label on the left.
QGridLayout* AddQuantityGrid(QWidget* tab);
// A quantity field (0 to 300, value 0) with its type label, at place `index`.
QSpinBox* AddQuantity(QGridLayout* grid, int index, const QString& type, QLabel*& label);

} // namespace MockExamLayout
