// The line writer of generated files: code page 936, CR LF, escapes, whole-file replace.

#include "PageFile.h"
#include "PageError.h"
#include "TestBank.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PageFile, EncodesInGbkAndEscapesTheRest) {
    const struct {
        QString text;
        QByteArray html, css;
    } cases[] = {{QStringLiteral("ascii <b>&amp;</b>\t\\"), "ascii <b>&amp;</b>\t\\",
                  "ascii <b>&amp;</b>\t\\"},
                 {QStringLiteral("宋体"), "\xCB\xCE\xCC\xE5", "\xCB\xCE\xCC\xE5"},
                 {QStringLiteral("（一）、。　"),
                  "\xA3\xA8\xD2\xBB\xA3\xA9\xA1\xA2\xA1\xA3\xA1\xA1",
                  "\xA3\xA8\xD2\xBB\xA3\xA9\xA1\xA2\xA1\xA3\xA1\xA1"},
                 {QStringLiteral("€é"), "\x80\xA8\xA6", "\x80\xA8\xA6"},
                 {QStringLiteral("a😀b"), "a&#128512;b", "a\\1F600 b"},
                 {QStringLiteral("\u00A0\u30FB"), "&#160;&#12539;", "\\A0 \\30FB "},
                 {QString(QChar(0xD800)) + QLatin1Char('x'), "&#65533;x", "\\FFFD x"},
                 {QString(), "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeGbk(c.text, PageEscape::Html), c.html) << c.text.toStdString();
        EXPECT_EQ(EncodeGbk(c.text, PageEscape::Css), c.css) << c.text.toStdString();
    }
}

TEST(PageFile, WritesLinesWithCrLfAndReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("页.html"));
    WriteAll(path, "an older and longer file\r\nsecond line\r\n");
    TPageFile page(path, PageEscape::Html);
    page.Line(QStringLiteral("第一行"));
    page.Line(QString());
    page.Line(QStringLiteral("x"));
    EXPECT_EQ(ReadAll(path), "an older and longer file\r\nsecond line\r\n"); // nothing yet
    page.Save();
    EXPECT_EQ(ReadAll(path), "\xB5\xDA\xD2\xBB\xD0\xD0\r\n\r\nx\r\n");
    EXPECT_EQ(page.Bytes(), ReadAll(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("页.html")});
}

TEST(PageFile, FolderThatIsMissingRaisesInChinese) {
    QTemporaryDir dir;
    TPageFile page(dir.filePath(QStringLiteral("没有/Question.html")), PageEscape::Html);
    page.Line(QStringLiteral("x"));
    try {
        page.Save();
        FAIL() << "no error";
    } catch (const PageError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("无法创建文件“")))
            << error.what();
    }
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("没有"))).exists());
}
