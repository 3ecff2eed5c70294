/*
 * Avoids nesting transactions by asking SQLite whether one is already open on the connection.
 */
#include "MemoryTransaction.h"

#include "DbConnection.h"
#include "WriteTransaction.h"

#include <sqlite3.h>

void InWriteTransaction(TDbConnection& connection, const std::function<void()>& change) {
    // Autocommit being off means a transaction is already open, so `change` joins it and the
    // caller commits.
    if (sqlite3_get_autocommit(connection.Handle()) == 0) {
        change();
        return;
    }
    TWriteTransaction transaction(connection);
    change();
    transaction.Commit();
}
