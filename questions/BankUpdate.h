#pragma once

#include <QString>

class TDbConnection;

// A newer version of the shipped bank taken into the user's copy of it, with
// the user's history kept. Questions are matched by their identity (小题.标识);
// in a copy from before identities, by type and text.
//  - a question of both is updated where its text, options, key, explanation,
//    type, group or category differ, under the number it has in the copy, so
//    favourites, stored tests, given answers and the wrong-answer book still
//    name it;
//  - a question only in the new version is added after the copy's numbers;
//  - a shipped question the new version lacks leaves the catalogue (its
//    category becomes 0) and stays for the stored tests that name it.
// The catalogue and the tips become the new version's (categories the copy
// has of its own stay); new types come with their points, the points of the
// copy's types stay; the parameters stay but for the version, and parameters
// the copy lacks are added. Questions of the candidate's own (no 题库版本)
// are never touched.
struct TBankUpdate {
    QString fromVersion; // 题库版本 of the copy; empty for a copy without one
    QString toVersion;
    int changed = 0;
    int added = 0;
    int removed = 0;

    // "更新 N 题，新增 N 题，删除 N 题"
    QString Counts() const;
    bool ChangesQuestions() const { return changed + added + removed > 0; }
};

// The version row of a bank.
inline constexpr char16_t BankVersionKey[] = u"题库版本";
QString BankVersionOf(TDbConnection& connection);
// True when `candidate` is a later version than `installed` (numbers compared
// part by part, "2.10" after "2.9"); any version is later than none.
bool IsLaterVersion(const QString& candidate, const QString& installed);

// What taking `shipped` into `copy` would change; reads only.
TBankUpdate PlanBankUpdate(TDbConnection& copy, TDbConnection& shipped);
// Takes `shipped` into `copy` in one transaction: whole or not at all. Raises
// DbError, and the copy is then as it was.
TBankUpdate ApplyBankUpdate(TDbConnection& copy, TDbConnection& shipped);
