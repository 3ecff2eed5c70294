#pragma once

#include "ParsedQuestion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class TDbConnection;

// What an import needs to know of the data file it goes into.
struct TargetCategory {
    int id = 0;
    int parent = 0;
    QString name;
    QString attribute;
};

struct TargetBank {
    std::vector<TargetCategory> categories;
    QHash<QString, double> typePoints; // the types the file has, with their points
    QHash<QString, QString> typeNotes; // and their notes
    QSet<QString> fingerprints;        // of every question it holds (QuestionFingerprint)

    // The top category (父级编号 0); 0 when the file has none or several.
    int Top() const;
    const TargetCategory* Find(int id) const;
    // The child of `parent` named `name`; 0 when there is none.
    int Child(int parent, const QString& name) const;
};

TargetBank ReadTargetBank(TDbConnection& connection);

// Where the questions of a file go. Every chapter a plan makes lies two levels
// below the top, where a mock exam draws from (MockExamReach).
struct ImportTarget {
    enum class Kind {
        // Under a subject of the top named `subject` (made if missing), each
        // category path of the file a chapter of its own (joined by "/").
        Subject,
        // All questions into the existing chapter `chapter`.
        Chapter,
        // A bank of its own: the first part of a path is the subject, the
        // rest the chapter; a path of one part is a chapter of `subject`.
        WholeBank,
    };
    Kind kind = Kind::Subject;
    QString subject;
    int chapter = 0;
    // A WholeBank into a bank made for the file once the user says "导入".
    bool newBank = false;
};

// A chapter the questions go into: one that exists (`id`) or a new one under
// an existing subject (`subjectId`) or under a new subject (`subjectName`).
struct PlannedChapter {
    int id = 0;
    int subjectId = 0;
    QString subjectName;
    QString name;
    QString Caption() const; // "科目/章节" as the preview lists it
};

struct PlannedType {
    QString name;
    double points = 1;
    bool options = true;      // shows options
    bool severalKeys = false; // as check boxes
};

// The questions that will be appended, in the file's order; a multi-question
// group's members stand together. Questions refused by their reader, found in
// the target or earlier in the file, or whose group cannot stand are left out
// with a problem each.
struct ImportPlan {
    std::vector<ParsedQuestion> questions;
    std::vector<int> chapterOf; // per question: an index into `chapters`
    std::vector<PlannedChapter> chapters;
    std::vector<PlannedType> newTypes;
    std::vector<ImportProblem> problems; // of the plan, besides the reader's
    int skippedDuplicates = 0;
    int top = 0; // the target's top category, the parent of new subjects

    // "单选题 12 道" by type in the order first met, and by chapter.
    QList<QPair<QString, int>> CountsByType() const;
    QList<QPair<QString, int>> CountsByChapter() const;
};

ImportPlan PlanImport(const ParsedFile& file, const TargetBank& target, const ImportTarget& where);

// The name of a subject made for a file: its base name ("二级C++练习.xlsx" → "二级C++练习").
QString SubjectNameOfFile(const QString& path);
