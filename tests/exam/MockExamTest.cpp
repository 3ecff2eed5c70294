/*
 * Builds the mock exam bank and the fixture that loads it. `MockBank` starts from
 * `SmallBankFiles`, replaces `目录.txt` with a root and four subjects, and writes one question file
 * per subject in the bank's `@` tag format. The helpers `questions` and `group` generate that
 * format. `SetUp` drops any current paper and then loads the bank. `leadsIn` queries the loaded
 * `小题` table.
 */
#include "MockExamTest.h"

#include "Global.h"

namespace {

// `i` only labels the text, so repeated calls restart at 1. For example, `questions("多选题", 4)`
// gives four blocks labelled 1 to 4, each with options A, B and C and the answer AC.
QString questions(const QString& type, int count, int start = 1) {
    QString text;
    for (int i = start; i < start + count; ++i) {
        text += QStringLiteral("@题 %1\n%1第%2题。\n").arg(type).arg(i);
        // 多选题 get three options and answer AC, 单选题 and 综合题 get two options and answer A, and every
        // other type gets a text answer.
        if (type == QStringLiteral("多选题"))
            text += QStringLiteral("@A 甲\n@B 乙\n@C 丙\n@答案 AC\n");
        else if (type == QStringLiteral("单选题") || type == QStringLiteral("综合题"))
            text += QStringLiteral("@A 甲\n@B 乙\n@答案 A\n");
        else
            text += QStringLiteral("@答案 参考答案%1\n").arg(i);
        text += QStringLiteral("@解释 第%1题的解释。\n").arg(i);
    }
    return text;
}

// The material follows `@组`, then `count` 综合题 follow, and `@组完` closes the group.
QString group(const QString& text, int count) {
    return QStringLiteral("@组\n%1\n").arg(text) + questions(QStringLiteral("综合题"), count) +
           QStringLiteral("@组完\n");
}

} // namespace

QMap<QString, QString> MockBank(bool sources) {
    QMap<QString, QString> files = SmallBankFiles();
    // The subjects' third field takes this mark, so only `sources` true gives them "0". The root
    // keeps "1" either way.
    const QString mark = sources ? QStringLiteral("0") : QStringLiteral("1");
    files[QStringLiteral("目录.txt")] =
        QStringLiteral("@类别 1 0 1 测试考试\n") + QStringLiteral("@类别 10 1 %1 科目一\n"
                                                                  "@类别 20 1 %1 科目二\n"
                                                                  "@类别 30 1 %1 科目三\n"
                                                                  "@类别 40 1 %1 科目四\n")
                                                       .arg(mark);
    // Each `@所属` assigns the questions after it, so the first 单选题 lands in chapter 11 and the rest
    // in sections 111 and 112.
    files[QStringLiteral("题库/10-科目一.txt")] =
        QStringLiteral("@类别 11 10 1 第1章\n@类别 111 11 1 1.1 节\n@类别 112 11 1 1.2 节\n"
                       "@所属 11\n") +
        questions(QStringLiteral("单选题"), 1) + QStringLiteral("@所属 111\n") +
        questions(QStringLiteral("单选题"), 50) + questions(QStringLiteral("多选题"), 4) +
        group(QStringLiteral("阅读材料一。"), 3) + QStringLiteral("@所属 112\n") +
        questions(QStringLiteral("填空题"), 2);
    files[QStringLiteral("题库/20-科目二.txt")] =
        QStringLiteral("@类别 21 20 1 第2章\n@类别 211 21 1 2.1 节\n@所属 211\n") +
        questions(QStringLiteral("单选题"), 3) + questions(QStringLiteral("主观题"), 1) +
        group(QStringLiteral("阅读材料二。"), 2);
    files[QStringLiteral("题库/30-科目三.txt")] =
        QStringLiteral("@类别 31 30 1 第3章\n@所属 31\n") + questions(QStringLiteral("单选题"), 1);
    // Declares a chapter and a section but no `@所属` or question.
    files[QStringLiteral("题库/40-科目四.txt")] =
        QStringLiteral("@类别 41 40 1 第4章\n@类别 411 41 1 4.1 节\n");
    return files;
}

QStringList MockTypes() {
    return {QStringLiteral("单选题"), QStringLiteral("多选题"), QStringLiteral("综合题"),
            QStringLiteral("填空题"), QStringLiteral("主观题")};
}

void MockExamTest::SetUp() {
    DropCurrentPaper();
    useBank(MockBank());
}

// `categories` goes unquoted into `IN(...)`, so it must be a comma-separated list of numbers.
// `小题号=大题号` keeps lone questions and group leads.
std::vector<int> MockExamTest::leadsIn(const QString& categories, const QString& type) {
    const QString ofType =
        type.isEmpty() ? QString() : QStringLiteral(" AND 题目类型='%1'").arg(type);
    return numbers(
        QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号=大题号 AND 所属编号 IN(%1)%2 "
                       "ORDER BY 小题号")
            .arg(categories, ofType));
}
