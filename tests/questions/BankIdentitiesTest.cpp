// The identities of a bank's questions: added where missing by `tikora-db
// ids`, kept where present, checked and stored by the build.

#include "BankIdentities.h"
#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "QueryRows.h"
#include "TestBank.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder holding the small bank and the article css/文章/大纲.html that
// validation looks up. The files are written in the constructor, so every helper can use them.
class BankIdentities : public ::testing::Test {
protected:
    BankIdentities() {
        WriteBankFiles(dir.path(), SmallBankFiles());
        WriteFileBelow(dir.path(), QStringLiteral("css/文章/大纲.html"), "<html></html>");
    }

    QString questionFile() const { return dir.filePath(QStringLiteral("题库/10-科目一.txt")); }
    QString text() const { return QString::fromUtf8(ReadAll(questionFile())); }
    // Reads and validates the bank on disk as it stands now, so it sees any earlier edits to the
    // question file.
    BankErrors errors() const {
        BankErrors found;
        const Bank bank = ReadBank(dir.path(), found);
        ValidateBank(bank, dir.filePath(QStringLiteral("css/文章")), found);
        return found;
    }
    // Counts the questions the reader finds. Read errors are collected here but not checked.
    int questions() const {
        BankErrors found;
        return int(ReadBank(dir.path(), found).questions.size());
    }

    QTemporaryDir dir;
};

} // namespace

// On the first run AddMissingIdentities returns the number of identities it added, here one per
// question. Each added identity starts with "q", and each stands on its own line before an
// explanation. A second run must add none and leave the file byte for byte as it was.
TEST_F(BankIdentities, EveryQuestionGetsOneBeforeItsExplanationOnceAndForAll) {
    const int all = questions();
    ASSERT_GT(all, 0);
    EXPECT_EQ(AddMissingIdentities(dir.path()), all);
    EXPECT_EQ(text().count(QStringLiteral("\n@标识 q")), text().count(QStringLiteral("\n@题 ")));
    EXPECT_EQ(text().count(QStringLiteral("\n@标识 ")), text().count(QStringLiteral("\n@解释")));
    EXPECT_EQ(errors(), BankErrors{});
    const QString after = text();
    EXPECT_EQ(AddMissingIdentities(dir.path()), 0);
    EXPECT_EQ(text(), after);

    BankErrors found;
    Bank bank = ReadBank(dir.path(), found);
    QStringList identities;
    for (const BankQuestion& q : bank.questions)
        identities << q.identity;
    // The list has as many entries as there are questions, so after removing duplicates its size
    // must still equal the question count for the identities to be distinct.
    identities.removeDuplicates();
    EXPECT_EQ(identities.size(), all);
    const QString out = dir.filePath(QStringLiteral("out.db"));
    // The bank is moved into WriteBank and not used again. The distinct identities stored in 题目标识
    // must number one per question.
    WriteBank(std::move(bank), out, DeploymentSettings::Defaults());
    TDbConnection c;
    OpenDataFile(c, out);
    EXPECT_EQ(QueryNumbers(c, QStringLiteral("SELECT count(DISTINCT 标识) FROM 题目标识")),
              std::vector<int>{all});
    // A bank without a version is no shipped bank: its questions carry none.
    EXPECT_EQ(QueryNumbers(c, QStringLiteral("SELECT count(题库版本) FROM 题目标识")),
              std::vector<int>{0});
}

// An identity written by hand before the first explanation is kept, and the other questions are
// filled in. Changing a generated identity to the same text then yields exactly one error.
TEST_F(BankIdentities, AnIdentityGivenIsKeptAndTwiceTheSameIsAnError) {
    QString file = text();
    const qsizetype first = file.indexOf(QStringLiteral("\n@解释"));
    file.insert(first, QStringLiteral("\n@标识 my-own"));
    WriteAll(questionFile(), file.toUtf8());
    EXPECT_EQ(AddMissingIdentities(dir.path()), questions() - 1);
    EXPECT_EQ(text().count(QStringLiteral("@标识 my-own")), 1);
    EXPECT_EQ(errors(), BankErrors{});

    file = text();
    const qsizetype second = file.indexOf(QStringLiteral("\n@标识 q"));
    // end is the newline after the generated identity's line. The replaced range therefore covers
    // "\n@标识 q…" up to, but not including, that newline.
    const qsizetype end = file.indexOf(u'\n', second + 1);
    file.replace(second, end - second, QStringLiteral("\n@标识 my-own"));
    WriteAll(questionFile(), file.toUtf8());
    const BankErrors found = errors();
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].contains(QStringLiteral("@标识“my-own”与"))) << found[0].toStdString();
}
