/*
 * Reports the questions a mock exam cannot draw. Every category whose attribute is "0" lends its
 * name, each category bearing such a name counts as a source, and the grandchildren of the sources
 * form the drawable set. Each question is judged by the category of its group's lead question, and
 * each miss is reported with its place.
 */
#include "MockExamReach.h"

#include <QHash>
#include <QSet>

namespace {

// The categories a mock exam draws from when every source is ticked.
QSet<int> drawnCategories(const Bank& bank) {
    QSet<QString> sourceNames;
    QMultiHash<int, int> children;
    for (const BankCategory& c : bank.categories) {
        if (c.attribute == QStringLiteral("0"))
            sourceNames.insert(c.name);
        // QMultiHash keeps every child of one parent, not just the last inserted.
        children.insert(c.parent, c.id);
    }
    QSet<int> drawn;
    for (const BankCategory& source : bank.categories) {
        if (!sourceNames.contains(source.name))
            continue;
        for (const int child : children.values(source.id))
            for (const int grandchild : children.values(child))
                drawn.insert(grandchild);
    }
    return drawn;
}

} // namespace

BankErrors UndrawableQuestions(const Bank& bank) {
    const QSet<int> drawn = drawnCategories(bank);
    QHash<int, int> categoryOf; // 小题号 -> 所属编号
    // Keyed by question number, so a group number finds the category of the group's lead question;
    // a repeated number keeps the last.
    for (const BankQuestion& q : bank.questions)
        categoryOf.insert(q.number, q.category);
    BankErrors report;
    for (const BankQuestion& q : bank.questions) {
        // A group comes onto a paper through its first question.
        if (!drawn.contains(categoryOf.value(q.group)))
            report << QStringLiteral("%1: 模拟考场抽不到这道题：类别 %2 不在任何试题来源"
                                     "（属性为 0 的类别）下面第二层")
                          .arg(q.at.Text())
                          .arg(categoryOf.value(q.group));
    }
    return report;
}
