// How long the shipped bank takes to compile, and a paper to build from it.

#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "ShownPaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString compileBank(const QString& folder) {
    BankErrors errors;
    const Bank bank = ReadBank(QStringLiteral(TIKORA_BANK_DIR), errors);
    ValidateBank(bank, QStringLiteral(TIKORA_CSS_DIR "/文章"), errors);
    QString path = folder + QStringLiteral("/") + DataFileName;
    WriteBank(bank, path, DeploymentSettings::Defaults());
    return path;
}

void BM_CompileBank(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state)
        compileBank(dir.path());
}
BENCHMARK(BM_CompileBank)->Unit(benchmark::kMillisecond);

// Builds one paper of the given mode from the questions of a catalogue node.
void buildPaper(benchmark::State& state, int mode, const QString& where) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("css"));
    SetProgramFolder(dir.path());
    TDataModule1 module;
    OpenDataFile(module.ADOConnection1, compileBank(dir.path()));
    DataModule1 = &module;
    TDbQuery q(module.ADOConnection1);
    q.AddLine(QStringLiteral("SELECT 小题号 FROM 小题 ") + where);
    q.Open();
    std::vector<int> numbers;
    for (; !q.Eof(); q.Next())
        numbers.push_back(q.FieldAsInteger(QStringLiteral("小题号")));
    const TPaperRequest paper = PaperRequest(TPageMode(mode), QStringLiteral("基准"), numbers);
    for (auto _ : state)
        BuildQuestionPage(paper);
    state.counters["questions"] = double(numbers.size());
    DataModule1 = nullptr;
}

void BM_ChapterPaper(benchmark::State& state) {
    buildPaper(state, 1, QStringLiteral("WHERE 所属编号=110"));
}
BENCHMARK(BM_ChapterPaper)->Unit(benchmark::kMillisecond);

// The largest paper there is: every question of the bank as a mock exam.
void BM_WholeBankMockExam(benchmark::State& state) {
    buildPaper(state, 2, QStringLiteral("WHERE 小题号=大题号"));
}
BENCHMARK(BM_WholeBankMockExam)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
