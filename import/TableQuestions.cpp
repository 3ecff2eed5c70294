/*
 * Reads questions from a table of rows. ReadTableQuestions takes the first non-blank row as
 * headers, columnsOf turns them into a role for each column, and RowReader fills a ParsedQuestion
 * from each later non-blank row, links runs of rows with the same material into a group and
 * completes the question. All problems and unknown headers go into the one ParsedFile passed in.
 */
#include "TableQuestions.h"

#include "AnswerKey.h"
#include "LongWork.h"
#include "QuestionShape.h"

#include <QRegularExpression>

namespace {

bool blank(const SheetRow& row) {
    for (const QString& cell : row.cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

struct Columns {
    std::vector<ColumnRole> roles; // by column index
    bool hasStem = false;
};

Columns columnsOf(const SheetRow& header, const ColumnChoices& choices, ParsedFile& out) {
    Columns columns;
    for (int i = 0; i < header.cells.size(); ++i) {
        const QString text = header.cells[i].trimmed();
        ColumnRole role = RoleOfHeader(text);
        // A user's choice for a header wins over its synonym, and a chosen header is never listed
        // as unknown; empty headers are not listed either.
        if (const auto chosen = choices.constFind(text); chosen != choices.constEnd())
            role = *chosen;
        else if (role.field == ColumnField::None && !text.isEmpty())
            out.unknownColumns.push_back({i + 1, text});
        columns.hasStem = columns.hasStem || role.field == ColumnField::Stem;
        columns.roles.push_back(role);
    }
    return columns;
}

double pointsOf(const QString& cell, ParsedQuestion& q, int column,
                std::vector<ImportProblem>& problems) {
    QString text = HalfWidth(cell).trimmed();
    // Full-width digits and a trailing 分 are accepted: "５分" gives 5.
    if (text.endsWith(QStringLiteral("分")))
        text.chop(1);
    bool ok = false;
    const double points = text.toDouble(&ok);
    // Only 0 < points ≤ 1000 is taken; "0", "-1" or "abc" adds a doubt at this cell's column and
    // returns 0, which leaves the question on the type's score.
    if (ok && points > 0 && points <= 1000)
        return points;
    ImportPlace at = q.at;
    at.column = column;
    const QString message = QStringLiteral("分值“%1”不是正数，按题型的分数计").arg(cell.trimmed());
    q.doubts << message;
    problems.push_back({at, message, false});
    return 0;
}

struct RowReader {
    const SheetTable& table;
    const Columns& columns;
    ParsedFile& out;
    QString groupText; // of the group being read, and its key
    QString groupKey;

    void fill(ParsedQuestion& q, const ColumnRole& role, const QString& cell, int column) {
        const QString text = CellAsPageText(cell, table.markup);
        switch (role.field) {
        case ColumnField::Type:
            // Type and category use the raw cell, not the page markup.
            q.type = cell.trimmed();
            break;
        case ColumnField::Stem:
            q.text = text;
            break;
        case ColumnField::Option:
            // Options are placed by their role's index, padding gaps with empty options;
            // role.option 2 on an empty list gives three entries.
            while (q.options.size() <= role.option)
                q.options << QString();
            q.options[role.option] = text;
            break;
        case ColumnField::Key:
            q.answer = text;
            break;
        case ColumnField::Explanation:
            q.explanation = text;
            break;
        case ColumnField::Category:
            q.categoryPath = CategoryPath(cell);
            break;
        case ColumnField::Points:
            if (!cell.trimmed().isEmpty())
                q.points = pointsOf(cell, q, column, out.problems);
            break;
        case ColumnField::Group:
            q.groupText = text;
            break;
        case ColumnField::Number:
        case ColumnField::None:
            break;
        }
    }

    // Rows in a run with the same material form one group.
    void placeInGroup(ParsedQuestion& q) {
        // A row without material ends the run, so the same material after such a row starts a new
        // group.
        if (q.groupText.isEmpty()) {
            groupText.clear();
            return;
        }
        if (q.groupText != groupText) {
            groupText = q.groupText;
            // The key is the sheet name and the run's first row, e.g. "试题/5" for rows 5 and 6 with
            // the same material.
            groupKey = QStringLiteral("%1/%2").arg(table.name).arg(q.at.row);
        }
        q.groupKey = groupKey;
    }

    void read(const SheetRow& row) {
        ParsedQuestion q;
        q.at.sheet = table.name;
        q.at.row = row.row;
        // Cells to the right of the last header are ignored.
        const int n = std::min(int(row.cells.size()), int(columns.roles.size()));
        for (int i = 0; i < n; ++i)
            fill(q, columns.roles[i], row.cells[i], i + 1);
        // Only trailing empty options are dropped; an empty option between filled ones stays, and
        // checkChoice refuses the question for it.
        while (!q.options.isEmpty() && q.options.last().isEmpty())
            q.options.removeLast();
        placeInGroup(q);
        CompleteQuestion(q, out.problems);
        out.questions.push_back(std::move(q));
    }
};

} // namespace

QStringList CategoryPath(const QString& cell) {
    static const QRegularExpression separators(QStringLiteral("[/>＞／\\\\]"));
    QStringList path;
    for (const QString& part : cell.split(separators))
        if (!part.trimmed().isEmpty())
            path << part.trimmed();
    return path;
}

void ReadTableQuestions(const SheetTable& table, const ColumnChoices& choices, ParsedFile& out) {
    auto row = table.rows.begin();
    while (row != table.rows.end() && blank(*row))
        ++row;
    if (row == table.rows.end())
        return;
    // Unknown headers are recorded even when the table is then given up for lacking a stem.
    const Columns columns = columnsOf(*row, choices, out);
    if (!columns.hasStem) {
        // The refusing problem is placed at the header row, and no row of the table is read.
        ImportPlace at{table.name, row->row};
        out.problems.push_back({at,
                                QStringLiteral("没有“题干”列（列名可以是 题干、题目、题目内容、"
                                               "问题、试题），这一页没有导入"),
                                true});
        return;
    }
    RowReader reader{table, columns, out, {}, {}};
    for (++row; row != table.rows.end(); ++row) {
        TLongWork::Tick(); // a long file keeps its progress dialog painted
        // Blank rows are skipped without ending a group run, since placeInGroup only sees rows
        // that are read.
        if (!blank(*row))
            reader.read(*row);
    }
}
