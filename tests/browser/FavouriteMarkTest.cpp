// SCBT of the data module: the favourite mark of one question, with the
// message the user sees, on a real data file.

#include "BrowserTestSupport.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

// SetUp only opens the data file; DataModule1 is not set, because these tests call SCBT directly.
class FavouriteMark : public ::testing::Test {
protected:
    void SetUp() override { OpenDataFile(module.ADOConnection1, folder.DataFile()); }

    TestProgramFolder folder;
    TDataModule1 module;
    ScriptedUi ui;
};

// The texts SCBT must show, as in the bridge tests.
const QString Success = QStringLiteral("已经成功地收藏了本题!");
const QString Failure = QStringLiteral("收藏失败，请重新操作!");

} // namespace

TEST_F(FavouriteMark, TextOfTheQuestionNumber) {
    // Only plain ASCII digits, optionally led by "+", within int range are accepted; leading zeros
    // parse ("0005" gives 5). 0, -1 and 2147483647 parse but match no row and still answer "ok".
    // Spaces, exponents, decimals, hex, full-width digits, values above 2147483647 and SQL text
    // all answer "Error" and leave every flag as it was.
    const struct {
        QString text;
        QString result;
        int marked; // the 小题号 whose flag becomes 1, or 0 for none
    } cases[] = {
        {QStringLiteral("2"), QStringLiteral("ok"), 2},
        {QStringLiteral("7"), QStringLiteral("ok"), 7},
        {QStringLiteral("+3"), QStringLiteral("ok"), 3},
        {QStringLiteral("0005"), QStringLiteral("ok"), 5},
        {QStringLiteral("999999"), QStringLiteral("ok"), 0}, // no such question
        {QStringLiteral("0"), QStringLiteral("ok"), 0},
        {QStringLiteral("-1"), QStringLiteral("ok"), 0},
        {QStringLiteral("2147483647"), QStringLiteral("ok"), 0},
        {QStringLiteral("12a"), QStringLiteral("Error"), 0},
        {QString(), QStringLiteral("Error"), 0},
        {QStringLiteral(" 12"), QStringLiteral("Error"), 0},
        {QStringLiteral("12 "), QStringLiteral("Error"), 0},
        {QStringLiteral("1e3"), QStringLiteral("Error"), 0},
        {QStringLiteral("2.0"), QStringLiteral("Error"), 0},
        {QStringLiteral("0x10"), QStringLiteral("Error"), 0},
        {QStringLiteral("-"), QStringLiteral("Error"), 0},
        {QStringLiteral("１２"), QStringLiteral("Error"), 0},       // full-width digits
        {QStringLiteral("2147483648"), QStringLiteral("Error"), 0}, // too large
        {QStringLiteral("99999999999999999999"), QStringLiteral("Error"), 0},
        {QStringLiteral("2 OR 1=1"), QStringLiteral("Error"), 0},
        {QStringLiteral("2; DELETE FROM 小题"), QStringLiteral("Error"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // All flags are cleared before each case, so the expected map differs only in the flag
        // this case may set.
        module.ADOConnection1.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=0"));
        QMap<int, int> expected = FavouriteFlags(module.ADOConnection1);
        // An empty table would let every flag comparison pass without testing anything.
        ASSERT_FALSE(expected.isEmpty());
        if (c.marked)
            expected[c.marked] = 1;
        const qsizetype shownBefore = ui.Shown().size();

        EXPECT_EQ(module.SCBT(c.text), c.result);

        EXPECT_EQ(FavouriteFlags(module.ADOConnection1), expected);
        ASSERT_EQ(ui.Shown().size(), shownBefore + 1);
        const MessageRequest& shown = ui.Shown().last();
        const bool ok = c.result == QStringLiteral("ok");
        EXPECT_EQ(shown.text, ok ? Success : Failure);
        EXPECT_EQ(shown.caption, ok ? QStringLiteral("收藏成功") : QStringLiteral("收藏失败"));
        EXPECT_EQ(shown.icon, MsgIcon::Information);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        // ADOQuery2 must be closed again after every call, whether it succeeded or failed.
        EXPECT_FALSE(module.ADOQuery2.Active());
    }
}

// Marking an already marked question still answers "ok", shows the success message, and keeps the
// flag at 1.
TEST_F(FavouriteMark, AFavouriteStaysOne) {
    EXPECT_EQ(module.SCBT(QStringLiteral("4")), QStringLiteral("ok"));
    EXPECT_EQ(module.SCBT(QStringLiteral("4")), QStringLiteral("ok"));
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1).value(4), 1);
    EXPECT_EQ(ui.Texts(), (QStringList{Success, Success}));
}

TEST_F(FavouriteMark, ADatabaseThatCannotBeWrittenFails) {
    const QMap<int, int> before = FavouriteFlags(module.ADOConnection1);
    // With writes refused, SCBT answers "Error", shows the failure message and caption, and leaves
    // the flags as they were.
    module.ADOConnection1.Execute(QStringLiteral("PRAGMA query_only=1"));
    EXPECT_EQ(module.SCBT(QStringLiteral("2")), QStringLiteral("Error"));
    EXPECT_EQ(ui.Texts(), QStringList{Failure});
    EXPECT_EQ(ui.Shown().last().caption, QStringLiteral("收藏失败"));
    module.ADOConnection1.Execute(QStringLiteral("PRAGMA query_only=0"));
    EXPECT_EQ(FavouriteFlags(module.ADOConnection1), before);
}

TEST_F(FavouriteMark, AClosedConnectionFails) {
    // On a closed connection SCBT still shows the failure message instead of the success message.
    module.ADOConnection1.Close();
    EXPECT_EQ(module.SCBT(QStringLiteral("2")), QStringLiteral("Error"));
    EXPECT_EQ(ui.Texts(), QStringList{Failure});
}
