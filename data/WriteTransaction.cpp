#include "WriteTransaction.h"

#include "DataError.h"
#include "DbConnection.h"

TWriteTransaction::TWriteTransaction(TDbConnection& connection)
    : connection_(connection) {
    connection_.Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

TWriteTransaction::~TWriteTransaction() {
    if (!open_)
        return;
    try {
        connection_.Execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The engine has rolled back already, or its journal undoes the change
        // at the next open.
    }
}

void TWriteTransaction::Commit() {
    open_ = false;
    try {
        connection_.Execute(QStringLiteral("COMMIT"));
    } catch (const DbError&) {
        open_ = true;
        throw;
    }
}
