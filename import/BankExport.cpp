/*
 * Reads an open bank into rows of the import template, inside one read transaction so that every
 * query sees the same data. It first loads four lookups: the category tree, the common text of
 * each group that has more than one question, each question's options, and the points of each
 * type. It then walks the questions in group and question order, skips those outside `category`,
 * and builds each row from those lookups. ExportBank passes the rows to the XLSX writer and
 * returns how many there were.
 */
#include "BankExport.h"

#include "PreparedStatement.h"
#include "QuestionSheetFiles.h"

#include <QHash>
#include <QSet>

namespace {

// A category's name and its parent's id; the walks below treat a parent of 0 as the end of the
// chain.
struct Category {
    QString name;
    int parent = 0;
};

struct Catalogue {
    QHash<int, Category> categories;

    // The names from below the top down to `id`, joined by "/".
    QString path(int id) const {
        // Walks up from `id`, prepending names, and stops at the category whose parent is 0, so
        // the top's own name is left out. With top 1, category 5 "公共基础知识" under 1, and category 9
        // "1.1 算法" under 5, path(9) is "公共基础知识/1.1 算法". An unknown id gives "", and `seen` stops a
        // loop in the parent links.
        QStringList names;
        QSet<int> seen;
        for (auto it = categories.constFind(id);
             it != categories.constEnd() && it->parent != 0 && !seen.contains(id);
             it = categories.constFind(id)) {
            seen.insert(id);
            names.prepend(it->name);
            id = it->parent;
        }
        return names.join(QLatin1Char('/'));
    }

    // True when `root` is `id` itself or one of its ancestors. An unknown id reads as a default
    // Category whose parent is 0, which ends the walk, and a root of 0 never matches.
    bool within(int id, int root) const {
        QSet<int> seen;
        while (id != 0 && !seen.contains(id)) {
            if (id == root)
                return true;
            seen.insert(id);
            id = categories.value(id).parent;
        }
        return false;
    }
};

Catalogue readCatalogue(TDbConnection& c) {
    Catalogue catalogue;
    TPreparedStatement q(c, QStringLiteral("SELECT 编号,名称,父级编号 FROM 题目类别"));
    while (q.Step())
        catalogue.categories.insert(int(q.Integer(0)), {q.Text(1), int(q.Integer(2))});
    return catalogue;
}

// Only groups holding more than one question get an entry, so the row of a group of one carries an
// empty group text.
QHash<int, QString> groupTexts(TDbConnection& c) {
    QHash<int, QString> texts;
    TPreparedStatement q(c, QStringLiteral("SELECT 大题号,大题内容 FROM 大题 WHERE 大题号 IN "
                                           "(SELECT 大题号 FROM 小题 GROUP BY 大题号 "
                                           "HAVING COUNT(*) > 1)"));
    while (q.Step())
        texts.insert(int(q.Integer(0)), q.Text(1));
    return texts;
}

// Ordering by 答案编号 keeps each list in option order, which is what puts option A at index 0 on the
// row.
QHash<int, QStringList> optionsByQuestion(TDbConnection& c) {
    QHash<int, QStringList> options;
    TPreparedStatement q(c, QStringLiteral("SELECT 小题号,答题选项 FROM 答案选项 "
                                           "ORDER BY 小题号,答案编号"));
    while (q.Step()) {
        QString text = q.Text(1);
        // "A．" as the build writes it before every option.
        if (text.size() >= 2 && text[0] >= u'A' && text[0] <= u'H' && text[1] == u'．')
            text.remove(0, 2);
        options[int(q.Integer(0))] << text;
    }
    return options;
}

QHash<QString, double> typePoints(TDbConnection& c) {
    QHash<QString, double> points;
    TPreparedStatement q(c, QStringLiteral("SELECT 题目类型,分数 FROM 类型说明"));
    while (q.Step())
        points.insert(q.Text(0), q.Text(1).toDouble());
    return points;
}

// Only a prefix at the very start is removed; the same text elsewhere in the explanation stays.
QString explanationOf(QString stored) {
    const QString lead = QStringLiteral("<br />解析：");
    if (stored.startsWith(lead))
        stored.remove(0, lead.size());
    return stored;
}

} // namespace

std::vector<QuestionRow> ExportRows(TDbConnection& connection, int category) {
    TReadTransaction read(connection);
    const Catalogue catalogue = readCatalogue(connection);
    const QHash<int, QString> groups = groupTexts(connection);
    // Not const, because each row takes its question's list out of the hash with `take`; a
    // question without options gets an empty list.
    QHash<int, QStringList> options = optionsByQuestion(connection);
    const QHash<QString, double> points = typePoints(connection);
    TPreparedStatement q(connection, QStringLiteral("SELECT 小题号,大题号,所属编号,题目类型,"
                                                    "题目内容,答案,解释 FROM 小题 "
                                                    "ORDER BY 大题号,小题号"));
    std::vector<QuestionRow> rows;
    while (q.Step()) {
        const int chapter = int(q.Integer(2));
        // A category of 0 skips the filter, so every question is exported.
        if (category != 0 && !catalogue.within(chapter, category))
            continue;
        const QString type = q.Text(3);
        // A type missing from 类型说明 gets 0 points, and a question whose group has only one member
        // gets an empty group text.
        rows.push_back({type, q.Text(4), options.take(int(q.Integer(0))), q.Text(5),
                        explanationOf(q.Text(6)), catalogue.path(chapter), points.value(type),
                        groups.value(int(q.Integer(1)))});
    }
    return rows;
}

int ExportBank(TDbConnection& connection, const QString& path, int category) {
    const std::vector<QuestionRow> rows = ExportRows(connection, category);
    WriteQuestionsXlsx(path, rows);
    return int(rows.size());
}
