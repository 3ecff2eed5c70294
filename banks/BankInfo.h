#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

class TDbConnection;

// What the bank manager shows of one bank.
struct TBankInfo {
    QString path; // absolute
    QString name; // 题库名称, or 软件标题 for a bank without a name of its own
    int questions = 0;
    int tests = 0; // stored tests (测试结果)
    qint64 size = 0;
    QDateTime lastUsed; // invalid: never opened
    bool shipped = false;
    bool current = false;
    QString problem; // why the program cannot open it; empty when it can
};

// The parameter that names a bank.
inline constexpr char16_t BankNameKey[] = u"题库名称";

// The name of the bank open on `connection`.
QString BankNameOf(TDbConnection& connection);
// Reads a bank's figures: the bank open now through DataModule1, any other on
// a connection of its own through the program's opening sequence, which also
// plays back a journal a crash left.
TBankInfo ReadBankInfo(const QString& path);
// The shipped bank first, then the banks of BankFolder() by file name.
std::vector<TBankInfo> ListBanks();
// The banks of DeletedBankFolder().
std::vector<TBankInfo> ListDeletedBanks();
// The data files of a folder, by file name.
QStringList BankFilesIn(const QString& folder);
