/*
 * Merges a shipped bank database into a user's copy. readQuestions loads each side's questions
 * together with their group text, identifier and options. makePlan matches each shipped question
 * to a copy question, first by identifier and then by type and text, and picks its number in the
 * copy, whether to rewrite it, and which copy questions to remove. ApplyBankUpdate writes the
 * questions, catalogues, types and parameters inside one TWriteTransaction; PlanBankUpdate works
 * out the same counts without writing. Removing a question keeps its row and sets its 所属编号 to 0,
 * and category 0 is treated as "removed" wherever the plan is made.
 */
#include "BankUpdate.h"

#include "DbConnection.h"
#include "DbQuery.h"
#include "PreparedStatement.h"
#include "WriteTransaction.h"

#include <QHash>
#include <QVersionNumber>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace {

// One question as both files hold it, with its options and its group's text.
struct Question {
    int number = 0;
    int group = 0;
    int category = 0;
    int multiple = 0;     // 是否单项: the options are check boxes
    bool grouped = false; // a 大题 row holds its group's text
    QString type, text, answer, explanation, identity, version, groupText;
    QStringList options;

    bool SameContent(const Question& o) const {
        // Group numbers differ between the two files, so membership is compared only as
        // "stand-alone or not" (group == number). Identifier and version are left out; makePlan
        // compares the identifier separately.
        return type == o.type && text == o.text && answer == o.answer &&
               explanation == o.explanation && multiple == o.multiple && options == o.options &&
               grouped == o.grouped && groupText == o.groupText && category == o.category &&
               (group == number) == (o.group == o.number);
    }
    // The 0x1f separator keeps type and text apart, so type "ab" with text "c" gives a different
    // key from type "a" with text "bc".
    QString ContentKey() const { return type + QChar(0x1f) + text; }
};

std::vector<Question> readQuestions(TDbConnection& connection) {
    TDbQuery query(connection);
    // The LEFT JOINs keep questions that have no 大题 or 题目标识 row; these get empty strings and 成组 =
    // 0.
    query.OpenLines({QStringLiteral(
        "SELECT x.小题号,x.大题号,x.所属编号,x.题目类型,x.题目内容,x.答案,x.解释,x.是否单项,"
        "ifnull(i.标识,'') AS 标识,ifnull(i.题库版本,'') AS 题库版本,"
        "g.大题号 IS NOT NULL AS 成组,ifnull(g.大题内容,'') AS 大题内容 "
        "FROM 小题 x LEFT JOIN 大题 g ON g.大题号=x.大题号 LEFT JOIN 题目标识 i "
        "ON i.小题号=x.小题号 ORDER BY x.小题号")});
    std::vector<Question> questions;
    QHash<int, size_t> at;
    for (; !query.Eof(); query.Next()) {
        Question q;
        q.number = query.FieldAsInteger(QStringLiteral("小题号"));
        q.group = query.FieldAsInteger(QStringLiteral("大题号"));
        q.category = query.FieldAsInteger(QStringLiteral("所属编号"));
        q.type = query.FieldAsString(QStringLiteral("题目类型"));
        q.text = query.FieldAsString(QStringLiteral("题目内容"));
        q.answer = query.FieldAsString(QStringLiteral("答案"));
        q.explanation = query.FieldAsString(QStringLiteral("解释"));
        q.multiple = query.FieldAsInteger(QStringLiteral("是否单项"));
        q.identity = query.FieldAsString(QStringLiteral("标识"));
        q.version = query.FieldAsString(QStringLiteral("题库版本"));
        q.groupText = query.FieldAsString(QStringLiteral("大题内容"));
        q.grouped = query.FieldAsInteger(QStringLiteral("成组")) != 0;
        at.insert(q.number, questions.size());
        questions.push_back(q);
    }
    TDbQuery options(connection);
    // Ordering by 答案编号 keeps each question's options in order. Options whose 小题号 matches no loaded
    // question are dropped.
    options.OpenLines(
        {QStringLiteral("SELECT 小题号,答题选项 FROM 答案选项 ORDER BY 小题号,答案编号")});
    for (; !options.Eof(); options.Next()) {
        const auto found = at.constFind(options.FieldAsInteger(QStringLiteral("小题号")));
        if (found != at.cend())
            questions[*found].options << options.FieldAsString(QStringLiteral("答题选项"));
    }
    return questions;
}

QString parameter(TDbConnection& connection, const QString& key) {
    TDbQuery query(connection);
    query.SetLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名=?")});
    query.Bind(1, key);
    query.Open();
    return query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
}

QVariant orNull(const QString& text) {
    // Empty strings become SQL NULL when bound.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The questions of the new version, each with the number it gets in the copy.
struct Plan {
    TBankUpdate counts;
    std::vector<const Question*> shipped;
    std::vector<int> numberInCopy; // by index of `shipped`
    std::vector<bool> isNew;
    std::vector<bool> rewrite; // content or identity differ
    std::vector<int> removed;  // numbers in the copy
};

// Copy questions by identity, and those without one by type and text.
struct CopyIndex {
    // The index holds pointers into `copy`, which must outlive it. A question with an identifier
    // goes only into byIdentity, so it can be matched by identifier alone.
    explicit CopyIndex(const std::vector<Question>& copy) {
        for (const Question& q : copy) {
            if (!q.identity.isEmpty())
                byIdentity.insert(q.identity, &q);
            else
                byContent[q.ContentKey()].append(&q);
        }
    }
    // Questions of the same text (the parts of a group often share one) are
    // taken in number order.
    const Question* Find(const Question& s) {
        if (const Question* q = byIdentity.value(s.identity); q && !s.identity.isEmpty())
            return q;
        const auto found = byContent.find(s.ContentKey());
        // takeFirst removes the copy question it returns, so each content key matches one copy
        // question per shipped question. Shipped questions that share a text pair with the copy's
        // in number order.
        return found == byContent.end() || found->isEmpty() ? nullptr : found->takeFirst();
    }
    QHash<QString, const Question*> byIdentity;
    QHash<QString, QList<const Question*>> byContent;
};

Plan makePlan(const std::vector<Question>& copy, const std::vector<Question>& shipped,
              bool copyHasVersion) {
    Plan plan;
    CopyIndex index(copy);
    QHash<int, bool> matched;
    // The copy is read ordered by 小题号, so new numbers follow its largest one: when the copy ends
    // at 120, two new questions get 121 and 122.
    int next = copy.empty() ? 1 : copy.back().number + 1;
    for (const Question& s : shipped) {
        const Question* c = index.Find(s);
        plan.shipped.push_back(&s);
        plan.isNew.push_back(c == nullptr);
        plan.numberInCopy.push_back(c ? c->number : next++);
        // A matched copy question with category 0 is also rewritten, which brings a removed
        // question back.
        plan.rewrite.push_back(!c || !c->SameContent(s) || c->identity != s.identity ||
                               c->category == 0);
        if (c) {
            matched.insert(c->number, true);
            // A question counts as changed when its content differs or it is coming back from
            // category 0. A change of identifier alone is rewritten but not counted.
            plan.counts.changed += c->SameContent(s) && c->category != 0 ? 0 : 1;
        } else {
            ++plan.counts.added;
        }
    }
    // A question of the shipped bank carries its version; a copy from before
    // versions holds nothing but shipped questions.
    for (const Question& c : copy)
        if (!matched.contains(c.number) && c.category != 0 &&
            (!c.version.isEmpty() || !copyHasVersion))
            plan.removed.push_back(c.number);
    plan.counts.removed = int(plan.removed.size());
    return plan;
}

Plan planFor(TDbConnection& copy, TDbConnection& shipped, const std::vector<Question>& copyRows,
             const std::vector<Question>& shippedRows) {
    const QString from = BankVersionOf(copy);
    // The copy counts as versioned when its 系统参数 holds a non-empty version value.
    Plan plan = makePlan(copyRows, shippedRows, !from.isEmpty());
    plan.counts.fromVersion = from;
    plan.counts.toVersion = BankVersionOf(shipped);
    return plan;
}

// The group number in the copy: its lead's number there.
int groupInCopy(const Plan& plan, const QHash<int, size_t>& byShippedNumber, size_t i) {
    const Question& s = *plan.shipped[i];
    // The group is found through the shipped lead's number. When shipped 10 leads 11 and they map
    // to 55 and 56 in the copy, 11 gets group 55. Without a shipped lead, the question's own copy
    // number is used.
    const auto lead = byShippedNumber.constFind(s.group);
    return lead == byShippedNumber.cend() ? plan.numberInCopy[i] : plan.numberInCopy[*lead];
}

void writeQuestions(TDbConnection& c, const Plan& plan) {
    TPreparedStatement update(
        c, QStringLiteral(
               "UPDATE 小题 SET 大题号=?,所属编号=?,题目类型=?,题目内容=?,答案=?,解释=?,是否单项=? "
               "WHERE 小题号=?"));
    TPreparedStatement insert(
        c,
        QStringLiteral("INSERT INTO "
                       "小题(大题号,所属编号,题目类型,题目内容,答案,解释,是否单项,小题号,是否收藏) "
                       "VALUES(?,?,?,?,?,?,?,?,0)"));
    TPreparedStatement identity(
        c, QStringLiteral("INSERT OR REPLACE INTO 题目标识(小题号,标识,题库版本) VALUES(?,?,?)"));
    TPreparedStatement dropOptions(c, QStringLiteral("DELETE FROM 答案选项 WHERE 小题号=?"));
    TPreparedStatement option(
        c, QStringLiteral("INSERT INTO 答案选项(大题号,小题号,答案编号,答题选项) VALUES(?,?,?,?)"));
    TPreparedStatement group(
        c, QStringLiteral("INSERT OR REPLACE INTO 大题(大题号,大题内容) VALUES(?,?)"));
    QHash<int, size_t> byShippedNumber;
    for (size_t i = 0; i < plan.shipped.size(); ++i)
        byShippedNumber.insert(plan.shipped[i]->number, i);
    for (size_t i = 0; i < plan.shipped.size(); ++i) {
        if (!plan.rewrite[i])
            continue;
        const Question& s = *plan.shipped[i];
        const int number = plan.numberInCopy[i];
        const int groupNumber = groupInCopy(plan, byShippedNumber, i);
        // Both statements take the same binds in the same order, with 小题号 eighth. Inserted rows
        // get 是否收藏 = 0.
        TPreparedStatement& row = plan.isNew[i] ? insert : update;
        row.Reset()
            .Bind(1, qint64(groupNumber))
            .Bind(2, qint64(s.category))
            .Bind(3, QStringView(s.type))
            .Bind(4, QStringView(s.text))
            .Bind(5, QStringView(s.answer))
            .Bind(6, QStringView(s.explanation))
            .Bind(7, qint64(s.multiple))
            .Bind(8, qint64(number))
            .Run();
        // The identifier row is replaced on every rewrite; an empty identifier or version is
        // stored as NULL.
        identity.Reset()
            .Bind(1, qint64(number))
            .Bind(2, orNull(s.identity))
            .Bind(3, orNull(s.version))
            .Run();
        // Options are deleted and inserted again, numbered from 1 in list order.
        dropOptions.Reset().Bind(1, qint64(number)).Run();
        for (int k = 0; k < s.options.size(); ++k)
            option.Reset()
                .Bind(1, qint64(groupNumber))
                .Bind(2, qint64(number))
                .Bind(3, qint64(k) + 1)
                .Bind(4, QStringView(s.options[k]))
                .Run();
        // Every member of a group rewrites the same 大题 row with the same text.
        if (s.grouped)
            group.Reset().Bind(1, qint64(groupNumber)).Bind(2, QStringView(s.groupText)).Run();
    }
    // Removal only moves the question to category 0; the row and its options stay.
    TPreparedStatement remove(c, QStringLiteral("UPDATE 小题 SET 所属编号=0 WHERE 小题号=?"));
    for (const int number : plan.removed)
        remove.Reset().Bind(1, qint64(number)).Run();
}

// Rows of a table of the new version, copied with an INSERT of these columns.
void copyRows(TDbConnection& to, TDbConnection& from, const QString& table,
              const QStringList& columns, const QString& verb) {
    TDbQuery rows(from);
    // Every value is read and bound as a string, and the table and column names go straight into
    // the SQL text. `verb` decides what happens on a conflict.
    rows.OpenLines({QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), table)});
    QStringList marks(columns.size(), QStringLiteral("?"));
    TPreparedStatement insert(to, QStringLiteral("%1 INTO %2(%3) VALUES(%4)")
                                      .arg(verb, table, columns.join(u','), marks.join(u',')));
    for (; !rows.Eof(); rows.Next()) {
        insert.Reset();
        for (int k = 0; k < columns.size(); ++k)
            insert.Bind(k + 1, QStringView(rows.FieldAsString(columns[k])));
        insert.Run();
    }
}

// The numbers read from the file, as a list for an IN clause.
QString categoryNumbers(TDbConnection& shipped) {
    // Starting with 0 keeps the list non-empty and stops category 0 from ever being deleted.
    QStringList numbers{QStringLiteral("0")};
    TDbQuery query(shipped);
    query.OpenLines({QStringLiteral("SELECT 编号 FROM 题目类别")});
    for (; !query.Eof(); query.Next())
        numbers << QString::number(query.FieldAsInteger(QStringLiteral("编号")));
    return numbers.join(u',');
}

void writeCatalogues(TDbConnection& c, TDbConnection& shipped) {
    copyRows(c, shipped, QStringLiteral("题目类别"),
             {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("父级编号"),
              QStringLiteral("属性")},
             QStringLiteral("INSERT OR REPLACE"));
    // Categories of the old version that the new one lacks, once nothing is in
    // them; the copy's own categories with questions stay.
    const QString keep = categoryNumbers(shipped);
    // Each pass removes only categories that are empty and have no children. Deleting a child can
    // leave its parent childless, so passes repeat, one level at a time, until sqlite3_changes
    // reports that the last pass deleted nothing.
    do
        c.Execute(QStringLiteral("DELETE FROM 题目类别 WHERE 编号 NOT IN (SELECT 所属编号 FROM "
                                 "小题) AND 编号 NOT IN "
                                 "(SELECT 父级编号 FROM 题目类别) AND 编号 NOT IN (%1)")
                      .arg(keep));
    while (sqlite3_changes(c.Handle()) > 0);
    // Tips are replaced wholesale by the shipped ones.
    c.Execute(QStringLiteral("DELETE FROM 试题技巧; DELETE FROM 技巧说明;"));
    copyRows(c, shipped, QStringLiteral("试题技巧"),
             {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("父级编号")},
             QStringLiteral("INSERT"));
    copyRows(c, shipped, QStringLiteral("技巧说明"),
             {QStringLiteral("所属编号"), QStringLiteral("技巧内容")}, QStringLiteral("INSERT"));
}

// New types with their points; the notes of known types follow the new
// version, their points stay the user's.
void writeTypes(TDbConnection& c, TDbConnection& shipped) {
    TDbQuery types(shipped);
    types.OpenLines({QStringLiteral("SELECT 题目类型,类型说明,分数 FROM 类型说明")});
    // The UPDATE refreshes the note of a type the copy already has. The INSERT adds a missing type
    // through its NOT EXISTS test on the fourth bind, so the shipped points reach only new types.
    TPreparedStatement note(c, QStringLiteral("UPDATE 类型说明 SET 类型说明=? WHERE 题目类型=?"));
    TPreparedStatement insert(
        c,
        QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) SELECT ?,?,? WHERE NOT EXISTS "
                       "(SELECT 1 FROM 类型说明 WHERE 题目类型=?)"));
    for (; !types.Eof(); types.Next()) {
        const QString type = types.FieldAsString(QStringLiteral("题目类型"));
        const QString text = types.FieldAsString(QStringLiteral("类型说明"));
        note.Reset().Bind(1, QStringView(text)).Bind(2, QStringView(type)).Run();
        insert.Reset()
            .Bind(1, QStringView(type))
            .Bind(2, QStringView(text))
            .Bind(3, QVariant(types.FieldAsFloat(QStringLiteral("分数"))))
            .Bind(4, QStringView(type))
            .Run();
    }
}

void writeParameters(TDbConnection& c, TDbConnection& shipped, const QString& version) {
    // INSERT OR IGNORE adds keys the copy lacks and keeps the values the copy already has. Only
    // the version key is then forced to the shipped version.
    copyRows(c, shipped, QStringLiteral("系统参数"),
             {QStringLiteral("参数名"), QStringLiteral("参数值")},
             QStringLiteral("INSERT OR IGNORE"));
    TPreparedStatement set(
        c, QStringLiteral("INSERT OR REPLACE INTO 系统参数(参数名,参数值) VALUES(?,?)"));
    set.Reset()
        .Bind(1, QStringView(QString::fromUtf16(BankVersionKey)))
        .Bind(2, QStringView(version))
        .Run();
}

} // namespace

QString TBankUpdate::Counts() const {
    return QStringLiteral("更新 %1 题，新增 %2 题，删除 %3 题")
        .arg(changed)
        .arg(added)
        .arg(removed);
}

QString BankVersionOf(TDbConnection& connection) {
    return parameter(connection, QString::fromUtf16(BankVersionKey));
}

bool IsLaterVersion(const QString& candidate, const QString& installed) {
    // An empty candidate is never later; any candidate is later than an empty installed version.
    if (candidate.isEmpty())
        return false;
    if (installed.isEmpty())
        return true;
    // Compares numerically, part by part: "1.10" is later than "1.9", although it sorts before it
    // as text.
    return QVersionNumber::compare(QVersionNumber::fromString(candidate),
                                   QVersionNumber::fromString(installed)) > 0;
}

TBankUpdate PlanBankUpdate(TDbConnection& copy, TDbConnection& shipped) {
    // Reads both databases and builds the full plan, but writes nothing.
    return planFor(copy, shipped, readQuestions(copy), readQuestions(shipped)).counts;
}

TBankUpdate ApplyBankUpdate(TDbConnection& copy, TDbConnection& shipped) {
    const std::vector<Question> copyRows = readQuestions(copy);
    const std::vector<Question> shippedRows = readQuestions(shipped);
    const Plan plan = planFor(copy, shipped, copyRows, shippedRows);
    // Every write below happens between creating the transaction and Commit.
    TWriteTransaction transaction(copy);
    writeQuestions(copy, plan);
    // Runs after writeQuestions, so the deletion of empty categories already sees the new 所属编号
    // values, including the 0 of removed questions.
    writeCatalogues(copy, shipped);
    writeTypes(copy, shipped);
    // The version was read from the shipped database before any write began.
    writeParameters(copy, shipped, plan.counts.toVersion);
    transaction.Commit();
    return plan.counts;
}
