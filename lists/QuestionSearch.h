#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDbQuery;

// The statements of the question search, each run on the query handed in.
namespace QuestionSearch {

// The names of the scope entries: the categories whose parent is a child of a
// top-level category, in the order the database returns them.
QStringList ScopeEntryNames(TDbQuery& query);

// The scope of a search: every category named by one of `names`, at any level,
// followed by the direct sub-categories of those. Empty when no category bears
// one of the names.
std::vector<int> ScopeNumbers(TDbQuery& query, const QStringList& names);

// Opens on `query` all columns of the questions within `scope` whose 题目内容
// matches `text` as typed anywhere (not trimmed), or as the bank stores what
// the screen shows (AsStoredMarkup). The text is bound, never spliced into the
// statement; LIKE's wildcards in it keep their meaning: "%" stands for any run
// of characters, "_" for any one character.
void OpenMatches(TDbQuery& query, const QString& text, const std::vector<int>& scope);

// `text` as a bank text writes it: "&", "<" and ">" as "&amp;", "&lt;", "&gt;".
QString AsStoredMarkup(const QString& text);

// The LIKE pattern that finds `text` anywhere; its own wildcards stay wildcards.
QString ContainsPattern(const QString& text);

// Whether LIKE would find `text` anywhere exactly as it is: it holds no
// wildcard, no ASCII letter (whose case LIKE ignores) and no NUL (where LIKE's
// pattern ends), so a plain search (CONTAINS_TEXT) finds the same questions.
// A very long text stays with LIKE, which refuses patterns beyond its limit.
bool IsPlainPiece(const QString& text);

} // namespace QuestionSearch
