#pragma once

#include <QString>

// How the texts of a table's cells are taken: as the page's markup, as plain
// text (its <, > and & escaped), or by looking (markup when the cell holds a
// tag of HTML or a character reference, as an exported bank does).
enum class CellMarkup { Detect, Html, Plain };

QString CellAsPageText(const QString& cell, CellMarkup markup);

// Whether a text holds an HTML tag (<br />, <sup>, </p>…) or a character
// reference (&lt;, &#8730;). "vector<int>" and "a < b" hold neither.
bool LooksLikeMarkup(const QString& text);
