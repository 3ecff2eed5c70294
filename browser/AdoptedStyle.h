#pragma once

#include <QString>

// A statement that adds `css` to the page as an adopted style sheet: no
// element is added to the page. Run before the parser has created the first
// elements (a page script at document creation), it makes the sheet once they
// are there, since a sheet adopted before that does not take effect.
QString AdoptStyleStatement(const QString& css);
