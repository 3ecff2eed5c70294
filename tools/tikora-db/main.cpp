// tikora-db: the data-file tool.
//   tikora-db build BANK_DIR OUT.db [--css CSS_DIR]   compile a text bank into a data file
//   tikora-db sql DATA.db "STATEMENT"                  run one statement, rows as TSV
//   tikora-db check DATA.db                            integrity and relation checks
//   tikora-db memory DATA.db [--at "YYYY-MM-DD HH:MM:SS"]
//                                                      rebuild the memory states, list them
//   tikora-db import FILE DATA.db [--dry-run]          a question file into the bank
//   tikora-db export DATA.db OUT.xlsx                  the questions as the import template
//   tikora-db ids BANK_DIR                             give every question an @标识
//   tikora-db update OLD.db NEW.db                     take a newer shipped bank into a copy

#include "BankExport.h"
#include "BankIdentities.h"
#include "BankReader.h"
#include "BankUpdate.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DataError.h"
#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "ImportError.h"
#include "ImportPlan.h"
#include "ImportRun.h"
#include "MemoryReport.h"
#include "MockExamReach.h"
#include "QuestionFileReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <utility>

namespace {

// Converts to UTF-8 so the Chinese text passes through fputs intact; no newline is added.
void print(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Returns 2, the same exit code memory gives for a bad time argument.
int usage() {
    print(stderr, QStringLiteral("用法：\n"
                                 "  tikora-db build BANK_DIR OUT.db [--css CSS_DIR]\n"
                                 "  tikora-db sql DATA.db \"STATEMENT\"\n"
                                 "  tikora-db check DATA.db\n"
                                 "  tikora-db memory DATA.db [--at \"YYYY-MM-DD HH:MM:SS\"]\n"
                                 "  tikora-db import FILE DATA.db [--dry-run]\n"
                                 "  tikora-db export DATA.db OUT.xlsx\n"
                                 "  tikora-db ids BANK_DIR\n"
                                 "  tikora-db update OLD.db NEW.db\n"));
    return 2;
}

// Questions outside every mock exam are allowed, but the author should know.
void reportUndrawable(const BankErrors& undrawable) {
    // Each undrawable question is printed first, then one count line; nothing at all when the list
    // is empty.
    for (const QString& line : undrawable)
        print(stderr, line + QLatin1Char('\n'));
    if (!undrawable.isEmpty())
        print(stderr, QStringLiteral("提示：有 %1 道题模拟考场抽不到。\n").arg(undrawable.size()));
}

// args no longer holds the command: it is the bank folder and output path, optionally followed by
// "--css" and a folder. By default the stylesheet folder is "../css" beside the bank folder.
int build(const QStringList& args) {
    const QString& bankDir = args[0];
    const QString& out = args[1];
    QString cssDir = QDir(bankDir).filePath(QStringLiteral("../css"));
    if (args.size() == 4 && args[2] == QStringLiteral("--css"))
        cssDir = args[3];
    BankErrors errors;
    // Reading and validation collect every error into one list first, and no data file is written
    // if any is found.
    Bank bank = ReadBank(bankDir, errors);
    ValidateBank(bank, QDir(cssDir).filePath(QStringLiteral("文章")), errors);
    if (!errors.isEmpty()) {
        for (const QString& e : errors)
            print(stderr, e + QLatin1Char('\n'));
        print(stderr, QStringLiteral("题库有 %1 处错误，没有生成数据文件。\n").arg(errors.size()));
        return 1;
    }
    // Said after the write, but taken now: the write converts the bank's texts in place.
    const QString summary = QStringLiteral("%1: %2 道题，%3 个组，%4 个类别，%5 种题型\n")
                                .arg(out)
                                .arg(bank.questions.size())
                                .arg(bank.groups.size())
                                .arg(bank.categories.size())
                                .arg(bank.types.size());
    // Computed before the bank is handed to WriteBank.
    const BankErrors undrawable = UndrawableQuestions(bank);
    const QString outFolder = QFileInfo(out).absolutePath();
    // The deployment settings belong to the folder the data file is written to.
    WriteBank(std::move(bank), out, DeploymentSettings::ForFolder(outFolder));
    // Printed only after WriteBank returns; if it throws, main catches the error and the summary
    // is never shown.
    print(stdout, summary);
    reportUndrawable(undrawable);
    return 0;
}

// Only the leading keyword decides, case-insensitively; "select 1" returns rows and "UPDATE …"
// does not.
bool returnsRows(const QString& sql) {
    static const QRegularExpression rowStatement(
        QStringLiteral("^\\s*(SELECT|WITH|PRAGMA|VALUES)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return rowStatement.match(sql).hasMatch();
}

int runSql(const QString& path, const QString& sql) {
    TDbConnection connection;
    OpenDataFile(connection, path);
    TDbQuery query(connection);
    query.AddLine(sql);
    // Statements without rows run once, and nothing is printed.
    if (!returnsRows(sql)) {
        query.ExecSQL();
        return 0;
    }
    query.Open();
    const QStringList names = query.FieldNames();
    print(stdout, names.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    // A header line of field names, then one tab-separated line per row; newlines inside values
    // become a literal "\n" so each row stays on one line.
    for (; !query.Eof(); query.Next()) {
        QStringList cells;
        for (const QString& name : names)
            cells << query.FieldAsString(name).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        print(stdout, cells.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }
    return 0;
}

int check(const QString& path) {
    TDbConnection connection;
    OpenDataFile(connection, path);
    // Articles are looked up in "css/文章" beside the data file.
    const QString articles = QFileInfo(path).absoluteDir().filePath(QStringLiteral("css/文章"));
    const QStringList problems = CheckDataFile(connection, articles);
    for (const QString& p : problems)
        print(stderr, p + QLatin1Char('\n'));
    if (!problems.isEmpty())
        return 1;
    print(stdout, QStringLiteral("%1: 检查通过\n").arg(path));
    return 0;
}

int memory(const QStringList& args) {
    QDateTime at = QDateTime::currentDateTime();
    if (args.size() == 3) {
        // Parsed before the flag is checked, so a wrong flag and a bad time give the same message;
        // without a time the current time is used.
        at = QDateTime::fromString(args[2], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (args[1] != QStringLiteral("--at") || !at.isValid()) {
            print(stderr,
                  QStringLiteral("时间“%1”不是 YYYY-MM-DD HH:MM:SS 的形式。\n").arg(args[2]));
            return 2;
        }
    }
    TDbConnection connection;
    OpenDataFile(connection, args[0]);
    for (const QString& line : RebuildAndReportMemory(connection, at))
        print(stdout, line + QLatin1Char('\n'));
    return 0;
}

// Every problem of the reader and of the plan, one a line with its place.
void printProblems(const ParsedFile& file, const ImportPlan& plan) {
    // The reader's problems come before the plan's.
    for (const ImportProblem& p : file.problems)
        print(stderr, p.Text() + QLatin1Char('\n'));
    for (const ImportProblem& p : plan.problems)
        print(stderr, p.Text() + QLatin1Char('\n'));
}

void printCounts(const ImportPlan& plan) {
    // Counts by type, then counts by chapter indented under them.
    for (const auto& [type, count] : plan.CountsByType())
        print(stdout, QStringLiteral("%1：%2 道\n").arg(type).arg(count));
    for (const auto& [chapter, count] : plan.CountsByChapter())
        print(stdout, QStringLiteral("  %1：%2 道\n").arg(chapter).arg(count));
}

// Into the current bank, under a subject named after the file; with `dryRun`
// only what would be imported.
int importFile(const QString& file, const QString& data, bool dryRun) {
    const ParsedFile parsed = ReadQuestionFile(file);
    TDbConnection connection;
    OpenDataFile(connection, data);
    // The import target is a subject named after the question file.
    const ImportTarget where{ImportTarget::Kind::Subject, SubjectNameOfFile(file), 0};
    const ImportPlan plan = PlanImport(parsed, ReadTargetBank(connection), where);
    printProblems(parsed, plan);
    printCounts(plan);
    // A dry run, or a plan with nothing to import, reports the count and writes nothing; it exits
    // 1 only when there is nothing to import.
    if (dryRun || plan.questions.empty()) {
        print(stdout, QStringLiteral("可以导入 %1 道题（%2没有写入）。\n")
                          .arg(plan.questions.size())
                          .arg(dryRun ? QStringLiteral("试运行，") : QString()));
        return plan.questions.empty() ? 1 : 0;
    }
    // Refused questions are printed one by one; the exit code is 0 only if at least one question
    // went in.
    const ImportOutcome outcome = RunImport(connection, plan, QFileInfo(file).fileName());
    for (const ImportProblem& p : outcome.refused)
        print(stderr, p.Text() + QLatin1Char('\n'));
    print(stdout, QStringLiteral("已导入 %1 道题。\n").arg(outcome.imported));
    return outcome.imported > 0 ? 0 : 1;
}

int exportBank(const QString& data, const QString& out) {
    TDbConnection connection;
    OpenDataFile(connection, data);
    const int count = ExportBank(connection, out);
    print(stdout, QStringLiteral("%1: %2 道题\n").arg(out).arg(count));
    return 0;
}

int ids(const QString& bankDir) {
    const int added = AddMissingIdentities(bankDir);
    print(stdout, QStringLiteral("%1: 新加了 %2 个 @标识\n").arg(bankDir).arg(added));
    return 0;
}

// The user's copy OLD takes the questions of NEW, with its history kept.
int update(const QString& old, const QString& fresh) {
    TDbConnection copy;
    OpenDataFile(copy, old);
    TDbConnection shipped;
    OpenDataFile(shipped, fresh);
    const TBankUpdate done = ApplyBankUpdate(copy, shipped);
    print(stdout,
          QStringLiteral("%1: 版本 %2 → %3：%4；收藏、测试历史和错题本都已保留\n")
              .arg(old, done.fromVersion.isEmpty() ? QStringLiteral("（无）") : done.fromVersion,
                   done.toVersion.isEmpty() ? QStringLiteral("（无）") : done.toVersion,
                   done.Counts()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // mid(1) drops the program path, so args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString& command = args[0];
    try {
        // Every command checks its own argument count; a known command with the wrong count falls
        // through to usage and exit code 2.
        if (command == QStringLiteral("build") && (args.size() == 3 || args.size() == 5))
            return build(args.mid(1));
        if (command == QStringLiteral("sql") && args.size() == 3)
            return runSql(args[1], args[2]);
        if (command == QStringLiteral("check") && args.size() == 2)
            return check(args[1]);
        if (command == QStringLiteral("memory") && (args.size() == 2 || args.size() == 4))
            return memory(args.mid(1));
        // The optional fourth argument must be exactly "--dry-run".
        if (command == QStringLiteral("import") &&
            (args.size() == 3 || (args.size() == 4 && args[3] == QStringLiteral("--dry-run"))))
            return importFile(args[1], args[2], args.size() == 4);
        if (command == QStringLiteral("export") && args.size() == 3)
            return exportBank(args[1], args[2]);
        if (command == QStringLiteral("ids") && args.size() == 2)
            return ids(args[1]);
        if (command == QStringLiteral("update") && args.size() == 3)
            return update(args[1], args[2]);
    } catch (const TikoraError& error) {
        print(stderr, error.Message() + QLatin1Char('\n'));
        return 1;
    }
    return usage();
}
