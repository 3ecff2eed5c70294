#pragma once

#include <QString>
#include <QStringList>

// Writes the paper of XiaoTiList (in the order PageMode asks for) to
// css/Question.html in the data folder, builds its answer key ShiTiList and
// sets PaperShown when a question was written. The file is replaced whole at
// the end: a build that fails leaves the previous page as it was. Raises
// PageError for an empty XiaoTiList (before anything changes) or a file that
// cannot be written, DbError for a failing query.
void BuildQuestionPage(const QString& title);

// The first lines of every page the program writes: the html start tag, the
// head with its two meta lines and the title (inserted as it is).
QStringList DocumentStartLines(const QString& title);
