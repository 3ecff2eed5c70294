#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDbConnection;

// Each import is kept in the data file (导入记录: when, which file, how many
// questions; 导入题目: its questions), so that it can be undone later.

struct ImportRecord {
    int id = 0;
    QString time; // "YYYY-MM-DD HH:MM:SS"
    QString file;
    int questions = 0; // as imported
    int remaining = 0; // of them still in the bank
};

// What an import added besides its questions, removed again with it when
// nothing else uses it.
struct ImportAdditions {
    std::vector<int> questions;  // 小题号
    std::vector<int> categories; // 编号 of the categories it made
    QStringList types;           // the types it made
};

// Records an import inside the caller's write transaction; returns its number.
int RecordImport(TDbConnection& connection, const QString& file, const ImportAdditions& added);

// Every import, the newest first.
std::vector<ImportRecord> ListImports(TDbConnection& connection);

// "撤销导入": removes the import's questions that are still there, with their
// options, their groups' texts, their favourite marks (a column of the
// question) and their rows in the test history (测试题目, 测试作答, the
// review log and memory states; a stored test left without any question goes
// too), then the categories and types the
// import made that nothing uses any more, and the record. One transaction:
// whole or not at all. Returns how many questions were removed; raises DbError.
int UndoImport(TDbConnection& connection, int id);
