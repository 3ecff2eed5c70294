/*
 * Plans an import without writing anything. ReadTargetBank reads, in one read transaction, the
 * bank's categories, the points and notes of its types, and a fingerprint of each question's stem
 * and options. PlanImport runs a Planner over the parsed questions. The Planner drops refused
 * questions and duplicates of the bank or of earlier file questions, and keeps the members of a
 * group together. It gives each kept question an index into plan.chapters, whose entries are
 * existing chapters or chapters to create. Types the bank lacks are listed as new, and the count
 * methods summarize the finished plan.
 */
#include "ImportPlan.h"

#include "PreparedStatement.h"
#include "QuestionFingerprint.h"
#include "QuestionShape.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

const QString unsorted = QStringLiteral("未分章节");

struct Planner {
    const TargetBank& target;
    const ImportTarget& where;
    ImportPlan plan;
    // The 0x1F separator keeps the pair ("a/b", "c") apart from ("a", "b/c").
    QHash<QString, int> chapterIndex; // "subject\x1fchapter" -> index into plan.chapters
    QSet<QString> seen;               // fingerprints of the target and of the file so far
    QHash<QString, int> newTypeIndex;

    // Each subject and chapter pair gets one entry, reused by later questions. The subject is
    // looked up under the bank's single top category. A subject that is not found only has its
    // name recorded; for a found one the chapter is looked up, and Child gives 0 when that chapter
    // is not there yet.
    int chapterFor(const QString& subject, const QString& chapter) {
        const QString key = subject + QChar(u'\x1f') + chapter;
        if (const auto it = chapterIndex.constFind(key); it != chapterIndex.constEnd())
            return *it;
        PlannedChapter planned;
        planned.name = chapter;
        planned.subjectId = target.Child(target.Top(), subject);
        if (planned.subjectId == 0)
            planned.subjectName = subject;
        else
            planned.id = target.Child(planned.subjectId, chapter);
        plan.chapters.push_back(planned);
        chapterIndex.insert(key, int(plan.chapters.size()) - 1);
        return int(plan.chapters.size()) - 1;
    }

    // With a chosen chapter every question goes to entry 0. The entry is created on the first call
    // and recorded under an empty key, and nothing else adds to chapterIndex in this mode.
    int existingChapter() {
        if (!chapterIndex.isEmpty())
            return 0;
        PlannedChapter planned;
        planned.id = where.chapter;
        if (const TargetCategory* c = target.Find(where.chapter)) {
            planned.name = c->name;
            planned.subjectId = c->parent;
        }
        plan.chapters.push_back(planned);
        chapterIndex.insert(QString(), 0);
        return 0;
    }

    // In Subject mode the whole path, joined by '/', names a chapter of the chosen subject. In
    // WholeBank mode a path of two or more parts supplies its own subject, so ["数学", "函数", "一次函数"]
    // gives subject 数学 and chapter "函数/一次函数". A shorter path goes under where.subject, and an
    // empty path goes to 未分章节.
    int chapterOf(const ParsedQuestion& q) {
        const QStringList& path = q.categoryPath;
        switch (where.kind) {
        case ImportTarget::Kind::Chapter:
            return existingChapter();
        case ImportTarget::Kind::Subject:
            return chapterFor(where.subject, path.isEmpty() ? unsorted : path.join(u'/'));
        case ImportTarget::Kind::WholeBank:
            if (path.size() >= 2)
                return chapterFor(path[0], path.mid(1).join(u'/'));
            return chapterFor(where.subject, path.isEmpty() ? unsorted : path[0]);
        }
        return 0;
    }

    // A type the bank lacks is listed once, with one problem. severalKeys is ORed over every
    // question of that type, so one question taking several letters is enough to set it.
    void noteType(const ParsedQuestion& q) {
        if (target.typePoints.contains(q.type))
            return;
        auto it = newTypeIndex.constFind(q.type);
        if (it == newTypeIndex.constEnd()) {
            plan.newTypes.push_back({q.type, 1, TakesOptions(q), false});
            it = newTypeIndex.insert(q.type, int(plan.newTypes.size()) - 1);
            plan.problems.push_back(
                {q.at, QStringLiteral("题库中没有题型“%1”，将以每题 1 分添加").arg(q.type), false});
        }
        plan.newTypes[*it].severalKeys |= TakesSeveralLetters(q);
    }

    // The fingerprint is added when first seen, so a second copy in the file is skipped just like
    // a copy of a bank question; each skip is counted and reported with the flag set to true.
    bool fresh(const ParsedQuestion& q) {
        const QString print = QuestionFingerprint(q.text, q.options);
        if (!seen.contains(print)) {
            seen.insert(print);
            return true;
        }
        ++plan.skippedDuplicates;
        plan.problems.push_back(
            {q.at, QStringLiteral("与题库中或文件前面的一道题相同，跳过"), true});
        return false;
    }

    void take(const ParsedQuestion& q) {
        noteType(q);
        plan.questions.push_back(q);
        plan.chapterOf.push_back(chapterOf(q));
    }

    // The sound members of a group, in one chapter; a group of one becomes a
    // question with the common text before its stem; one of mixed types is
    // left out (a paper shows a group under one type).
    void takeGroup(std::vector<ParsedQuestion> members) {
        if (members.size() == 1) {
            ParsedQuestion& q = members[0];
            q.text = q.groupText + QStringLiteral("<br />") + q.text;
            q.groupKey.clear();
            q.groupText.clear();
            return take(q);
        }
        for (const ParsedQuestion& q : members)
            if (q.type != members[0].type) {
                for (const ParsedQuestion& m : members)
                    plan.problems.push_back(
                        {m.at, QStringLiteral("同一组材料下的题目类型必须相同，这一组没有导入"),
                         true});
                return;
            }
        const int chapter = chapterOf(members[0]);
        for (ParsedQuestion& q : members) {
            noteType(q);
            plan.questions.push_back(std::move(q));
            plan.chapterOf.push_back(chapter);
        }
    }

    void run(const std::vector<ParsedQuestion>& questions) {
        // Starts from the bank's fingerprints. Only consecutive questions with the same non-empty
        // groupKey form a group, so the same key appearing again later starts a separate group.
        seen = target.fingerprints;
        for (std::size_t i = 0; i < questions.size();) {
            const QString key = questions[i].groupKey;
            std::size_t end = i + 1;
            while (!key.isEmpty() && end < questions.size() && questions[end].groupKey == key)
                ++end;
            std::vector<ParsedQuestion> members;
            for (; i < end; ++i)
                if (!questions[i].refused && fresh(questions[i]))
                    members.push_back(questions[i]);
            if (members.empty())
                continue;
            if (key.isEmpty())
                take(members[0]);
            else
                takeGroup(std::move(members));
        }
    }
};

} // namespace

// The id of the only category whose parent is 0, or 0 when there is none or more than one.
// Child(0, …) then gives 0, so every subject is planned as new.
int TargetBank::Top() const {
    int top = 0;
    for (const TargetCategory& c : categories)
        if (c.parent == 0) {
            if (top != 0)
                return 0;
            top = c.id;
        }
    return top;
}

const TargetCategory* TargetBank::Find(int id) const {
    for (const TargetCategory& c : categories)
        if (c.id == id)
            return &c;
    return nullptr;
}

int TargetBank::Child(int parent, const QString& name) const {
    if (parent == 0)
        return 0;
    for (const TargetCategory& c : categories)
        if (c.parent == parent && c.name == name)
            return c.id;
    return 0;
}

TargetBank ReadTargetBank(TDbConnection& connection) {
    TReadTransaction read(connection);
    TargetBank bank;
    TPreparedStatement categories(connection,
                                  QStringLiteral("SELECT 编号,父级编号,名称,属性 FROM 题目类别"));
    while (categories.Step())
        bank.categories.push_back({int(categories.Integer(0)), int(categories.Integer(1)),
                                   categories.Text(2), categories.Text(3)});
    TPreparedStatement types(connection,
                             QStringLiteral("SELECT 题目类型,分数,类型说明 FROM 类型说明"));
    while (types.Step()) {
        bank.typePoints.insert(types.Text(0), types.Text(1).toDouble());
        bank.typeNotes.insert(types.Text(0), types.Text(2));
    }
    // The LEFT JOIN with this ordering puts each question's rows together with its options in
    // order. A question without options yields one row whose option text is empty, and the empty
    // check below skips it.
    TPreparedStatement questions(
        connection, QStringLiteral("SELECT q.小题号,q.题目内容,o.答题选项 FROM 小题 q LEFT JOIN "
                                   "答案选项 o ON o.小题号=q.小题号 ORDER BY q.小题号,o.答案编号"));
    qint64 number = -1;
    QString stem;
    QStringList options;
    // The rows of one question come together; its fingerprint is taken at the next.
    auto flush = [&] {
        if (number >= 0)
            bank.fingerprints.insert(QuestionFingerprint(stem, options));
    };
    while (questions.Step()) {
        if (questions.Integer(0) != number) {
            flush();
            number = questions.Integer(0);
            stem = questions.Text(1);
            options.clear();
        }
        if (!questions.Text(2).isEmpty())
            options << questions.Text(2);
    }
    flush();
    return bank;
}

// Chapters in subjects still to be created are shown as "subject/chapter".
QString PlannedChapter::Caption() const {
    return subjectName.isEmpty() ? name : subjectName + QLatin1Char('/') + name;
}

// Types are listed in the order they first appear among the planned questions.
QList<QPair<QString, int>> ImportPlan::CountsByType() const {
    QList<QPair<QString, int>> counts;
    for (const ParsedQuestion& q : questions) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == q.type; });
        if (it == counts.end())
            counts.append({q.type, 1});
        else
            ++it->second;
    }
    return counts;
}

// Every planned chapter appears, in plan order, and each chapterOf entry indexes into this list,
// so the counts line up with plan.chapters.
QList<QPair<QString, int>> ImportPlan::CountsByChapter() const {
    QList<QPair<QString, int>> counts;
    for (const PlannedChapter& c : chapters)
        counts.append({c.Caption(), 0});
    for (const int chapter : chapterOf)
        ++counts[chapter].second;
    return counts;
}

ImportPlan PlanImport(const ParsedFile& file, const TargetBank& target, const ImportTarget& where) {
    Planner planner{target, where, {}, {}, {}, {}};
    planner.plan.top = target.Top();
    planner.run(file.questions);
    return std::move(planner.plan);
}

// completeBaseName drops only the last suffix, so "物理.第一册.xlsx" gives "物理.第一册". A name that is
// empty after trimming falls back to 导入的试题.
QString SubjectNameOfFile(const QString& path) {
    const QString name = QFileInfo(path).completeBaseName().trimmed();
    return name.isEmpty() ? QStringLiteral("导入的试题") : name;
}
