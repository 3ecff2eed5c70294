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

// Whether a question of this type and key is judged by the candidate
// ("自评：对/错" under its answer): subjective questions, and fill-in questions
// whose key is not a short exact answer.
bool NeedsSelfScore(const QString& type, const QString& key);
// The row "你的答案：…" shown beside the key of a question answered before.
QString EarlierAnswerLine(const QString& given);
// The self-score choice of question `number`: radio buttons "S⟨number⟩/1" (对)
// and "S⟨number⟩/0" (错).
QString SelfScoreLine(int number);
