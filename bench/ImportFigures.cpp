// tikora-bench-import FIGURE value|floor: the figures of the import and the
// export of question files, run by scripts/bench on its synthetic banks.
//
// export_xlsx_10k: "导出题库…" of the 10,000-question bank (reading the bank
// and writing the workbook), against libxlsxwriter alone writing the same
// cells, already in memory, the same way.
//
// import_xlsx_10k: importing the export of that bank (10,000 questions of every
// type) into a bank without questions: reading the workbook, the plan and the
// append with its record, against libzip opening the same file and one
// QXmlStreamReader pass over its parts, plus inserting as many rows into the
// same tables of the same file in one transaction.

#include "BankExport.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "Figure.h"
#include "ImportPlan.h"
#include "ImportRun.h"
#include "PreparedStatement.h"
#include "QuestionFileReading.h"
#include "QuestionRows.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <stdexcept>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

QString benchData() {
    return BenchBankFolder(10000) + QStringLiteral("TIKO.db");
}

// A copy of the bank to read, so that the bench never touches the prepared one.
QString copyOfBank(const QTemporaryDir& dir) {
    QString copy = dir.filePath(QStringLiteral("TIKO.db"));
    if (!QFile::copy(benchData(), copy))
        throw std::runtime_error("cannot copy the bench bank");
    return copy;
}

double exportValue() {
    QTemporaryDir dir;
    TDbConnection connection;
    OpenDataFile(connection, copyOfBank(dir));
    const double start = CpuSeconds();
    ExportBank(connection, dir.filePath(QStringLiteral("out.xlsx")));
    return CpuSeconds() - start;
}

// The same cells as UTF-8, then libxlsxwriter writing them and nothing else.
double exportFloor() {
    QTemporaryDir dir;
    std::vector<std::vector<QByteArray>> cells;
    {
        TDbConnection connection;
        OpenDataFile(connection, copyOfBank(dir));
        for (const QuestionRow& row : ExportRows(connection)) {
            std::vector<QByteArray> line;
            for (const QString& cell : TemplateCells(row))
                line.push_back(cell.toUtf8());
            cells.push_back(std::move(line));
        }
    }
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("floor.xlsx")));
    const double start = CpuSeconds();
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(out.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "试题");
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            if (!cells[r][c].isEmpty())
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c),
                                       cells[r][c].constData(), nullptr);
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("libxlsxwriter failed");
    return CpuSeconds() - start;
}

// The export of the bench bank, and a copy of the bank without its questions.
struct ImportCase {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("10k.xlsx"));
    QString target; // the bench bank's copy, emptied after its export
    int questions = 0;
    int options = 0;

    ImportCase() {
        target = copyOfBank(dir);
        TDbConnection connection;
        OpenDataFile(connection, target);
        for (const QuestionRow& row : ExportRows(connection)) {
            ++questions;
            options += int(row.options.size());
        }
        ExportBank(connection, workbook);
        for (const char* table : {"答案选项", "大题", "小题", "测试题目", "测试作答"})
            connection.Execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
    }
};

double importValue() {
    ImportCase c;
    TDbConnection connection;
    OpenDataFile(connection, c.target);
    const double start = CpuSeconds();
    const ParsedFile file = ReadQuestionFile(c.workbook);
    const TargetBank target = ReadTargetBank(connection);
    const ImportPlan plan =
        PlanImport(file, target, {ImportTarget::Kind::Subject, QStringLiteral("10k"), 0});
    const ImportOutcome outcome = RunImport(connection, plan, QStringLiteral("10k.xlsx"));
    const double seconds = CpuSeconds() - start;
    if (outcome.imported < 9000)
        throw std::runtime_error("the import took too few questions");
    return seconds;
}

qint64 xmlPass(zip_t* archive, const char* name) {
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return 0;
    QByteArray xml;
    char buffer[65536];
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
        xml.append(buffer, qsizetype(n));
    zip_fclose(file);
    QXmlStreamReader reader(xml);
    qint64 tokens = 0;
    while (!reader.atEnd())
        tokens += reader.readNext() == QXmlStreamReader::Characters ? 1 : 0;
    return tokens;
}

double importFloor() {
    ImportCase c;
    TDbConnection connection;
    OpenDataFile(connection, c.target);
    const QByteArray path = QFile::encodeName(c.workbook);
    const double start = CpuSeconds();
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_RDONLY, &error);
    qint64 tokens = 0;
    for (const char* part : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                             "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"})
        tokens += xmlPass(archive, part);
    zip_discard(archive);
    // As many rows as the import writes: the questions and their options.
    TPreparedStatement question(connection,
                                QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,"
                                               "题目类型,题目内容,答案,解释,是否单项,"
                                               "是否收藏) VALUES(?,?,1,'单选题',?,'A',?,0,0)"));
    TPreparedStatement option(connection, QStringLiteral("INSERT INTO 答案选项 VALUES(?,?,?,?)"));
    connection.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    const QString text = QStringLiteral("下列关于算法复杂度的叙述中，正确的是（　）。");
    for (int q = 1; q <= c.questions; ++q) {
        question.Reset().Bind(1, qint64(q)).Bind(2, qint64(q)).Bind(3, QStringView(text));
        question.Bind(4, QStringView(text)).Run();
    }
    for (int o = 1; o <= c.options; ++o) {
        option.Reset().Bind(1, qint64(o)).Bind(2, qint64(o)).Bind(3, qint64(o));
        option.Bind(4, QStringView(text)).Run();
    }
    connection.Execute(QStringLiteral("COMMIT"));
    const double seconds = CpuSeconds() - start;
    if (tokens == 0)
        throw std::runtime_error("the workbook had no text");
    return seconds;
}

} // namespace

std::vector<Figure> ExportFigures();

std::vector<Figure> ExportFigures() {
    return {{QStringLiteral("export_xlsx_10k"), exportValue, exportFloor},
            {QStringLiteral("import_xlsx_10k"), importValue, importFloor}};
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunFigure(argc, argv, ExportFigures());
}
