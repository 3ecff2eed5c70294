/*
 * Builds test banks. SmallBankFiles holds a small bank as text keyed by relative path.
 * TestProgramFolder writes those files, with css and article files, into a temporary folder, then
 * reads, validates and compiles them into the data file. Any reading or validation error is
 * thrown, so no test runs on a bank that failed. The other helpers read and write whole files and
 * split GBK text into lines.
 */
#include "TestBank.h"

#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <stdexcept>

// Keys are paths below the bank folder, so "题库/10-科目一.txt" is written into a subfolder.
QMap<QString, QString> SmallBankFiles() {
    QMap<QString, QString> files;
    files[QStringLiteral("参数.txt")] = QStringLiteral(
        "@参数 字体 宋体\n@参数 字号 14px\n@参数 工具栏字号 12px\n@参数 颜色 #000000\n"
        "@参数 背景色 #C8EDCC\n@参数 行间距 140\n@参数 软件品牌 TikoraBank\n"
        "@参数 软件标题 测试题库 标题\n");
    files[QStringLiteral("类型.txt")] =
        QStringLiteral("@类型 单选题\n@分数 1\n@选项 单选\n@说明 只有一个正确选项。\n"
                       "@类型 多选题\n@分数 2\n@选项 多选\n@说明 有多个正确选项。\n"
                       "@类型 综合题\n@分数 2\n@选项 单选\n@说明 阅读材料回答问题。\n"
                       "@类型 填空题\n@分数 2\n@选项 无\n@说明 填写空白。\n"
                       "@类型 主观题\n@分数 5\n@选项 无\n@说明 写出解答。\n");
    files[QStringLiteral("目录.txt")] =
        QStringLiteral("@类别 1 0 1 测试考试\n@类别 10 1 0 科目一\n@类别 20 1 0 科目二\n");
    files[QStringLiteral("题库/10-科目一.txt")] = QStringLiteral(
        "@类别 11 10 1 第1章 基础\n@类别 111 11 1 1.1 小节\n@类别 21 20 1 第2章 进阶\n"
        "@所属 11\n"
        "@题 单选题\n1+1 等于（　）。\n@A 1\n@B 2\n@C 3\n@D 4\n@答案 B\n@解释 一加一得二。\n"
        "@题 多选题\n下列是偶数的是（　）。\n@A 2\n@B 3\n@C 4\n@答案 AC\n@解释 2 和 4 是偶数。\n"
        "@组\n阅读程序：<pre>int a = 3;</pre>\n"
        "@题 综合题\na 的值是（　）。\n@A 3\n@B 4\n@答案 A\n@解释 初始化为 3。\n"
        "@题 综合题\na 的类型是（　）。\n@A int\n@B char\n@答案 A\n@解释 声明为 int。\n"
        "@组完\n"
        "@题 填空题\n2*3=____。\n@答案 6\n@解释 乘法。\n"
        "@所属 111\n"
        "@题 主观题\n写出 C++ 的输出语句。\n@答案 cout &lt;&lt; x;\n@解释 用插入运算符。\n"
        "@所属 21\n"
        "@题 单选题\nI'm 100% sure_（　）。\n@A 对\n@B 错\n@答案 A\n@解释 含特殊字符的题目。\n");
    files[QStringLiteral("技巧.txt")] =
        QStringLiteral("@技巧 1 0 备考\n@技巧 11 1 大纲\n@文章 大纲.html\n@技巧 2 0 要点\n");
    return files;
}

void WriteBankFiles(const QString& folder, const QMap<QString, QString>& files) {
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        WriteFileBelow(folder, it.key(), it.value().toUtf8());
}

TestProgramFolder::TestProgramFolder(const QMap<QString, QString>& bank) {
    const QDir root(dir_.path());
    // The article folder gets 大纲.html before validation because 技巧.txt names that article and
    // ValidateBank is given this folder.
    root.mkpath(QStringLiteral("css/文章"));
    root.mkpath(QStringLiteral("images"));
    WriteAll(root.filePath(QStringLiteral("css/Main.css")), "BODY{}\r\n");
    WriteAll(root.filePath(QStringLiteral("css/文章/大纲.html")),
             "<html><body><p>大纲</p></body></html>");
    const QString bankDir = root.filePath(QStringLiteral("bank"));
    WriteBankFiles(bankDir, bank);
    BankErrors errors;
    const Bank parsed = ReadBank(bankDir, errors);
    ValidateBank(parsed, root.filePath(QStringLiteral("css/文章")), errors);
    // All collected errors become one exception message, one error per line.
    if (!errors.isEmpty())
        throw std::runtime_error(errors.join(QLatin1Char('\n')).toStdString());
    // The data file is written at DataFile(), which useBank then opens.
    WriteBank(parsed, DataFile(), DeploymentSettings::Defaults());
}

QString TestProgramFolder::Path() const {
    // A trailing slash is added so callers can append file names directly.
    return dir_.path() + QLatin1Char('/');
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, not as an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write is treated as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString WriteFileBelow(const QString& folder, const QString& name, const QByteArray& bytes) {
    QString path = QDir(folder).filePath(name);
    // Parent folders are created first, so a name may include subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteAll(path, bytes);
    return path;
}

// Decodes GBK and expects the text to be valid and to end with CRLF. The empty piece after the
// final CRLF is dropped, so "a\r\nb\r\n" gives "a" and "b".
QStringList GbkLines(const QByteArray& bytes) {
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(bytes);
    EXPECT_FALSE(gbk.hasError());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}
