#pragma once

#include <QString>
#include <QStyle>

class QFont;
class QPushButton;
class QTableWidget;
class QWidget;

// Building blocks of the question list dialog and the search dialog.
namespace FavouriteListLayout {

// A grid of three columns headed "序号", "    题目内容" and "题目类型": a header
// row, no row header, rows 20 pixels high, whole-row selection, columns the
// user can resize, nothing to edit. The outer columns fit their sample texts
// in the grid's font, the content column is 640 pixels wide.
QTableWidget* AddGrid(QWidget* parent);

// Puts the texts of one row into the grid's row `row`; the content cell shows
// its whole text as a tooltip too.
void SetRow(QTableWidget* grid, int row, const QString& number, const QString& content,
            const QString& type);

// A button with an icon of the style, `width` × 25 pixels.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int width,
                       QStyle::StandardPixmap icon);

} // namespace FavouriteListLayout
