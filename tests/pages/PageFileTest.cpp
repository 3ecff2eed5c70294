// The line writer of generated files: code page 936, CR LF, escapes, whole-file replace.

#include "PageFile.h"
#include "PageError.h"
#include "TestBank.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

// Characters that GBK holds become their GBK bytes, and ASCII, markup and backslashes pass through
// unescaped. Anything else becomes a numeric reference: "&#decimal;" for HTML, or a backslash,
// hexadecimal digits and a space for CSS. That space ends the CSS escape, so a following letter is
// not read as a digit. The emoji escapes as one code point (128512), not as two surrogates. A lone
// surrogate escapes as 65533 / FFFD.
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
    // Every text is checked under both escape modes.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeGbk(c.text, PageEscape::Html), c.html) << c.text.toStdString();
        EXPECT_EQ(EncodeGbk(c.text, PageEscape::Css), c.css) << c.text.toStdString();
    }
}

// The older file is longer than the new page. If the old bytes were overwritten in place rather
// than the file replaced, its tail would survive and the exact comparison below would fail.
TEST(PageFile, WritesLinesWithCrLfAndReplacesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("页.html"));
    WriteAll(path, "an older and longer file\r\nsecond line\r\n");
    TPageFile page(path, PageEscape::Html);
    page.Line(QStringLiteral("第一行"));
    // An empty line still writes its CR LF, as the expected bytes show.
    page.Line(QString());
    page.Line(QStringLiteral("x"));
    EXPECT_EQ(ReadAll(path), "an older and longer file\r\nsecond line\r\n"); // nothing yet
    page.Save();
    EXPECT_EQ(ReadAll(path), "\xB5\xDA\xD2\xBB\xD0\xD0\r\n\r\nx\r\n");
    // Size() reports exactly the byte count that Save() put on the disk.
    EXPECT_EQ(page.Size(), ReadAll(path).size());
    // Listing the folder shows that saving leaves no scratch file beside the page.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("页.html")});
}

TEST(PageFile, FolderThatIsMissingRaisesInChinese) {
    QTemporaryDir dir;
    // The folder "没有" does not exist, so Save() must fail.
    TPageFile page(dir.filePath(QStringLiteral("没有/Question.html")), PageEscape::Html);
    page.Line(QStringLiteral("x"));
    try {
        page.Save();
        FAIL() << "no error";
    } catch (const PageError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("无法写入文件“")))
            << error.what();
    }
    // A failed save does not create the missing folder.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("没有"))).exists());
}

// The page goes to the file in chunks; characters of every width, and those GBK
// cannot hold, come out the same wherever a chunk ends.
TEST(PageFile, ChunkedFileEqualsTheLinesEncodedOneByOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Question.html"));
    const QString pieces[] = {QStringLiteral("ascii <b>&amp;</b>"),
                              QStringLiteral("宋体（一）"),
                              QStringLiteral("€é"),
                              QStringLiteral("a😀b"),
                              QStringLiteral("\u00A0\u30FB"),
                              QString(QChar(0xD800))};
    TPageFile page(path, PageEscape::Html);
    QByteArray expected;
    // The number carries i % 7 extra "x" characters and the rest holds 1 to 6 rotating pieces.
    // Lines therefore vary in length and mix widths. Odd lines go through Line() and even lines
    // through Put, PutUtf8 and EndLine, and both must match a per-piece EncodeGbk.
    for (int i = 0; i < 60000; ++i) {
        // Lines of varying length, so that chunk ends fall everywhere.
        const QString number = QString::number(i) + QString(i % 7, QLatin1Char('x'));
        QString rest;
        for (int k = 0; k <= i % 6; ++k)
            rest += pieces[(i + k) % 6];
        if (i % 2) {
            page.Line(number + rest);
            expected += EncodeGbk(number + rest, PageEscape::Html) + "\r\n";
        } else {
            const QByteArray utf8 = rest.toUtf8();
            page.Put(number);
            page.PutUtf8(utf8);
            page.EndLine();
            expected += EncodeGbk(number, PageEscape::Html) +
                        EncodeGbk(QString::fromUtf8(utf8), PageEscape::Html) + "\r\n";
        }
    }
    // Size() already counts every line before Save(), including bytes held in chunks.
    EXPECT_EQ(page.Size(), expected.size());
    page.Save();
    // This guards that the generated page stays over 1 MiB, so a change to the line recipe cannot
    // silently shrink the test.
    ASSERT_GT(expected.size(), 1 << 20);
    EXPECT_EQ(ReadAll(path), expected);
}

// UTF-8 from the database encodes as the same text decoded by Qt, malformed or not.
TEST(PageFile, Utf8TextEncodesLikeItsDecodedText) {
    // The malformed inputs are an overlong form, a cut-off sequence, an encoded surrogate, a code
    // point above U+10FFFF and a stray continuation byte. AppendGbk must substitute exactly as
    // QString::fromUtf8 does.
    const QByteArray cases[] = {"plain",
                                QStringLiteral("宋€😀\u00A0").toUtf8(),
                                "\xC0\x80 overlong",
                                "cut \xE5\xAE",
                                "\xED\xA0\x80 surrogate",
                                "\xF4\x90\x80\x80 beyond",
                                "stray \x80 continuation",
                                ""};
    for (const QByteArray& utf8 : cases) {
        // The prefix checks that AppendGbk appends and leaves the earlier bytes alone.
        QByteArray out("prefix");
        AppendGbk(out, QByteArrayView(utf8), PageEscape::Css);
        EXPECT_EQ(out, "prefix" + EncodeGbk(QString::fromUtf8(utf8), PageEscape::Css))
            << utf8.toHex().toStdString();
    }
}

// A file not saved leaves the old one, even after chunks went to the disk.
TEST(PageFile, UnsavedFileLeavesTheOldOneAndNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Question.html"));
    WriteAll(path, "old page\r\n");
    {
        // The inner scope destroys the page without Save() before the checks run.
        TPageFile page(path, PageEscape::Html);
        for (int i = 0; i < 100000; ++i)
            page.Line(QStringLiteral("一行又一行的内容"));
    }
    EXPECT_EQ(ReadAll(path), "old page\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Question.html")});
}

#ifdef Q_OS_LINUX
// A full disk, as a file-size limit on this process: every write beyond it fails
// (EFBIG instead of ENOSPC, through the same checks). The page and the
// stylesheet of before stay whole, the user is told, and nothing is left behind.
TEST(PageFile, AWriteThatFailsKeepsThePreviousFileAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Main.css"));
    WriteAll(path, "BODY{}\r\n");
    // The limits make the write fail at the first byte, after one byte, and partway through the
    // roughly tens-of-kilobytes stylesheet.
    const qint64 limits[] = {0, 1, 4096, 60000};
    for (const qint64 limit : limits) {
        TPageFile file(path, PageEscape::Css);
        for (int i = 0; i < 2000; ++i)
            file.Line(QStringLiteral(".TestBody%1{font-family:\"宋体\";}").arg(i));
        // Without this, a limit at or above the file's size would let the save succeed and the
        // test would prove nothing.
        ASSERT_GT(file.Size(), limit);
        struct rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        // SIGXFSZ is ignored so that exceeding the limit turns into a failed write with EFBIG
        // instead of ending the process.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(limit);
        setrlimit(RLIMIT_FSIZE, &small);
        QString told;
        try {
            file.Save();
        } catch (const PageError& error) {
            told = QString::fromUtf8(error.what());
        }
        // The limit and the handler are restored before any check, so ReadAll and the test output
        // are not cut short.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        EXPECT_TRUE(told.startsWith(QStringLiteral("无法写入文件“"))) << limit;
        EXPECT_EQ(ReadAll(path), "BODY{}\r\n") << limit;
        // QDir::Hidden is listed too, so a hidden scratch file left behind would also be caught.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Main.css")});
    }
}
#endif
