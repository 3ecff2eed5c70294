#include "BankFixture.h"

#include "DataFileOpening.h"
#include "ProgramFolders.h"

void BankTest::useBank(const QMap<QString, QString>& bank) {
    module.reset();
    folder = std::make_unique<TestProgramFolder>(bank);
    module = std::make_unique<TDataModule1>();
    OpenDataFile(module->ADOConnection1, folder->DataFile());
    DataModule1 = module.get();
    SetProgramFolder(folder->Path());
}

void BankTest::sql(const QString& statement) const {
    module->ADOConnection1.Execute(statement);
}

std::vector<int> BankTest::numbers(const QString& query) const {
    TDbQuery q(module->ADOConnection1);
    q.OpenLines({query});
    std::vector<int> result;
    for (; !q.Eof(); q.Next())
        result.push_back(q.FieldAsInteger(q.FieldNames().value(0)));
    return result;
}

QStringList BankTest::rows(const QString& query) const {
    TDbQuery q(module->ADOConnection1);
    q.OpenLines({query});
    QStringList result;
    for (; !q.Eof(); q.Next()) {
        QStringList cells;
        for (const QString& name : q.FieldNames())
            cells << q.FieldAsString(name);
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}
