/*
 * Decides which parts of a question set may be added to a data file and collects a "place:
 * message" line for each problem. SetChecker::Run indexes the set's groups and members, then
 * checks the types, the categories with their levels, each question and finally each group. Each
 * step reads what earlier ones recorded in check_: type options, refused categories and levels,
 * per-question refused flags. A refusal spreads: a category below a refused one, a question of a
 * refused type or category, and every member of a faulty group are refused too.
 */
#include "QuestionSetCheck.h"

#include "BankValidator.h"

#include <algorithm>

namespace {

void report(BankErrors& errors, const SourcePlace& at, const QString& message) {
    errors << QStringLiteral("%1: %2").arg(at.Text(), message);
}

QString optionsName(OptionStyle style) {
    switch (style) {
    case OptionStyle::Single:
        return QStringLiteral("单选");
    case OptionStyle::Multiple:
        return QStringLiteral("多选");
    case OptionStyle::None:
        break;
    }
    return QStringLiteral("无选项");
}

class SetChecker final {
public:
    SetChecker(const QuestionSet& set, const FileCatalogue& file)
        : set_(set)
        , file_(file) {
        // Sized to the set at once, so checkQuestion and checkGroups can index it by question.
        check_.refused.assign(set.questions.size(), false);
    }

    SetCheck Run() {
        for (const BankGroup& g : set_.groups)
            groups_.insert(g.number);
        for (size_t i = 0; i < set_.questions.size(); ++i)
            members_[set_.questions[i].group].push_back(i);
        checkTypes();
        checkCategories();
        for (size_t i = 0; i < set_.questions.size(); ++i)
            checkQuestion(i);
        checkGroups();
        return std::move(check_);
    }

private:
    // A type the file has keeps the file's options once they are settled.
    void checkTypes() {
        QSet<QString> names;
        for (const BankType& t : set_.types) {
            const FileType* there = file_.Type(t.name);
            QString problem;
            // For a repeated name only the later occurrence is reported, but refusedTypes holds
            // names, so every occurrence of that name loses its options below.
            if (t.name.isEmpty() || names.contains(t.name))
                problem = QStringLiteral("题目类型“%1”为空或重复").arg(t.name);
            else if (there && there->settled && there->options != t.options)
                problem = QStringLiteral("题目类型“%1”在数据文件中是%2，这里是%3")
                              .arg(t.name, optionsName(there->options), optionsName(t.options));
            else if (!there && t.score <= 0)
                problem = QStringLiteral("题目类型“%1”缺少 @分数").arg(t.name);
            names.insert(t.name);
            if (!problem.isEmpty()) {
                report(check_.problems, t.at, problem);
                check_.refusedTypes.insert(t.name);
            }
        }
        // The set's options are entered first and win over the file's; a file type whose name the
        // set refused gets none, so its questions are refused as well.
        for (const BankType& t : set_.types)
            if (!check_.refusedTypes.contains(t.name))
                check_.options.insert(t.name, t.options);
        for (const FileType& t : file_.types)
            if (!check_.options.contains(t.name) && !check_.refusedTypes.contains(t.name))
                check_.options.insert(t.name, t.options);
    }

    QString categoryProblem(const BankCategory& c) const {
        if (c.name.trimmed().isEmpty())
            return QStringLiteral("类别名称为空");
        // Parent 0 marks a top-level category, which the set may not add.
        if (c.parent == 0)
            return QStringLiteral("数据文件已有顶层类别，不能再添加一个");
        if (!declared_.contains(c.parent) && !file_.categories.contains(c.parent))
            return QStringLiteral("父级编号 %1 不存在").arg(c.parent);
        return {};
    }

    void checkCategories() {
        QSet<int> repeated;
        for (const BankCategory& c : set_.categories) {
            if (declared_.contains(c.id))
                repeated.insert(c.id);
            // For a repeated number declared_ keeps the last, and every category with that number
            // is refused below.
            declared_.insert(c.id, &c);
        }
        for (const BankCategory& c : set_.categories) {
            QString problem = categoryProblem(c);
            if (repeated.contains(c.id))
                problem = QStringLiteral("类别编号 %1 重复").arg(c.id);
            if (!problem.isEmpty()) {
                report(check_.problems, c.at, problem);
                check_.refusedCategories.insert(c.id);
            }
        }
        for (const BankCategory& c : set_.categories)
            levelOf(c);
    }

    // The level of a category the set declares, counted up to one of the
    // file's; a category below a refused one or in a cycle is refused.
    int levelOf(const BankCategory& category) {
        if (const auto it = levels_.constFind(category.id); it != levels_.constEnd())
            return *it;
        if (check_.refusedCategories.contains(category.id))
            return -1;
        // The -1 marks the category as pending on the current path. For 60 under 61 and 61 under
        // 60: 61 finds 60 pending and is refused for the cycle, then 60 is refused because its
        // parent failed.
        levels_.insert(category.id, -1); // a cycle meets this first
        int level = -1;
        QString problem;
        // A parent the set declares takes precedence over a file category of the same number.
        if (const BankCategory* parent = declared_.value(category.parent)) {
            const bool cycle = levels_.contains(parent->id) && levels_.value(parent->id) < 0 &&
                               !check_.refusedCategories.contains(parent->id);
            const int above = cycle ? -1 : levelOf(*parent);
            if (cycle)
                problem = QStringLiteral("类别目录有循环");
            else if (above < 0)
                problem = QStringLiteral("父级类别 %1 有错误，没有添加").arg(parent->id);
            level = above < 0 ? -1 : above + 1;
        } else {
            // A set category under a file category of level 1 gets level 2.
            const int above = file_.categories.value(category.parent).level;
            if (above < 0)
                problem = QStringLiteral("父级类别 %1 不在类别目录的树中").arg(category.parent);
            level = above < 0 ? -1 : above + 1;
        }
        if (!problem.isEmpty()) {
            report(check_.problems, category.at, problem);
            check_.refusedCategories.insert(category.id);
        }
        levels_.insert(category.id, level);
        return level;
    }

    void checkCategoryOf(const BankQuestion& q, BankErrors& errors) {
        int level = -1;
        if (const BankCategory* c = declared_.value(q.category)) {
            if (check_.refusedCategories.contains(c->id))
                return report(errors, q.at,
                              QStringLiteral("所属类别 %1 有错误，没有添加").arg(q.category));
            level = levels_.value(c->id);
        } else if (file_.categories.contains(q.category)) {
            level = file_.categories.value(q.category).level;
        } else {
            return report(errors, q.at, QStringLiteral("所属类别 %1 不存在").arg(q.category));
        }
        // Only categories of level 2 or deeper may hold questions, whether the set's or the
        // file's.
        if (level < 2)
            report(errors, q.at, QStringLiteral("题目只能属于章或节（第二层及以下的类别）"));
    }

    void checkQuestion(size_t index) {
        const BankQuestion& q = set_.questions[index];
        BankErrors errors;
        // The first question with a number keeps it; each later one is refused as a repeat.
        if (numbers_.contains(q.number))
            report(errors, q.at, QStringLiteral("题号 %1 重复").arg(q.number));
        numbers_.insert(q.number);
        checkCategoryOf(q, errors);
        if (check_.refusedTypes.contains(q.type))
            report(errors, q.at, QStringLiteral("题目类型“%1”有错误，没有添加").arg(q.type));
        else if (!check_.options.contains(q.type))
            report(errors, q.at,
                   QStringLiteral("题目类型“%1”不在数据文件中，也没有一同添加").arg(q.type));
        else
            CheckQuestion(q, check_.options.value(q.type), errors, !set_.explanationsOptional);
        // A question whose group is its own number stands alone and needs no group entry.
        if (q.group != q.number && !groups_.contains(q.group))
            report(errors, q.at, QStringLiteral("题目所属的组 %1 不存在").arg(q.group));
        check_.refused[index] = !errors.isEmpty();
        check_.problems << errors;
    }

    // A group goes in whole or not at all.
    void checkGroups() {
        QSet<int> numbers;
        for (const BankGroup& g : set_.groups) {
            const std::vector<size_t> members =
                g.number == 0 ? std::vector<size_t>() : members_.value(g.number);
            BankErrors errors;
            checkGroup(g, members, errors);
            if (numbers.contains(g.number))
                report(errors, g.at, QStringLiteral("组号 %1 重复").arg(g.number));
            numbers.insert(g.number);
            const bool memberRefused = std::any_of(members.begin(), members.end(),
                                                   [&](size_t i) { return check_.refused[i]; });
            if (errors.isEmpty() && !memberRefused)
                continue;
            check_.problems << errors;
            // Each member not yet refused gets its own message, so every refused question has a
            // problem at its place.
            for (const size_t i : members) {
                if (!check_.refused[i])
                    report(check_.problems, set_.questions[i].at,
                           QStringLiteral("所在的组有错误，整组没有添加"));
                check_.refused[i] = true;
            }
        }
    }

    void checkGroup(const BankGroup& g, const std::vector<size_t>& members, BankErrors& errors) {
        if (g.text.trimmed().isEmpty())
            report(errors, g.at, QStringLiteral("组缺少共同的题干（大题内容）"));
        if (members.size() < 2)
            report(errors, g.at, QStringLiteral("一个组至少要有两道题"));
        CheckText(g.text, g.at, QStringLiteral("大题内容"), errors);
        QSet<QString> types;
        bool lead = false;
        for (const size_t i : members) {
            types.insert(set_.questions[i].type);
            // The lead is the member whose number equals the group number.
            lead = lead || set_.questions[i].number == g.number;
        }
        if (types.size() > 1)
            report(errors, g.at, QStringLiteral("同一组的题目类型必须相同"));
        if (!members.empty() && !lead)
            report(errors, g.at, QStringLiteral("组号 %1 不是组内任何一道题的题号").arg(g.number));
    }

    const QuestionSet& set_;
    const FileCatalogue& file_;
    SetCheck check_;
    QHash<int, const BankCategory*> declared_; // the set's categories by number
    QHash<int, int> levels_;                   // their levels, -1 for a refused one
    QSet<int> numbers_;                        // question numbers met so far
    QSet<int> groups_;                         // the numbers of the set's groups
    QHash<int, std::vector<size_t>> members_;  // questions by the number of their group
};

} // namespace

qsizetype SetCheck::Accepted() const {
    // The number of questions not refused.
    return std::count(refused.begin(), refused.end(), false);
}

SetCheck CheckQuestionSet(const QuestionSet& set, const FileCatalogue& file) {
    return SetChecker(set, file).Run();
}
