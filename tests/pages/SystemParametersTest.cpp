// Loading the parameters reads every key in order and leaves the query closed.

#include "SystemParameters.h"
#include "BankFixture.h"
#include "Global.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

using SystemParameters = BankTest;

// The colour row is changed to a value none of the other settings use, so a match shows that the
// value was read from the table.
TEST_F(SystemParameters, ReadsEveryKeyIntoItsSetting) {
    useBank();
    sql(QStringLiteral("UPDATE 系统参数 SET 参数值='#12ab34' WHERE 参数名='颜色'"));
    // ui records what would be shown to the user. The check at the end expects that nothing was
    // shown.
    ScriptedUi ui;
    LoadSystemParameters();

    // Each pair holds a global's value after the load, copied when the list is built, together
    // with its expected value.
    const QList<std::pair<QString, QString>> settings = {
        {UIFontName, QStringLiteral("宋体")},
        {UIFontSize, QStringLiteral("14px")},
        {UIToolbarFontSize, QStringLiteral("12px")},
        {UIFontColor, QStringLiteral("#12ab34")},
        {UIBackColor, QStringLiteral("#C8EDCC")},
        {UILineSpacing, QStringLiteral("140")},
        {SoftwareBrand, QStringLiteral("TikoraBank")},
        {SoftwareTitle, QStringLiteral("测试题库 标题")}};
    for (const auto& [actual, expected] : settings)
        EXPECT_EQ(actual, expected);
    // The load must leave module->ADOQuery2 inactive.
    EXPECT_FALSE(module->ADOQuery2.Active());
    EXPECT_TRUE(ui.Shown().isEmpty());
}
