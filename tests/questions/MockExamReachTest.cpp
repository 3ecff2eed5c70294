// The build's report of questions that no mock exam can draw, on small banks
// and on the bank that ships with the program.

#include "MockExamReach.h"
#include "BankReader.h"
#include "TestBank.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

BankErrors reportOf(const QMap<QString, QString>& files) {
    QTemporaryDir dir;
    WriteBankFiles(dir.path(), files);
    BankErrors errors;
    const Bank bank = ReadBank(dir.path(), errors);
    EXPECT_EQ(errors, BankErrors{});
    return UndrawableQuestions(bank);
}

// The places ("file:line") of the reported questions.
QStringList places(const BankErrors& report) {
    QStringList list;
    for (const QString& line : report)
        list << line.section(QLatin1Char(':'), 0, 1);
    return list;
}

QString questionLine(int line) {
    return QStringLiteral("题库/10-科目一.txt:%1").arg(line);
}

} // namespace

TEST(MockExamReach, ReportsWhatLiesOutsideTheSourcesGrandchildren) {
    // Sources 科目一 and 科目二: only section 111 lies two levels below one.
    const QMap<QString, QString> small = SmallBankFiles();
    const BankErrors report = reportOf(small);
    EXPECT_EQ(places(report), (QStringList{questionLine(5), questionLine(13), questionLine(22),
                                           questionLine(28), questionLine(35), questionLine(45)}));
    EXPECT_TRUE(report.first().contains(QStringLiteral("模拟考场抽不到这道题")))
        << report.first().toStdString();

    // A group comes with its first question: a member elsewhere does not help it.
    QMap<QString, QString> split = small;
    split[QStringLiteral("题库/10-科目一.txt")].replace(
        QStringLiteral("@题 综合题\na 的类型"), QStringLiteral("@所属 111\n@题 综合题\na 的类型"));
    EXPECT_TRUE(places(reportOf(split)).contains(questionLine(29)));

    // With the top category as the source, the chapters are drawn from too.
    QMap<QString, QString> topSource = small;
    topSource[QStringLiteral("目录.txt")].replace(QStringLiteral("@类别 1 0 1 "),
                                                  QStringLiteral("@类别 1 0 0 "));
    EXPECT_EQ(reportOf(topSource), BankErrors{});
}

TEST(MockExamReach, EveryShippedQuestionCanBeDrawn) {
    BankErrors errors;
    const Bank bank = ReadBank(QStringLiteral(TIKORA_SOURCE_DIR "/bank"), errors);
    ASSERT_EQ(errors, BankErrors{});
    ASSERT_GT(bank.questions.size(), 600u);
    EXPECT_EQ(UndrawableQuestions(bank), BankErrors{});
}
