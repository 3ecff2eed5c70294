// The query objects: statement text as lines, bound values, rows held in memory.

#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "DbRows.h"
#include "PreparedStatement.h"
#include "StatementHandle.h"
#include "StatementText.h"
#include "TestBank.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <type_traits>

namespace {

// Gtest builds a new fixture for each test, so every test gets its own folder and data module;
// folder is declared before module, so it is built first and destroyed last, after the module and
// its connection are gone.
class Query : public ::testing::Test {
protected:
    // The tests use ADOQuery1 and ADOQuery2 of this module and raw sqlite3 calls on
    // ADOConnection1.Handle(), so this connection must be open before any test body runs.
    void SetUp() override { OpenDataFile(module.ADOConnection1, folder.DataFile()); }

    // The lines replace the query's statement and the query is opened; the pieces carry their own
    // spaces at the seams, as in the first test, where "小题 " and " ORDER" keep the words apart.
    void run(TDbQuery& query, const QStringList& lines) { query.OpenLines(lines); }

    TestProgramFolder folder;
    TDataModule1 module;
};

} // namespace

// The test bank is expected to hold exactly five questions in group 11, numbered 1 to 5.
TEST_F(Query, LinesAreJoinedAndRowsWalkedByName) {
    TDbQuery& q = module.ADOQuery1;
    run(q, {QStringLiteral("SELECT * FROM 小题 "), QStringLiteral("WHERE 所属编号=11"),
            QStringLiteral(" ORDER BY 小题号")});
    ASSERT_EQ(q.RecordCount(), 5);
    QList<int> numbers;
    // Next is called until Eof; after the fifth Next the cursor stands past the last row, which is
    // why the read below throws DbError instead of returning a value.
    for (; !q.Eof(); q.Next())
        numbers << q.FieldAsInteger(QStringLiteral("小题号"));
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_THROW(q.FieldAsString(QStringLiteral("小题号")), DbError); // past the end
}

TEST_F(Query, ReadsTextIntegerRealAndNull) {
    TDbQuery& q = module.ADOQuery2;
    // The second line ends the WHERE clause; Quoted wraps the value in apostrophes, doubling any
    // inside it (see the 'a''b' case below).
    run(q, {QStringLiteral("SELECT 分数, NULL AS 空, '12' AS 文本 FROM 类型说明 WHERE 题目类型="),
            StatementText::Quoted(QStringLiteral("主观题"))});
    ASSERT_FALSE(q.Eof());
    EXPECT_DOUBLE_EQ(q.FieldAsFloat(QStringLiteral("分数")), 5.0);
    // The same column read as a float and as text: the text form of 5 is expected without a
    // decimal part.
    EXPECT_EQ(q.FieldAsString(QStringLiteral("分数")), QStringLiteral("5"));
    // NULL reads as a null QString, 0 and 0.0 rather than throwing; only an unknown column name
    // throws.
    EXPECT_EQ(q.FieldAsString(QStringLiteral("空")), QString());
    EXPECT_EQ(q.FieldAsInteger(QStringLiteral("空")), 0);
    EXPECT_DOUBLE_EQ(q.FieldAsFloat(QStringLiteral("空")), 0.0);
    // The text '12' is expected to convert to the integer 12 when read as an integer.
    EXPECT_EQ(q.FieldAsInteger(QStringLiteral("文本")), 12);
    EXPECT_THROW(q.FieldAsString(QStringLiteral("没有这一列")), DbError);
}

// Bound text is a value, never statement text: quotes, % and _ stay literal.
TEST_F(Query, BoundTextKeepsApostrophePercentAndUnderscore) {
    TDbQuery& q = module.ADOQuery2;
    const QString text = QStringLiteral("O'Neil 100%_完成");
    q.ClearSql();
    // Both values go in as named parameters, so the apostrophe in "O'Neil" needs no doubling; the
    // read below uses a literal to show the stored text is unchanged.
    q.AddLine(QStringLiteral("UPDATE 系统参数 SET 参数值=:value WHERE 参数名=:key"));
    q.Bind(QStringLiteral(":value"), text);
    q.Bind(QStringLiteral(":key"), QStringLiteral("软件标题"));
    q.ExecSQL();
    run(q, {QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='软件标题'")});
    EXPECT_EQ(q.FieldAsString(QStringLiteral("参数值")), text);

    // A LIKE pattern built around a bound text: the user's % and _ match only themselves
    // ("_" is in two questions: one has a blank of underscores).
    const QList<std::pair<QString, int>> searches = {
        {QStringLiteral("100%"), 1}, {QStringLiteral("e_"), 1},  {QStringLiteral("%"), 1},
        {QStringLiteral("_"), 2},    {QStringLiteral("I'm"), 1}, {QStringLiteral("0%s"), 0}};
    // The query is closed and its lines cleared before each search, since it still holds the
    // previous result and statement.
    for (const auto& [needle, expected] : searches) {
        q.Close();
        q.ClearSql();
        q.AddLine(QStringLiteral("SELECT 小题号 FROM 小题 WHERE 题目内容 LIKE '%' || ? || '%' "
                                 "ESCAPE '\\'"));
        // Backslashes are doubled first; doing it after the other replaces would double the
        // backslashes they add. Example: "100%" becomes "100\%", so the pattern '%100\%%' matches
        // a literal percent sign only; "0%s" becomes "0\%s", which no question contains, hence 0.
        QString escaped = needle;
        escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
            .replace(QStringLiteral("%"), QStringLiteral("\\%"))
            .replace(QStringLiteral("_"), QStringLiteral("\\_"));
        // Position 1 is the single ? of the statement.
        q.Bind(1, escaped);
        q.Open();
        EXPECT_EQ(q.RecordCount(), expected) << needle.toStdString();
    }
}

TEST_F(Query, StatementTextPiecesFromTheProgramsOwnValues) {
    EXPECT_EQ(StatementText::InList({3, 1, 20}), QStringLiteral("IN(3,1,20)"));
    // An empty list is refused with DbError rather than producing text.
    EXPECT_THROW(StatementText::InList({}), DbError);
    EXPECT_EQ(StatementText::Quoted(QStringLiteral("a'b")), QStringLiteral("'a''b'"));
    EXPECT_EQ(StatementText::Real(2.5), QStringLiteral("2.5"));
    const QDateTime t(QDate(2011, 8, 17), QTime(14, 5, 3));
    // Month, day and minute are zero-padded: 8 becomes 08, 5 becomes 05.
    EXPECT_EQ(StatementText::TimeText(t), QStringLiteral("2011-08-17 14:05:03"));

    // A colon inside a literal is not taken for a parameter.
    TDbQuery& q = module.ADOQuery2;
    // The quoted time holds ":05" and ":03"; the test expects the statement to run with no
    // parameter binding attempted and to return no rows.
    run(q, {QStringLiteral("SELECT * FROM 测试结果 WHERE 测试时间=") +
            StatementText::Quoted(StatementText::TimeText(t))});
    EXPECT_EQ(q.RecordCount(), 0);
}

TEST_F(Query, EngineErrorsCarryTheEnginesMessage) {
    TDbQuery& q = module.ADOQuery2;
    q.ClearSql();
    q.AddLine(QStringLiteral("SELECT * FROM 不存在的表"));
    try {
        q.Open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The engine's message is expected to name the missing table.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("不存在的表")), -1);
    }
    // A failed Open leaves the query inactive, so the same object can be given a new statement.
    EXPECT_FALSE(q.Active());
    // An IN list from the program's numbers runs; the insert's row id is reported.
    q.ClearSql();
    // The insert is split over two lines, the first ending in a space so the joined text stays
    // valid.
    q.AddLine(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "));
    q.AddLine(QStringLiteral("VALUES(2,1,3,1,0.333,'2011-08-17 14:05:03')"));
    q.ExecSQL();
    EXPECT_GT(q.LastInsertId(), 0);
}

// A copy of a statement handle would finalise the statement twice.
static_assert(!std::is_copy_constructible_v<TStatementHandle> &&
              !std::is_copy_assignable_v<TStatementHandle>);
// These asserts fail the build, not a test run, if moves may throw; the copy asserts above keep
// two handles from owning one statement.
static_assert(std::is_nothrow_move_constructible_v<TStatementHandle> &&
              std::is_nothrow_move_assignable_v<TStatementHandle>);

TEST_F(Query, MovedStatementHandleLeavesItsSourceEmpty) {
    TStatementHandle first;
    // Receive hands prepare_v2 the address it writes the new statement into, so first owns it
    // afterwards.
    ASSERT_EQ(sqlite3_prepare_v2(module.ADOConnection1.Handle(), "SELECT 1", -1, first.Receive(),
                                 nullptr),
              SQLITE_OK);
    sqlite3_stmt* const statement = first.Get();
    ASSERT_NE(statement, nullptr);
    TStatementHandle second(std::move(first));
    EXPECT_EQ(second.Get(), statement);
    // After each move the source must hold null, so only one handle finalises the statement.
    EXPECT_EQ(first.Get(), nullptr); // NOLINT(bugprone-use-after-move): the moved-from state
    TStatementHandle third;
    third = std::move(second);
    EXPECT_EQ(third.Get(), statement);
    EXPECT_EQ(second.Get(), nullptr); // NOLINT(bugprone-use-after-move)
    // Stepping the twice-moved statement still yields a row, showing the moves kept it intact.
    EXPECT_EQ(sqlite3_step(third.Get()), SQLITE_ROW);
}

// The engine would run only the first statement of a text and drop the rest.
TEST_F(Query, TextWithASecondStatementIsRefused) {
    TDbQuery& q = module.ADOQuery2;
    // Trailing semicolons, whitespace and comments count as one statement; any second statement
    // refuses the whole text with the message below, even after an UPDATE whose WHERE 0 changes
    // nothing.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"SELECT 1", true},
        {"SELECT 1;", true},
        {"SELECT 1;  \n -- a closing comment\n", true},
        {"SELECT 1; /* a comment */ ;", true},
        {"SELECT 1; DELETE FROM 小题", false},
        {"UPDATE 系统参数 SET 参数值='x' WHERE 0; DELETE FROM 小题", false},
    };
    for (const auto& c : cases) {
        q.SetLines({QString::fromUtf8(c.text)});
        if (c.accepted) {
            EXPECT_NO_THROW(q.ExecSQL()) << c.text;
            continue;
        }
        try {
            q.ExecSQL();
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DbError& e) {
            EXPECT_TRUE(
                QString::fromUtf8(e.what()).contains(QStringLiteral("一次只能执行一条语句")))
                << e.what();
        }
    }
    // A nonzero count shows neither DELETE ran, so refusal happens before anything is executed.
    run(q, {QStringLiteral("SELECT COUNT(*) AS n FROM 小题")});
    EXPECT_GT(q.FieldAsInteger(QStringLiteral("n")), 0); // the DELETEs never ran
}

// Positions are numbers checked against the statement; names are looked up in it.
TEST_F(Query, BindingToAMissingParameterIsRefused) {
    // The statement has two parameters, positions 1 and 2; 0, 3 and -1 lie outside, and ":nope" is
    // not in it. The error shows the position number or the name as given.
    TDbQuery& q = module.ADOQuery2;
    const struct {
        int index;
        const char* name;
        const char* shown;
    } cases[] = {{0, nullptr, "0"}, {3, nullptr, "3"}, {-1, nullptr, "-1"}, {0, ":nope", ":nope"}};
    for (const auto& c : cases) {
        // The lines are set again each round, so every attempt starts from a freshly prepared
        // statement.
        q.SetLines({QStringLiteral("SELECT ? + :b AS n")});
        if (c.name)
            q.Bind(QString::fromUtf8(c.name), 1);
        else
            q.Bind(c.index, 1);
        try {
            q.Open();
            ADD_FAILURE() << "bound: " << c.shown;
        } catch (const DbError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("无法绑定参数 %1。").arg(QString::fromUtf8(c.shown)));
        }
    }
    q.SetLines({QStringLiteral("SELECT ? + :b AS n")});
    q.Bind(1, 40);
    // Named parameters also have positions: "?" is 1 and ":b" is 2, giving 40 + 2 = 42.
    q.Bind(2, 2); // ":b" is position 2
    q.Open();
    EXPECT_EQ(q.FieldAsInteger(QStringLiteral("n")), 42);
}

// A prepared statement keeps one buffer per parameter for its texts: every row
// stores its own text whatever the length of the one bound before, and a text
// that is not valid UTF-16 is stored as QString::toUtf8 writes it.
TEST_F(Query, PreparedStatementRebindsTextsOfEveryLength) {
    TDbConnection& connection = module.ADOConnection1;
    connection.Execute(QStringLiteral("CREATE TEMP TABLE 文本(n INTEGER, t TEXT, u TEXT)"));
    // 0xD800 alone is a lone surrogate, so this text is not valid UTF-16.
    const QString lone = QStringLiteral("半") + QChar(0xD800) + QStringLiteral("个");
    const QStringList texts = {QStringLiteral("长一些的文字：软件生命周期 <b>a&lt;b</b> 😀"),
                               QStringLiteral("短"),
                               QString(),
                               QString(300, QLatin1Char('x')),
                               lone,
                               QStringLiteral("末")};
    {
        TPreparedStatement insert(connection,
                                  QStringLiteral("INSERT INTO 文本(n, t, u) VALUES(?, ?, ?)"));
        // Column t gets text i and u gets the mirror text, so a long and a short text follow each
        // other in both columns, and the empty QString is bound too.
        for (qsizetype i = 0; i < texts.size(); ++i)
            insert.Reset()
                .Bind(1, qint64(i))
                .Bind(2, QStringView(texts[i]))
                .Bind(3, QStringView(texts[texts.size() - 1 - i]))
                .Run();
        // The insert has three parameters, so position 4 throws; the block ends here, finalising
        // the insert before the read is prepared.
        EXPECT_THROW(insert.Reset().Bind(4, QStringView(texts[0])), DbError);
    }
    TPreparedStatement read(connection,
                            QStringLiteral("SELECT t, u, typeof(t) FROM 文本 ORDER BY n"));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(read.Step());
        // Comparison is on UTF-8 bytes, which is how the lone surrogate is expected to come back.
        EXPECT_EQ(read.Utf8(0), texts[i].toUtf8()) << i;
        EXPECT_EQ(read.Utf8(1), texts[texts.size() - 1 - i].toUtf8()) << i;
        EXPECT_EQ(read.Text(2), QStringLiteral("text")) << i; // an empty text is no NULL
    }
    EXPECT_FALSE(read.Step());
}

// The rows are held as the engine's bytes in blocks: texts of every size, on
// both sides of a block's end and larger than a block, read back whole, and
// stay with a reader after the query has run another statement.
TEST_F(Query, KeptRowsReadBackWholeAndOutliveTheQuery) {
    TDbQuery& q = module.ADOQuery2;
    // 1048576 is 1 MiB; zero-sized and tiny rows sit between the large ones.
    const QList<int> sizes = {0, 1, 300000, 700000, 2500000, 5, 900000, 1048576, 3};
    QStringList selects;
    // hex(zeroblob(n)) gives n pairs of "00", each replaced by one 题, followed by 末 and the row
    // number; e.g. size 5 at i = 5 yields "题题题题题末5".
    for (int i = 0; i < sizes.size(); ++i)
        selects << QStringLiteral(
                       "SELECT %1 AS n, replace(hex(zeroblob(%2)), '00', '题') || '末%1' "
                       "AS t, X'E4BA8C' AS b, 1.5 AS r")
                       .arg(i)
                       .arg(sizes[i]);
    run(q, {selects.join(QStringLiteral(" UNION ALL "))});
    ASSERT_EQ(q.RecordCount(), sizes.size());
    // One Next moves the cursor from 0 to 1; Rows() shares the held rows instead of reading them
    // again.
    q.Next();
    const std::shared_ptr<const TDbRows> rows = q.Rows();
    EXPECT_EQ(q.Position(), 1u);
    // Running another statement must not touch the rows already taken: the count and every text
    // below are checked after it.
    run(q, {QStringLiteral("SELECT 1 AS n")});
    ASSERT_EQ(rows->Count(), size_t(sizes.size()));
    // The column index is looked up once by name and reused for every row.
    const int text = rows->Column(QStringLiteral("t"));
    for (int i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(rows->Integer(size_t(i), rows->Column(QStringLiteral("n"))), i);
        EXPECT_EQ(rows->Text(size_t(i), text),
                  QString(sizes[i], QChar(u'题')) + QStringLiteral("末%1").arg(i));
        EXPECT_EQ(rows->Text(size_t(i), rows->Column(QStringLiteral("b"))), QStringLiteral("二"));
        // The real 1.5 is expected to read as the text "1.5".
        EXPECT_EQ(rows->Text(size_t(i), rows->Column(QStringLiteral("r"))), QStringLiteral("1.5"));
    }
    EXPECT_THROW(rows->Column(QStringLiteral("没有这一列")), DbError);
}

// CONTAINS_TEXT finds what LIKE '%piece%' finds for a piece without wildcards
// and ASCII letters, on every kind of value.
TEST_F(Query, ContainsTextFindsWhatLikeFinds) {
    // Each value is pasted as statement text into both expressions, while the piece is bound
    // twice, once per ?.
    const QStringList values = {QStringLiteral("'下列是偶数的是（　）。'"),
                                QStringLiteral("'路径 C:\\题库 中的反斜杠'"),
                                QStringLiteral("'a &lt;&lt; b'"),
                                QStringLiteral("''"),
                                QStringLiteral("NULL"),
                                QStringLiteral("12345"),
                                QStringLiteral("2.5"),
                                QStringLiteral("X'E4BA8C'"),
                                QStringLiteral("'二'")};
    // The empty piece makes LIKE '%%', which matches any non-NULL value; for the NULL value LIKE
    // gives NULL, and CONTAINS_TEXT must read the same.
    const QStringList pieces = {QString(),
                                QStringLiteral("偶数"),
                                QStringLiteral("（　）"),
                                QStringLiteral("\\题"),
                                QStringLiteral("&lt;&lt; "),
                                QStringLiteral("234"),
                                QStringLiteral(".5"),
                                QStringLiteral("二"),
                                QStringLiteral("奇数"),
                                QStringLiteral("'")};
    TDbQuery& q = module.ADOQuery2;
    for (const QString& value : values)
        for (const QString& piece : pieces) {
            SCOPED_TRACE((value + QStringLiteral(" / ") + piece).toStdString());
            q.SetLines({QStringLiteral("SELECT CONTAINS_TEXT(%1, ?) AS fast, "
                                       "(%1 LIKE '%' || ? || '%') AS slow")
                            .arg(value)});
            q.Bind(1, piece);
            q.Bind(2, piece);
            q.Open();
            // Both results are compared as text, so numbers such as 12345 and 2.5 are matched by
            // their text forms, as "234" and ".5" test.
            EXPECT_EQ(q.FieldAsString(QStringLiteral("fast")),
                      q.FieldAsString(QStringLiteral("slow")));
        }
}
