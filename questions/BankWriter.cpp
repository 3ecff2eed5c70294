#include "BankWriter.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "PageTexts.h"
#include "PreparedStatement.h"
#include "Schema.h"

#include <QFile>
#include <QHash>
#include <utility>

namespace {

// The INSERT statements of a build, each prepared once and rebound for every row.
struct BankInserts {
    explicit BankInserts(TDbConnection& c)
        : category(c,
                   QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) VALUES(?,?,?,?)"))
        , tip(c, QStringLiteral("INSERT INTO 试题技巧(编号,名称,父级编号) VALUES(?,?,?)"))
        , article(c, QStringLiteral("INSERT INTO 技巧说明(所属编号,技巧内容) VALUES(?,?)"))
        , type(c, QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) VALUES(?,?,?)"))
        , group(c, QStringLiteral("INSERT INTO 大题(大题号,大题内容) VALUES(?,?)"))
        , question(c, QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,"
                                     "答案,解释,是否单项,是否收藏) VALUES(?,?,?,?,?,?,?,?,0)"))
        , option(c, QStringLiteral("INSERT INTO 答案选项(大题号,小题号,答案编号,答题选项) "
                                   "VALUES(?,?,?,?)"))
        , parameter(c, QStringLiteral("INSERT INTO 系统参数(参数名,参数值) VALUES(?,?)")) {}

    TPreparedStatement category, tip, article, type, group, question, option, parameter;
};

void bindValue(TPreparedStatement& insert, int index, int value) {
    insert.Bind(index, qint64(value));
}

void bindValue(TPreparedStatement& insert, int index, double value) {
    insert.Bind(index, QVariant(value));
}

void bindValue(TPreparedStatement& insert, int index, const QString& text) {
    insert.Bind(index, QStringView(text));
}

// One row: the values bound in order, each as its own type.
template <typename... Values> void insertRow(TPreparedStatement& insert, const Values&... values) {
    insert.Reset();
    int index = 0;
    (bindValue(insert, ++index, values), ...);
    insert.Run();
}

void writeCatalogues(const Bank& bank, BankInserts& q) {
    for (const BankCategory& c : bank.categories)
        insertRow(q.category, c.id, c.name, c.parent, c.attribute);
    for (const BankTip& t : bank.tips) {
        insertRow(q.tip, t.id, t.name, t.parent);
        for (const QString& article : t.articles)
            insertRow(q.article, t.id, article);
    }
}

void writeQuestions(const Bank& bank, BankInserts& q) {
    QHash<QString, OptionStyle> styles;
    for (const BankType& t : bank.types) {
        styles.insert(t.name, t.options);
        insertRow(q.type, t.name, t.note, t.score);
    }
    for (const BankGroup& g : bank.groups)
        insertRow(q.group, g.number, g.text);
    for (const BankQuestion& x : bank.questions) {
        const int checkBoxes = styles.value(x.type) == OptionStyle::Multiple ? 1 : 0;
        insertRow(q.question, x.number, x.group, x.category, x.type, x.text, x.answer,
                  x.explanation, checkBoxes);
        for (int i = 0; i < x.options.size(); ++i)
            insertRow(q.option, x.group, x.number, i + 1, x.options[i]);
    }
}

void writeParameters(const Bank& bank, BankInserts& q) {
    for (const BankParameter& p : bank.parameters)
        insertRow(q.parameter, p.key, p.value);
}

} // namespace

void WriteBank(Bank source, const QString& path, const DeploymentSettings& settings) {
    const Bank bank = WithPageTexts(std::move(source));
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    try {
        TDbConnection connection;
        connection.OpenImage(part, true, settings.restingHeader);
        Schema::Create(connection);
        connection.StampPassword(settings.password);
        BankInserts query(connection);
        connection.Execute(QStringLiteral("BEGIN"));
        writeCatalogues(bank, query);
        writeQuestions(bank, query);
        writeParameters(bank, query);
        connection.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    QFile::remove(path);
    if (!QFile::rename(part, path))
        throw DbError(QStringLiteral("无法写入“%1”。").arg(path));
}
