#pragma once

#include "DbConnection.h"

#include <QTemporaryFile>

// A bank file read through a scratch copy of its own: the program's shipped
// bank may lie in a folder the program cannot write to, and opening a data
// file writes its header block. The copy lies in `folder` and goes with the
// object. Raises DbError.
class TShippedCopy final {
public:
    TShippedCopy(const QString& bank, const QString& folder);
    ~TShippedCopy();
    TShippedCopy(const TShippedCopy&) = delete;
    TShippedCopy& operator=(const TShippedCopy&) = delete;

    TDbConnection& Connection() { return connection_; }

private:
    QTemporaryFile file_;
    TDbConnection connection_;
};
