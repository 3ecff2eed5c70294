#include "ImportRun.h"

#include "BankModel.h"
#include "ImportRecord.h"
#include "QuestionAppend.h"
#include "QuestionShape.h"

namespace {

// The set's own category numbers lie far above any number of the file, so
// that a number of the file a question names is never taken for one of them.
constexpr int SetCategoryBase = 1 << 29;

OptionStyle optionsOf(const PlannedType& type) {
    if (!type.options)
        return OptionStyle::None;
    return type.severalKeys ? OptionStyle::Multiple : OptionStyle::Single;
}

SourcePlace placeOf(const ImportPlace& at) {
    SourcePlace place;
    place.label = at.Text();
    return place;
}

// Subjects and chapters the plan makes; returns each chapter's number for the set.
std::vector<int> addCategories(QuestionSet& set, const ImportPlan& plan, int top) {
    QHash<QString, int> subjects; // new subjects by name
    std::vector<int> chapters;
    int next = SetCategoryBase;
    for (const PlannedChapter& c : plan.chapters) {
        if (c.id != 0) {
            chapters.push_back(c.id);
            continue;
        }
        int subject = c.subjectId;
        if (subject == 0) {
            auto it = subjects.constFind(c.subjectName);
            if (it == subjects.constEnd()) {
                set.categories.push_back({++next, top, QStringLiteral("1"), c.subjectName, {}});
                it = subjects.insert(c.subjectName, next);
            }
            subject = *it;
        }
        set.categories.push_back({++next, subject, QStringLiteral("1"), c.name, {}});
        chapters.push_back(next);
    }
    return chapters;
}

void addQuestions(QuestionSet& set, const ImportPlan& plan, const std::vector<int>& chapters) {
    QString lastKey;
    for (std::size_t i = 0; i < plan.questions.size(); ++i) {
        const ParsedQuestion& q = plan.questions[i];
        const int number = int(i) + 1;
        const int group = GroupOfQuestion(set.groups, q, number, lastKey, placeOf(q.at));
        set.questions.push_back({number, group, chapters[std::size_t(plan.chapterOf[i])], q.type,
                                 q.text, q.options, q.answer, q.explanation, QString(),
                                 placeOf(q.at), placeOf(q.at)});
    }
}

// Every type the plan uses, with the options its questions show: a type the
// file has is not added again, but one no question of the file uses yet is
// settled so (a 多选题 of a bank without questions takes check boxes).
void addTypes(QuestionSet& set, const ImportPlan& plan) {
    QHash<QString, PlannedType> types;
    QStringList order;
    for (const PlannedType& t : plan.newTypes) {
        types.insert(t.name, t);
        order << t.name;
    }
    for (const ParsedQuestion& q : plan.questions) {
        auto it = types.find(q.type);
        if (it == types.end()) {
            it = types.insert(q.type,
                              {q.type, 1, TakesOptions(q), false}); // points only for a new one
            order << q.type;
        }
        it->severalKeys = it->severalKeys || TakesSeveralLetters(q);
    }
    for (const QString& name : order) {
        const PlannedType& t = types[name];
        set.types.push_back({t.name, t.points, optionsOf(t), QString(), {}});
    }
}

} // namespace

int GroupOfQuestion(std::vector<BankGroup>& groups, const ParsedQuestion& q, int number,
                    QString& lastKey, const SourcePlace& at) {
    const bool joins = !q.groupKey.isEmpty() && q.groupKey == lastKey;
    lastKey = q.groupKey;
    if (q.groupKey.isEmpty())
        return number;
    if (!joins)
        groups.push_back({number, q.groupText, 0, at});
    ++groups.back().members;
    return groups.back().number;
}

QuestionSet QuestionSetOf(const ImportPlan& plan) {
    QuestionSet set;
    set.explanationsOptional = true;
    addTypes(set, plan);
    addQuestions(set, plan, addCategories(set, plan, plan.top));
    return set;
}

ImportOutcome RunImport(TDbConnection& connection, const ImportPlan& plan, const QString& file) {
    ImportOutcome outcome;
    QStringList newTypes;
    for (const PlannedType& t : plan.newTypes)
        newTypes << t.name;
    const AppendReport report =
        AppendQuestions(connection, QuestionSetOf(plan), [&](const AppendReport& added) {
            ImportAdditions additions;
            for (const int number : added.numbers)
                if (number != 0)
                    additions.questions.push_back(number);
            for (const int category : added.categories)
                additions.categories.push_back(category);
            additions.types = newTypes;
            outcome.recordId = RecordImport(connection, file, additions);
        });
    outcome.imported = report.questions;
    for (const QString& problem : report.refused)
        outcome.refused.push_back({{}, problem, true});
    return outcome;
}
