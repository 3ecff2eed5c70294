/*
 * Builds the bank and small helpers the filter tests share. FilterBank takes SmallBankFiles and
 * replaces one file with a chapter 11 paper of 20 questions of five types, including a group, plus
 * two 单选题 in chapter 21; all question text comes from questions(). FilterTest::SetUp loads that
 * bank, sets the UI font colour and drops any current paper, so every test starts with no paper.
 */
#include "FilterTest.h"

#include "Global.h"

#include <algorithm>

namespace {

// Writes count questions of one type, numbered 1..count in their text. Choice types get option
// lines and a letter answer; every other type gets a text answer.
QString questions(const QString& type, int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("@题 %1\n%1的第%2题。\n").arg(type).arg(i + 1);
        if (type == QStringLiteral("多选题"))
            text += QStringLiteral("@A 甲\n@B 乙\n@C 丙\n@答案 AC\n");
        else if (type == QStringLiteral("单选题") || type == QStringLiteral("综合题"))
            text += QStringLiteral("@A 甲\n@B 乙\n@答案 A\n");
        else
            text += QStringLiteral("@答案 参考答案\n");
        text += QStringLiteral("@解释 解释。\n");
    }
    return text;
}

} // namespace

QMap<QString, QString> FilterBank() {
    QMap<QString, QString> files = SmallBankFiles();
    files[QStringLiteral("题库/10-科目一.txt")] =
        QStringLiteral("@类别 11 10 1 第1章\n@类别 21 20 1 第2章\n@所属 11\n") +
        questions(QStringLiteral("单选题"), 8) + questions(QStringLiteral("多选题"), 4) +
        QStringLiteral("@组\n阅读材料。\n") + questions(QStringLiteral("综合题"), 3) +
        QStringLiteral("@组完\n") + questions(QStringLiteral("填空题"), 3) +
        questions(QStringLiteral("主观题"), 2) + QStringLiteral("@所属 21\n") +
        questions(QStringLiteral("单选题"), 2);
    return files;
}

QStringList FilterTypes() {
    return {QStringLiteral("单选题"), QStringLiteral("多选题"), QStringLiteral("综合题"),
            QStringLiteral("填空题"), QStringLiteral("主观题")};
}

std::vector<int> Numbers(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

std::vector<int> Sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void FilterTest::SetUp() {
    useBank(FilterBank());
    UIFontColor = QStringLiteral("#000000");
    DropCurrentPaper();
}
