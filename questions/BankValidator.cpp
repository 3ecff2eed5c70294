/*
 * Checks a parsed bank against the rules the program needs and collects every problem as "place:
 * message" text instead of stopping at the first. ValidateBank walks the category tree first,
 * because the levels it returns decide which categories may hold questions. Types and parameters,
 * questions, groups, identities and tips follow, and each pass only adds to the shared error list.
 * CheckQuestion and CheckText are also exported, so one question or one text can be checked on its
 * own.
 */
#include "BankValidator.h"

#include "MarkupCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every message is prefixed with the place's own text, so each problem shows where in the source
// it lies.
void report(BankErrors& errors, const SourcePlace& at, const QString& message) {
    errors << QStringLiteral("%1: %2").arg(at.Text(), message);
}

// Follows parents from every node; a node that meets itself or an unknown
// parent is reported. Returns the level of every node (0 for a top node).
template <typename Node>
QHash<int, int> checkTree(const std::vector<Node>& nodes, const QString& what, BankErrors& errors) {
    // A duplicate id is reported, and the later node replaces the earlier one in the lookup, so
    // parents resolve to the last node with that id.
    QHash<int, const Node*> byId;
    for (const Node& n : nodes) {
        if (byId.contains(n.id))
            report(errors, n.at, QStringLiteral("%1编号 %2 重复").arg(what).arg(n.id));
        byId.insert(n.id, &n);
    }
    QHash<int, int> levels;
    for (const Node& n : nodes) {
        int level = 0;
        // Seeding the set with the node's own id catches a chain that returns to it. A chain that
        // runs into some other loop is caught when it meets a parent a second time, so every node
        // leading into a loop is reported too.
        QSet<int> seen{n.id};
        // The level counts completed steps up the chain: a node under the top gets 1 and its child
        // gets 2. A step that meets a missing parent or a loop breaks before it is counted, so the
        // node still gets the level of the steps taken.
        for (int parent = n.parent; parent != 0; ++level) {
            const auto it = byId.constFind(parent);
            if (it == byId.constEnd()) {
                report(errors, n.at, QStringLiteral("父级编号 %1 不存在").arg(parent));
                break;
            }
            if (seen.contains(parent)) {
                report(errors, n.at, QStringLiteral("%1目录有循环").arg(what));
                break;
            }
            seen.insert(parent);
            parent = (*it)->parent;
        }
        levels.insert(n.id, level);
    }
    return levels;
}

void checkKey(const BankQuestion& q, OptionStyle style, BankErrors& errors) {
    // Key problems point at the answer's own place when the parser recorded one, and otherwise at
    // the question.
    const SourcePlace& at = q.answerAt.line || !q.answerAt.label.isEmpty() ? q.answerAt : q.at;
    // A type without options must have none, and its answer is never matched against letters.
    if (style == OptionStyle::None) {
        if (!q.options.isEmpty())
            report(errors, q.at, QStringLiteral("“%1”不应有选项").arg(q.type));
        return;
    }
    if (q.options.size() < 2)
        report(errors, q.at, QStringLiteral("选择题至少需要两个选项"));
    static const QRegularExpression letters(QStringLiteral("^[A-H]+$"));
    // Only capital letters A to H pass, so later checks can index options by the letter minus 'A'.
    // A key that fails here gets no further key checks.
    if (!letters.match(q.answer).hasMatch()) {
        report(errors, at, QStringLiteral("答案“%1”应由选项字母组成").arg(q.answer));
        return;
    }
    // Each letter past the last option is reported: with three options, "AD" reports D, since 'D'
    // - 'A' is 3.
    for (const QChar c : q.answer)
        if (c.unicode() - 'A' >= q.options.size())
            report(errors, at, QStringLiteral("答案中的 %1 没有对应的选项").arg(c));
    if (style == OptionStyle::Single && q.answer.size() != 1)
        report(errors, at, QStringLiteral("单选答案只能是一个字母"));
    if (style == OptionStyle::Multiple) {
        if (q.answer.size() < 2)
            report(errors, at, QStringLiteral("多选答案至少两个字母"));
        // Requiring strictly ascending letters also excludes repeats: "AC" passes, while "CA" and
        // "AA" are reported.
        for (int i = 1; i < q.answer.size(); ++i)
            if (q.answer[i] <= q.answer[i - 1])
                report(errors, at,
                       QStringLiteral("多选答案“%1”的字母须按升序且不重复").arg(q.answer));
    }
}

void checkQuestions(const Bank& bank, const QHash<int, int>& levels, BankErrors& errors) {
    QHash<QString, OptionStyle> styles;
    for (const BankType& t : bank.types)
        styles.insert(t.name, t.options);
    for (const BankQuestion& q : bank.questions) {
        // Only a category at level 2 or deeper may hold questions. The top is at 0, so its direct
        // children at 1 are refused.
        if (!levels.contains(q.category))
            report(errors, q.at, QStringLiteral("所属类别 %1 不存在").arg(q.category));
        else if (levels.value(q.category) < 2)
            report(errors, q.at, QStringLiteral("题目只能属于章或节（第二层及以下的类别）"));
        // An undeclared type has no option style, so the question's other checks are skipped.
        if (!styles.contains(q.type)) {
            report(errors, q.at, QStringLiteral("题目类型“%1”没有在 类型.txt 中声明").arg(q.type));
            continue;
        }
        CheckQuestion(q, styles.value(q.type), errors);
    }
}

// An identity is optional, one word, and names one question of the bank.
void checkIdentities(const Bank& bank, BankErrors& errors) {
    QHash<QString, const BankQuestion*> seen;
    for (const BankQuestion& q : bank.questions) {
        if (q.identity.isEmpty())
            continue;
        // A too-long or spaced identity is reported but still recorded, so its repeats are
        // reported as well.
        if (q.identity.size() > 64 ||
            q.identity.contains(QRegularExpression(QStringLiteral("\\s"))))
            report(
                errors, q.at,
                QStringLiteral("@标识“%1”须是不超过 64 个字符、不含空白的一个词").arg(q.identity));
        // The first question with an identity is kept, so each later repeat names that first
        // place.
        if (const BankQuestion* other = seen.value(q.identity))
            report(errors, q.at,
                   QStringLiteral("@标识“%1”与 %2 的题目重复").arg(q.identity, other->at.Text()));
        else
            seen.insert(q.identity, &q);
    }
}

void checkGroups(const Bank& bank, BankErrors& errors) {
    // Every declared group starts with an empty set, so a question whose 大题号 matches no declared
    // group adds nothing.
    QHash<int, QSet<QString>> typesOf; // 大题号 of a group -> the types of its questions
    for (const BankGroup& g : bank.groups)
        typesOf.insert(g.number, {});
    for (const BankQuestion& q : bank.questions)
        if (const auto it = typesOf.find(q.group); it != typesOf.end())
            it->insert(q.type);
    for (const BankGroup& g : bank.groups) {
        if (g.text.trimmed().isEmpty())
            report(errors, g.at, QStringLiteral("组缺少共同的题干（大题内容）"));
        if (g.members < 2)
            report(errors, g.at, QStringLiteral("一个组至少要有两道题"));
        CheckText(g.text, g.at, QStringLiteral("大题内容"), errors);
        // Group number 0 is never checked for mixed types.
        if (g.number != 0 && typesOf.value(g.number).size() > 1)
            report(errors, g.at, QStringLiteral("同一组的题目类型必须相同"));
    }
}

void checkTypesAndParameters(const Bank& bank, BankErrors& errors) {
    QSet<QString> names;
    for (const BankType& t : bank.types) {
        if (t.name.isEmpty() || names.contains(t.name))
            report(errors, t.at, QStringLiteral("题目类型“%1”为空或重复").arg(t.name));
        names.insert(t.name);
        // A score of zero or less counts as a missing score.
        if (t.score <= 0)
            report(errors, t.at, QStringLiteral("题目类型“%1”缺少 @分数").arg(t.name));
    }
    QSet<QString> keys;
    for (const BankParameter& p : bank.parameters) {
        if (keys.contains(p.key))
            report(errors, p.at, QStringLiteral("参数“%1”重复").arg(p.key));
        keys.insert(p.key);
    }
    for (const QString& key : RequiredParameterKeys())
        if (!keys.contains(key))
            errors << QStringLiteral("参数.txt: 缺少参数“%1”").arg(key);
}

void checkTips(const Bank& bank, const QString& articleFolder, BankErrors& errors) {
    // Only the tip tree's problems matter here; the levels it returns are not used.
    checkTree(bank.tips, QStringLiteral("技巧"), errors);
    const QDir dir(articleFolder);
    for (const BankTip& tip : bank.tips)
        for (const QString& article : tip.articles)
            if (article.isEmpty() || article.contains(QStringLiteral("..")) ||
                !QFileInfo(dir.filePath(article)).isFile())
                report(errors, tip.at, QStringLiteral("文章文件“%1”不存在").arg(article));
}

} // namespace

void CheckText(const QString& text, const SourcePlace& at, const QString& what,
               BankErrors& errors) {
    // CheckMarkup returns an empty text when the markup is sound, and nothing is reported then.
    const QString problem = CheckMarkup(text);
    if (!problem.isEmpty())
        report(errors, at, QStringLiteral("%1：%2").arg(what, problem));
}

void CheckQuestion(const BankQuestion& q, OptionStyle options, BankErrors& errors,
                   bool explanationRequired) {
    // Every check runs even after one fails, so a single question can collect several problems.
    if (q.text.trimmed().isEmpty())
        report(errors, q.at, QStringLiteral("题目内容为空"));
    if (q.answer.trimmed().isEmpty())
        report(errors, q.at, QStringLiteral("缺少 @答案"));
    if (explanationRequired && q.explanation.trimmed().isEmpty())
        report(errors, q.at, QStringLiteral("缺少 @解释"));
    if (q.options.size() > MaxOptions)
        report(errors, q.at, QStringLiteral("选项最多 %1 个（A 到 H）").arg(MaxOptions));
    checkKey(q, options, errors);
    CheckText(q.text, q.at, QStringLiteral("题目"), errors);
    CheckText(q.explanation, q.at, QStringLiteral("解释"), errors);
    CheckText(q.answer, q.at, QStringLiteral("答案"), errors);
    for (const QString& option : q.options)
        CheckText(option, q.at, QStringLiteral("选项"), errors);
}

QStringList RequiredParameterKeys() {
    return {QStringLiteral("字体"),     QStringLiteral("字号"),    QStringLiteral("工具栏字号"),
            QStringLiteral("颜色"),     QStringLiteral("背景色"),  QStringLiteral("行间距"),
            QStringLiteral("软件品牌"), QStringLiteral("软件标题")};
}

void ValidateBank(const Bank& bank, const QString& articleFolder, BankErrors& errors) {
    // The levels computed here feed checkQuestions, and a category missing from them is one the
    // tree never held.
    const QHash<int, int> levels = checkTree(bank.categories, QStringLiteral("类别"), errors);
    // Entries with parent 0 are counted; no top or several tops give one report carrying the
    // count.
    int tops = 0;
    for (const BankCategory& c : bank.categories)
        tops += c.parent == 0 ? 1 : 0;
    if (tops != 1)
        errors << QStringLiteral("目录.txt: 必须恰好有一个顶层类别（现有 %1 个）").arg(tops);
    checkTypesAndParameters(bank, errors);
    checkQuestions(bank, levels, errors);
    checkGroups(bank, errors);
    checkIdentities(bank, errors);
    checkTips(bank, articleFolder, errors);
}
