// The program's own errors share one base that the general error report catches
// and shows with the text written for the user.

#include "ErrorReport.h"
#include "BrowserError.h"
#include "DataError.h"
#include "PageError.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ErrorReport, EveryLayersErrorIsCaughtAsOneTypeAndShownWithItsText) {
    const QString text = QStringLiteral("数据文件“题库.db”无法打开：磁盘已满");
    const std::function<void()> raisers[] = {
        [&] { throw DbError(text); },
        [&] { throw BrowserError(text); },
        [&] { throw PageError(text); },
    };
    for (const auto& raise : raisers) {
        ScriptedUi ui;
        try {
            raise();
            FAIL() << "nothing raised";
        } catch (const TikoraError& error) {
            EXPECT_EQ(error.Message(), text);
            ReportError(error);
        }
        ASSERT_EQ(ui.Shown().size(), 1);
        EXPECT_EQ(ui.Shown()[0].text, text);
        EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    }
}
