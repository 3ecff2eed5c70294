#include "PaperBuildFigures.h"

#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DataModule.h"
#include "HeapPeak.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"
#include "ShownPaper.h"
#include "SyncedFile.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// A synthetic bank opened as the program opens its data file, with a paper
// asked for: every question (page mode 1, a chapter's paper) or every lone
// and lead question (page mode 2, a mock exam).
class OpenBank final {
public:
    explicit OpenBank(int questions)
        : folder_(BenchBankFolder(questions)) {
        SetProgramFolder(folder_);
        OpenDataFile(module_.ADOConnection1, folder_ + DataFileName);
        DataModule1 = &module_;
    }
    ~OpenBank() { DataModule1 = nullptr; }
    OpenBank(const OpenBank&) = delete;
    OpenBank& operator=(const OpenBank&) = delete;

    void PutPaper(int mode) {
        TDbQuery& q = module_.ADOQuery2;
        q.OpenLines({mode == 1 ? QStringLiteral("SELECT 小题号 FROM 小题")
                               : QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号=大题号")});
        std::vector<int> numbers;
        numbers_.clear();
        for (; !q.Eof(); q.Next()) {
            numbers.push_back(q.FieldAsInteger(QStringLiteral("小题号")));
            numbers_ << QString::number(numbers.back());
        }
        q.Close();
        paper_ = PaperRequest(TPageMode(mode), QStringLiteral("基准"), numbers);
    }

    const TPaperRequest& Paper() const { return paper_; }

    QString PagePath() const { return folder_ + QStringLiteral("css/Question.html"); }
    sqlite3* Handle() const { return module_.ADOConnection1.Handle(); }
    // The paper's numbers as a JSON array.
    QByteArray Numbers() const { return '[' + numbers_.join(QLatin1Char(',')).toLatin1() + ']'; }

private:
    QString folder_;
    TDataModule1 module_;
    QStringList numbers_;
    TPaperRequest paper_;
};

double timedBuild(const OpenBank& bank) {
    const double start = CpuSeconds();
    BuildQuestionPage(bank.Paper());
    return CpuSeconds() - start;
}

// The paper's questions and its multi-question groups, each as a JSON array,
// and the questions in the mock exam's order once the floor has sorted them.
struct PaperNumbers {
    QByteArray questions;
    QByteArray groups;
    QByteArray ordered;
};

// A statement of the floor with the paper's numbers bound: ?1 the questions
// as the program binds them, ?2 the groups, ?3 the questions in order.
sqlite3_stmt* prepare(sqlite3* db, const QString& statement, const PaperNumbers& numbers) {
    const QByteArray sql = statement.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const QByteArray* bound[] = {&numbers.questions, &numbers.groups, &numbers.ordered};
    for (int p = 1; p <= sqlite3_bind_parameter_count(stmt) && p <= 3; ++p)
        sqlite3_bind_text(stmt, p, bound[p - 1]->constData(), int(bound[p - 1]->size()),
                          SQLITE_STATIC);
    return stmt;
}

// The first column of the statement's one row.
QByteArray readText(sqlite3* db, const QString& statement, const PaperNumbers& numbers) {
    sqlite3_stmt* stmt = prepare(db, statement, numbers);
    QByteArray text;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return text;
}

// Reads out every column of every row of the statement; the bytes read.
qint64 readRows(sqlite3* db, const QString& statement, const PaperNumbers& numbers) {
    sqlite3_stmt* stmt = prepare(db, statement, numbers);
    qint64 bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
    sqlite3_finalize(stmt);
    return bytes;
}

// The columns a question block shows and its options gathered into one text
// (in the order of the index the lookup walks, 答案编号's), of the questions
// `rows` selects (from 小题 q) in the order it gives.
QString questionsWithOptions(const QString& rows) {
    return QStringLiteral(
               "SELECT q.小题号,q.大题号,q.题目类型,q.题目内容,q.答案,q.解释,q.是否单项,(SELECT "
               "group_concat(答题选项, char(10)) FROM 答案选项 o WHERE o.小题号=q.小题号 AND "
               "o.大题号=q.大题号) FROM ") +
           rows;
}

// The multi-question groups of the paper, found before the floor is timed:
// which questions and groups a paper holds is given to the builder too.
QByteArray paperGroups(sqlite3* db, const QByteArray& questions) {
    const char* sql = "SELECT json_group_array(大题号) FROM (SELECT 大题号 FROM 小题 WHERE 大题号 "
                      "IN(SELECT 大题号 FROM 小题 WHERE 小题号 IN(SELECT value FROM json_each(?))) "
                      "GROUP BY 大题号 HAVING count(*)>1)";
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, questions.constData(), int(questions.size()), SQLITE_STATIC);
    QByteArray groups;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        groups = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return groups;
}

// The floor of a page build: the rows the page shows, each read once in the
// program's order and collation, one row per question with its options
// gathered; the type notes once and the text of each multi-question group once.
// A mock exam (mode 2) sorts its questions' numbers by type first, then reads
// their rows in that order, and shows its groups' questions after the lone
// ones, so their rows are read again for that.
qint64 readPaper(sqlite3* db, int mode, PaperNumbers& numbers) {
    qint64 bytes = 0;
    if (mode == 1) {
        bytes += readRows(db,
                          questionsWithOptions(QStringLiteral(
                              "小题 q WHERE q.小题号 IN(SELECT value FROM json_each(?1)) "
                              "ORDER BY q.小题号")),
                          numbers);
    } else {
        numbers.ordered = readText(
            db,
            QStringLiteral("SELECT json_group_array(小题号) FROM (SELECT 小题号 FROM 小题 WHERE "
                           "小题号 IN(SELECT value FROM json_each(?1)) ORDER BY 题目类型 COLLATE "
                           "PINYIN)"),
            numbers);
        // The array's order, every question looked up by its number.
        bytes += readRows(db,
                          questionsWithOptions(QStringLiteral(
                              "json_each(?3) j CROSS JOIN 小题 q ON q.小题号=j.value")),
                          numbers);
    }
    bytes += readRows(db, QStringLiteral("SELECT 题目类型,类型说明 FROM 类型说明"), numbers);
    bytes += readRows(db,
                      QStringLiteral("SELECT 大题内容 FROM 大题 WHERE 大题号 IN(SELECT value "
                                     "FROM json_each(?2))"),
                      numbers);
    if (mode == 2)
        bytes += readRows(db,
                          questionsWithOptions(QStringLiteral(
                              "小题 q WHERE q.大题号 IN(SELECT value FROM json_each(?2))")),
                          numbers);
    return bytes;
}

// The page's bytes written as the program writes its pages: a new file
// flushed to the disk and renamed over the old one.
void writeBytes(const QString& path, const QByteArray& bytes) {
    TSyncedFile file(path);
    if (!file.Open())
        throw std::runtime_error("cannot write the page");
    // In pieces of the program's chunk size: one write of a hundred megabytes
    // cost the kernel more than the same bytes in pieces.
    constexpr qsizetype Piece = qsizetype(256) * 1024;
    for (qsizetype at = 0; at < bytes.size(); at += Piece)
        if (!file.Write(QByteArray::fromRawData(bytes.constData() + at,
                                                std::min(Piece, bytes.size() - at))))
            throw std::runtime_error("cannot write the page");
    if (!file.Commit())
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
        BuildQuestionPage(bank.Paper());
        total += timedBuild(bank);
    }
    return total;
}

// The mock exam's order as the rows of the sort come, to check that the
// floor's array kept it.
QByteArray sortedByStepping(sqlite3* db, const PaperNumbers& numbers) {
    sqlite3_stmt* stmt = prepare(db,
                                 QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号 IN(SELECT "
                                                "value FROM json_each(?1)) ORDER BY 题目类型 "
                                                "COLLATE PINYIN"),
                                 numbers);
    QByteArray json = "[";
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        if (json.size() > 1)
            json += ',';
        json += QByteArray::number(sqlite3_column_int64(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return json + ']';
}

// The floor of both builds: the page built once untimed for its bytes.
double floorOfBuild(OpenBank& bank, int mode) {
    bank.PutPaper(mode);
    BuildQuestionPage(bank.Paper());
    const QByteArray page = readAll(bank.PagePath());
    PaperNumbers numbers{bank.Numbers(), {}, {}};
    numbers.groups = paperGroups(bank.Handle(), numbers.questions);
    const double start = CpuSeconds();
    if (readPaper(bank.Handle(), mode, numbers) == 0)
        throw std::runtime_error("no rows");
    writeBytes(bank.PagePath(), page);
    const double spent = CpuSeconds() - start;
    if (mode == 2 && numbers.ordered != sortedByStepping(bank.Handle(), numbers))
        throw std::runtime_error("the floor's order is not the sort's");
    return spent;
}

double paperBuild10kFloor() {
    OpenBank bank(10000);
    return floorOfBuild(bank, 1) + floorOfBuild(bank, 2);
}

// The mock exam's paper of the whole 100,000-question bank, built once untimed first.
double paperBuild100k() {
    OpenBank bank(100000);
    bank.PutPaper(2);
    BuildQuestionPage(bank.Paper());
    return timedBuild(bank);
}

double paperBuild100kFloor() {
    OpenBank bank(100000);
    return floorOfBuild(bank, 2);
}

// A bank with its paper of every question (page mode 1), built once untimed.
struct BuiltBank {
    explicit BuiltBank(int questions)
        : bank(questions) {
        bank.PutPaper(1);
        BuildQuestionPage(bank.Paper());
        count = double(bank.Paper().XiaoTiList.size());
    }
    OpenBank bank;
    double count = 0;
};

// CPU per question of a mode-1 paper of 100,000 questions over that of 1,000.
// The builds alternate, five rounds of one big build and five small ones
// (about 10 ms each), so that whatever else the machine does meets both
// sizes alike; each size's median is taken.
double pageBuildGrowthTime() {
    constexpr int Rounds = 5;
    constexpr int SmallPerRound = 5;
    std::vector<double> big, small;
    for (int round = 0; round < Rounds; ++round) {
        {
            BuiltBank built(100000);
            big.push_back(timedBuild(built.bank) / built.count);
        }
        BuiltBank built(1000);
        for (int i = 0; i < SmallPerRound; ++i)
            small.push_back(timedBuild(built.bank) / built.count);
    }
    return Median(big) / Median(small);
}

// The first build of the process, so that no freed block of an earlier build hides growth.
double pageBuildMemory() {
    OpenBank bank(10000);
    bank.PutPaper(1);
    HeapPeak::Start();
    BuildQuestionPage(bank.Paper());
    const double growth = double(HeapPeak::GrowthSinceStart());
    return growth / double(QFile(bank.PagePath()).size());
}

} // namespace

std::vector<Figure> PaperBuildFigures() {
    return {{QStringLiteral("paper_build_10k"), paperBuild10k, paperBuild10kFloor},
            {QStringLiteral("paper_build_100k"), paperBuild100k, paperBuild100kFloor},
            {QStringLiteral("growth_page_build_time"), pageBuildGrowthTime, {}},
            {QStringLiteral("growth_page_build_memory"), pageBuildMemory, {}}};
}
