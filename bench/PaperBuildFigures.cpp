#include "PaperBuildFigures.h"

#include "DataFileOpening.h"
#include "DataModule.h"
#include "Global.h"
#include "HeapPeak.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"

#include <QFile>
#include <QSaveFile>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// A synthetic bank opened as the program opens its data file, with a paper on
// XiaoTiList: every question (page mode 1, a chapter's paper) or every lone
// and lead question (page mode 2, a mock exam).
class OpenBank final {
public:
    explicit OpenBank(int questions)
        : folder_(BenchBankFolder(questions)) {
        SetProgramFolder(folder_);
        OpenDataFile(module_.ADOConnection1, folder_ + QStringLiteral("TIKO.db"));
        DataModule1 = &module_;
    }
    ~OpenBank() { DataModule1 = nullptr; }
    OpenBank(const OpenBank&) = delete;
    OpenBank& operator=(const OpenBank&) = delete;

    void PutPaper(int mode) {
        TDbQuery& q = module_.ADOQuery2;
        q.OpenLines({mode == 1 ? QStringLiteral("SELECT 小题号 FROM 小题")
                               : QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号=大题号")});
        XiaoTiList.clear();
        numbers_.clear();
        for (; !q.Eof(); q.Next()) {
            XiaoTiList.push_back(std::make_unique<TXiaoTi>());
            XiaoTiList.back()->XiaoTiHao = q.FieldAsInteger(QStringLiteral("小题号"));
            numbers_ << QString::number(XiaoTiList.back()->XiaoTiHao);
        }
        q.Close();
        PageMode = mode;
    }

    QString PagePath() const { return folder_ + QStringLiteral("css/Question.html"); }
    sqlite3* Handle() const { return module_.ADOConnection1.Handle(); }
    const QStringList& Numbers() const { return numbers_; }

private:
    QString folder_;
    TDataModule1 module_;
    QStringList numbers_;
};

double timedBuild() {
    const double start = CpuSeconds();
    BuildQuestionPage(QStringLiteral("基准"));
    return CpuSeconds() - start;
}

// The floor of a page build: one statement reading every row the page shows
// (questions, their options and groups), every text column read out.
qint64 readJoined(const OpenBank& bank, int mode) {
    const QString column = mode == 1 ? QStringLiteral("q.小题号") : QStringLiteral("q.大题号");
    const QByteArray sql =
        (QStringLiteral("SELECT q.*, o.答题选项, g.大题内容, t.类型说明 FROM 小题 q "
                        "LEFT JOIN 答案选项 o ON o.小题号=q.小题号 "
                        "LEFT JOIN 大题 g ON g.大题号=q.大题号 "
                        "LEFT JOIN 类型说明 t ON t.题目类型=q.题目类型 WHERE ") +
         column + QStringLiteral(" IN(") + bank.Numbers().join(QLatin1Char(',')) +
         (mode == 1 ? QStringLiteral(") ORDER BY q.小题号, o.答案编号")
                    : QStringLiteral(") ORDER BY q.题目类型 COLLATE PINYIN, q.小题号, o.答案编号")))
            .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(bank.Handle(), sql.constData(), int(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(bank.Handle()));
    qint64 bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
    sqlite3_finalize(stmt);
    return bytes;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write the page");
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the page");
    return file.readAll();
}

// Both page modes of the 10,000-question bank, each built once untimed first.
double paperBuild10k() {
    OpenBank bank(10000);
    double total = 0;
    for (const int mode : {1, 2}) {
        bank.PutPaper(mode);
        BuildQuestionPage(QStringLiteral("基准"));
        total += timedBuild();
    }
    return total;
}

double paperBuild10kFloor() {
    OpenBank bank(10000);
    double total = 0;
    for (const int mode : {1, 2}) {
        bank.PutPaper(mode);
        BuildQuestionPage(QStringLiteral("基准"));
        const QByteArray page = readAll(bank.PagePath());
        const double start = CpuSeconds();
        if (readJoined(bank, mode) == 0)
            throw std::runtime_error("no rows");
        writeBytes(bank.PagePath(), page);
        total += CpuSeconds() - start;
    }
    return total;
}

// CPU per question of a mode-1 paper of the whole bank.
double perQuestion(int questions, int builds) {
    OpenBank bank(questions);
    bank.PutPaper(1);
    BuildQuestionPage(QStringLiteral("基准"));
    std::vector<double> samples;
    samples.reserve(size_t(builds));
    for (int i = 0; i < builds; ++i)
        samples.push_back(timedBuild());
    return Median(samples) / double(XiaoTiList.size());
}

// A build of the small paper takes about 10 ms, so its median is taken of 25;
// three builds at 100,000 as well: a single one is at the mercy of whatever
// else the machine does in its second or two.
double paperBuildScaling() {
    const double small = perQuestion(1000, 25);
    return perQuestion(100000, 3) / small;
}

// The first build of the process, so that no freed block of an earlier build hides growth.
double pageBuildMemory() {
    OpenBank bank(10000);
    bank.PutPaper(1);
    HeapPeak::Start();
    BuildQuestionPage(QStringLiteral("基准"));
    const double growth = double(HeapPeak::GrowthSinceStart());
    return growth / double(QFile(bank.PagePath()).size());
}

} // namespace

std::vector<Figure> PaperBuildFigures() {
    return {{QStringLiteral("paper_build_10k"), paperBuild10k, paperBuild10kFloor},
            {QStringLiteral("paper_build_scaling"), paperBuildScaling, {}},
            {QStringLiteral("page_build_memory"), pageBuildMemory, {}}};
}
