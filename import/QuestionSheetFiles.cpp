/*
 * Writes question rows as XLSX or CSV files in the template's column order. The XLSX path builds
 * the workbook in a ".part" file beside the target, syncs it and renames it over the target; the
 * CSV path builds all its bytes in memory and hands them to TSyncedFile. On a failure the partial
 * file is removed and ImportError is thrown.
 */
#include "QuestionSheetFiles.h"

#include "ColumnFields.h"
#include "ImportError.h"
#include "SyncedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <xlsxwriter.h>

namespace {

// The message names the target path, not the .part file, in the platform's separators.
QString failed(const QString& path, const QString& why) {
    return QStringLiteral("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path), why);
}

// The name beside `path` that the workbook is written to before the rename.
QString partPath(const QString& path) {
    return path + QStringLiteral(".part");
}

// Flushed to the disk first, so a crash after the rename cannot leave a file
// whose blocks never reached it.
void replaceWith(const QString& part, const QString& path) {
    // On either failure the .part file is removed, leaving the target as it was.
    if (!TSyncedFile::SyncExisting(part)) {
        QFile::remove(part);
        throw ImportError(failed(path, QStringLiteral("无法写到磁盘")));
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(part);
        throw ImportError(failed(path, QString::fromLocal8Bit(error.message())));
    }
    // Syncing the folder makes the rename itself last, not only the file's contents.
    TSyncedFile::SyncFolder(QFileInfo(path).absolutePath());
}

struct Workbook {
    lxw_workbook* book;
    lxw_worksheet* sheet;
    lxw_format* bold;

    void write(int row, int column, const QString& text, lxw_format* format = nullptr) {
        // Empty texts are not written at all, so the sheet holds only cells with text.
        if (text.isEmpty())
            return;
        const lxw_error error = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                                       text.toUtf8().constData(), format);
        if (error != LXW_NO_ERROR)
            throw ImportError(QStringLiteral("第 %1 行 %2 列的文字无法写入（%3）")
                                  .arg(row + 1)
                                  .arg(column + 1)
                                  .arg(QString::fromUtf8(lxw_strerror(error))));
    }
};

void fillWorkbook(Workbook& w, const std::vector<QuestionRow>& rows) {
    const QStringList headers = TemplateHeaders();
    for (int c = 0; c < headers.size(); ++c)
        w.write(0, c, headers[c], w.bold);
    // Widths go by column index in TemplateCells order: B the stem, C–J the eight options, L–M
    // explanation and category.
    worksheet_set_column(w.sheet, 1, 1, 50, nullptr);
    worksheet_set_column(w.sheet, 2, 9, 16, nullptr);
    worksheet_set_column(w.sheet, 11, 12, 30, nullptr);
    // Row 0 holds the headers, so question r goes to row r + 1, written top to bottom as the
    // constant-memory mode requires.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = TemplateCells(rows[r]);
        for (int c = 0; c < cells.size(); ++c)
            w.write(int(r) + 1, c, cells[c]);
    }
}

QString csvCell(QString cell) {
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    // A cell with a comma, quote or line break is quoted and its quotes doubled: a"b becomes
    // "a""b".
    return QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QByteArray csvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << csvCell(cell);
    return (quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

void WriteQuestionsXlsx(const QString& path, const std::vector<QuestionRow>& rows) {
    const QString part = partPath(path);
    lxw_workbook_options options = {};
    // Constant memory flushes each row once a later one is started, so memory does not grow with
    // the number of rows, but rows must be written in ascending order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(part).constData(), &options);
    if (!book)
        throw ImportError(failed(path, QStringLiteral("无法创建文件")));
    Workbook w{book, workbook_add_worksheet(book, "试题"), workbook_add_format(book)};
    format_set_bold(w.bold);
    try {
        fillWorkbook(w, rows);
    } catch (...) {
        // The book is closed before its file is removed, and the error is rethrown unchanged.
        workbook_close(book);
        QFile::remove(part);
        throw;
    }
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR) {
        QFile::remove(part);
        throw ImportError(failed(path, QString::fromUtf8(lxw_strerror(error))));
    }
    replaceWith(part, path);
}

void WriteQuestionsCsv(const QString& path, const std::vector<QuestionRow>& rows) {
    QByteArray bytes = "\xEF\xBB\xBF" + csvLine(TemplateHeaders());
    for (const QuestionRow& row : rows)
        bytes += csvLine(TemplateCells(row));
    TSyncedFile file(path);
    // Discard runs when any of the three steps fails.
    if (!file.Open() || !file.Write(bytes) || !file.Commit()) {
        file.Discard();
        throw ImportError(file.ErrorText());
    }
}

void WriteImportTemplates(const QString& basePath) {
    const std::vector<QuestionRow> examples = TemplateExamples();
    // The CSV is written only after the XLSX succeeded.
    WriteQuestionsXlsx(basePath + QStringLiteral(".xlsx"), examples);
    WriteQuestionsCsv(basePath + QStringLiteral(".csv"), examples);
}
