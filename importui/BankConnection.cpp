/*
 * Reuses the program's connection when `bank` is the data file it already has open, comparing
 * canonical paths so that different spellings of one file match; otherwise it opens and owns a
 * separate connection.
 */
#include "BankConnection.h"

#include "DataFileOpening.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "ProgramFolders.h"

#include <QFileInfo>

TBankConnection::TBankConnection(const QString& bank) {
    const bool open =
        DataModule1 && DataModule1->ADOConnection1.Connected() &&
        QFileInfo(bank).canonicalFilePath() == QFileInfo(DataFilePath()).canonicalFilePath();
    if (open) {
        connection_ = &DataModule1->ADOConnection1;
        return;
    }
    own_ = std::make_unique<TDbConnection>();
    OpenDataFile(*own_, bank);
    connection_ = own_.get();
}

TBankConnection::~TBankConnection() = default;
