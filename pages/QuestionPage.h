#pragma once

#include <QString>
#include <QStringList>

class TDbConnection;
struct TPaperRequest;

// Writes the paper of the request's XiaoTiList (in the order its PageMode asks
// for, under its title, with its earlier answers) to css/Question.html in the
// data folder and makes it the current paper: the request, its answer key
// ShiTiList, no grading yet, and PaperShown set when a question was written
// (kept as it was otherwise). The file is replaced whole at the end: a build
// that fails leaves the previous page and the current paper as they were.
// Raises PageError for an empty XiaoTiList (before anything changes) or a file
// that cannot be written, DbError for a failing query.
void BuildQuestionPage(const TPaperRequest& request);

// The same page of the request written to `path` from the data file of
// `connection`, without becoming the current paper (a preview of questions
// not yet in the bank). Raises as BuildQuestionPage does.
void WriteQuestionPageFile(const TPaperRequest& request, TDbConnection& connection,
                           const QString& path);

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
