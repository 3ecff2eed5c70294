// The program's own errors share one base that the general error report catches
// and shows with the text written for the user.

#include "ErrorReport.h"
#include "BrowserError.h"
#include "DataError.h"
#include "EngineErrorText.h"
#include "MessageDetails.h"
#include "PageError.h"
#include "ScriptedUi.h"
#include "SyncedFile.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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

namespace {

bool hasLatinWord(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    return word.match(text).hasMatch();
}

} // namespace

// The engine's and the system's English words leave the message's sentence for
// its folded "详细信息" part; brackets inside them stay whole.
TEST(MessageDetails, TheEnglishGoesIntoTheFoldedPart) {
    const struct {
        const char* message;
        const char* text;
        const char* details;
    } cases[] = {
        {"数据库操作失败。", "数据库操作失败。", ""},
        {"磁盘空间已满。（详细信息：database or disk is full）", "磁盘空间已满。",
         "database or disk is full"},
        {"无法写入（写入失败）。请检查。（详细信息：No space left on device）",
         "无法写入（写入失败）。请检查。", "No space left on device"},
        {"甲（详细信息：a（b）c）乙（详细信息：d）", "甲乙", "a（b）c\nd"},
        {"未闭合（详细信息：x", "未闭合（详细信息：x", ""},
    };
    for (const auto& c : cases) {
        const MessageParts parts = SplitDetails(QString::fromUtf8(c.message));
        EXPECT_EQ(parts.text, QString::fromUtf8(c.text)) << c.message;
        EXPECT_EQ(parts.details, QString::fromUtf8(c.details)) << c.message;
    }
    EXPECT_EQ(SplitDetails(QStringLiteral("句。") + DetailsPart(QStringLiteral("x"))).details,
              QStringLiteral("x"));
}

// Real failures: a whole-file write into a folder that is not there, and an
// engine error. What the user reads first holds no English.
TEST(MessageDetails, RealFailuresReadInChineseWithTheirDetailsFolded) {
    TSyncedFile file(QStringLiteral("/不存在的文件夹/文件"));
    ASSERT_FALSE(file.Open());
    const QString engine =
        EngineErrorText::ForCode(SQLITE_FULL, QStringLiteral("database or disk is full"));
    for (const QString& message : {file.ErrorText(), engine}) {
        const MessageParts parts = SplitDetails(message);
        EXPECT_FALSE(hasLatinWord(parts.text)) << message.toStdString();
        EXPECT_TRUE(hasLatinWord(parts.details)) << message.toStdString();
    }
}

// An error of a library, not the program's own, reads in Chinese, its own
// words kept in the details.
TEST(ErrorReport, ALibrarysErrorReadsInChineseWithItsWordsInTheDetails) {
    ScriptedUi ui;
    RunReportingErrors([] { throw std::runtime_error("filesystem error: cannot copy"); });
    ASSERT_EQ(ui.Shown().size(), 1);
    const MessageParts parts = SplitDetails(ui.Shown()[0].text);
    EXPECT_FALSE(hasLatinWord(parts.text)) << parts.text.toStdString();
    EXPECT_EQ(parts.details, QStringLiteral("filesystem error: cannot copy"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
}
