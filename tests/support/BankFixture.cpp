/*
 * Gives each bank test its own data file. useBank builds a temporary program folder from the bank
 * text, opens a new data module on it, and installs both as the program's. sql, numbers and rows
 * then run on that module's connection.
 */
#include "BankFixture.h"

#include "BrowserHost.h"
#include "DataFileOpening.h"
#include "PaperRequest.h"
#include "ProgramFolders.h"
#include "QueryRows.h"
#include "QuestionPage.h"

void BankTest::useBank(const QMap<QString, QString>& bank) {
    // The old module is freed before the folder it was opened on is replaced.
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
    return QueryNumbers(module->ADOConnection1, query);
}

QStringList BankTest::rows(const QString& query) const {
    return QueryRows(module->ADOConnection1, query);
}

void BankTest::showPaper(TBrowserHost& browser, const std::vector<int>& numbers,
                         const QString& title) {
    BuildQuestionPage(PaperRequest(TPageMode::Catalogue, title, numbers));
    browser.Navigate(QuestionPagePath());
}
