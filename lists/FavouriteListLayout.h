#pragma once

#include <QString>
#include <QStyle>

class QAbstractItemModel;
class QPushButton;
class QTableView;
class QWidget;

// Building blocks of the question list dialog and the search dialog.
namespace FavouriteListLayout {

// A grid showing the three columns of `model` ("序号", "    题目内容",
// "题目类型"): a header row, no row header, rows 20 pixels high, whole-row
// selection, columns the user can resize, nothing to edit. The outer columns
// fit their sample texts in the grid's font, the content column is 640 pixels
// wide.
QTableView* AddGrid(QWidget* parent, QAbstractItemModel* model);

// A button with an icon of the style, `width` × 25 pixels.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int width,
                       QStyle::StandardPixmap icon);

} // namespace FavouriteListLayout
