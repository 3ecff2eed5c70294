#pragma once

#include <QString>

// A statement for the report's browser, run before the written report is
// closed: on screen, the rows of the tally table are laid out only when they
// come near the view. A paper whose types change every few questions has
// thousands of rows, and a table is laid out as a whole; rows shown as flex
// boxes of the same widths can be skipped one by one. The rows stay in the
// document, with their cells and texts.
QString ReportRowsStyleStatement();
