/*
 * Turns the text fields read off a paper into TTextAnswer entries. Each [number, typed text,
 * self-score] triple becomes one answer in field order. One query then fetches the type, key and
 * per-question points of every number. A self-score of -2 means none was given; any other value
 * becomes the judgement as it stands. Unscored 填空题 answers are judged against their key, and every
 * other unscored answer stays at -1, meaning not judged.
 */
#include "TextAnswers.h"

#include "DataModule.h"
#include "FillInKey.h"
#include "StatementText.h"

#include <QHash>
#include <QVariantList>

namespace {

// A number missing from the result gets this default from QHash::value: an empty type and 0
// points. Such an answer is then never judged by key.
struct KeyRow {
    QString type;
    QString key;
    float perQuestion = 0;
};

// Type, key and points of the questions; the numbers come from the page, but
// only as parsed numbers.
QHash<int, KeyRow> keys(const std::vector<int>& numbers) {
    // Shares ADOQuery2 and closes it before returning.
    TDbQuery& query = DataModule1->ADOQuery2;
    query.OpenLines({QStringLiteral("SELECT 小题.小题号 AS 小题号, 小题.题目类型 AS 题目类型, "
                                    "小题.答案 AS 答案, 类型说明.分数 AS 分数 FROM 小题"),
                     QStringLiteral("LEFT JOIN 类型说明 ON 类型说明.题目类型=小题.题目类型"),
                     QStringLiteral("WHERE 小题.小题号 ") + StatementText::InList(numbers)});
    QHash<int, KeyRow> rows;
    // A number listed twice gives only one row, and insert keeps the last.
    for (; !query.Eof(); query.Next())
        rows.insert(query.FieldAsInteger(QStringLiteral("小题号")),
                    {query.FieldAsString(QStringLiteral("题目类型")),
                     query.FieldAsString(QStringLiteral("答案")),
                     float(query.FieldAsFloat(QStringLiteral("分数")))});
    query.Close();
    return rows;
}

// Returns -1 when no blanks can be taken from the key, 1 on a match and 0 otherwise.
int judgeByKey(const QString& key, const QString& typed) {
    const auto blanks = FillInKey::Blanks(key);
    if (!blanks)
        return -1;
    return FillInKey::Matches(*blanks, typed) ? 1 : 0;
}

} // namespace

std::vector<TTextAnswer> TextAnswersFrom(const QVariant& fields) {
    std::vector<TTextAnswer> answers;
    for (const QVariant& field : fields.toList()) {
        const QVariantList parts = field.toList();
        // Fields that are not triples are skipped without a problem being reported.
        if (parts.size() != 3)
            continue;
        TTextAnswer answer;
        answer.XiaoTiHao = parts[0].toInt();
        answer.Given = parts[1].toString();
        // For example, [12, "abc", 1] gives SelfScored true and Judged 1, while [12, "abc", -2]
        // gives Judged -1. A non-numeric third part reads as 0.
        const int selfScore = parts[2].toInt();
        answer.SelfScored = selfScore != -2;
        answer.Judged = answer.SelfScored ? selfScore : -1;
        answers.push_back(answer);
    }
    // No answers, no query.
    if (answers.empty())
        return answers;
    std::vector<int> numbers;
    numbers.reserve(answers.size());
    for (const TTextAnswer& answer : answers)
        numbers.push_back(answer.XiaoTiHao);
    const QHash<int, KeyRow> rows = keys(numbers);
    for (TTextAnswer& answer : answers) {
        const KeyRow row = rows.value(answer.XiaoTiHao);
        answer.TiMuType = row.type;
        answer.PerQuestion = row.perQuestion;
        // A self-score always wins over the key.
        if (!answer.SelfScored && row.type == QStringLiteral("填空题"))
            answer.Judged = judgeByKey(row.key, answer.Given);
    }
    return answers;
}
