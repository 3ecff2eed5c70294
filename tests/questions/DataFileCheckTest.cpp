// The file check: a built file passes; a broken relation is named.

#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

// Builds a fresh folder on each call, so one case's statement never affects another. An empty
// statement checks the file exactly as it was built.
QStringList problemsAfter(const QString& statement) {
    TestProgramFolder folder;
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    if (!statement.isEmpty())
        connection.Execute(statement);
    // The check is given the folder's css/文章 directory, where it looks up article files.
    return CheckDataFile(connection, folder.File(QStringLiteral("css/文章")));
}

} // namespace

// An empty expected text means the file must show no problems. Otherwise, at least one problem
// must contain the expected text, which filter tests as a substring.
TEST(DataFileCheck, FindsWhatBreaksTheProgramsRelations) {
    const QList<std::pair<QString, QString>> cases = {
        {QString(), QString()},
        {QStringLiteral("UPDATE 小题 SET 所属编号=999 WHERE 小题号=1"),
         QStringLiteral("小题 1 的所属编号不存在于 题目类别")},
        {QStringLiteral("UPDATE 小题 SET 题目类型='无此类型' WHERE 小题号=2"),
         QStringLiteral("小题 2 的题目类型不存在于 类型说明")},
        {QStringLiteral("DELETE FROM 大题"), QStringLiteral("多题组 3 缺少 大题 记录")},
        {QStringLiteral("INSERT INTO 测试题目 VALUES(42, 1, 0)"),
         QStringLiteral("测试题目 指向不存在的测试 42")},
        {QStringLiteral("UPDATE 题目类别 SET 父级编号=0 WHERE 编号=10"),
         QStringLiteral("应恰有一个顶层类别")},
        {QStringLiteral("UPDATE 小题 SET 是否收藏=-1 WHERE 小题号=1"),
         QStringLiteral("小题 1 的是否收藏不是 0 或 1")},
        {QStringLiteral("DELETE FROM 系统参数 WHERE 参数名='软件标题'"),
         QStringLiteral("系统参数 缺少“软件标题”")},
        {QStringLiteral("UPDATE 技巧说明 SET 技巧内容='丢失.html'"),
         QStringLiteral("文章文件“丢失.html”不存在")}};
    for (const auto& [statement, expected] : cases) {
        const QStringList problems = problemsAfter(statement);
        if (expected.isEmpty())
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_FALSE(problems.filter(expected).isEmpty())
                << statement.toStdString() << " -> "
                << problems.join(QLatin1Char('\n')).toStdString();
    }
}
