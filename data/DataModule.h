#pragma once

#include "DbConnection.h"
#include "DbQuery.h"

#include <QString>

// The one data module of a run: the connection and the two shared query
// objects. ADOQuery1 serves the catalogues and page building, ADOQuery2
// everything else, so that the page generator can look things up on ADOQuery2
// while it walks the rows of ADOQuery1.
class TDataModule1 final {
public:
    TDataModule1() = default;

    TDbConnection ADOConnection1;
    TDbQuery ADOQuery1{ADOConnection1};
    TDbQuery ADOQuery2{ADOConnection1};

    // Marks question `TiHao` (its 小题号 as decimal text) as favourite and tells
    // the user the outcome; returns "ok", or "Error" when the text is not a whole
    // number or the database refuses the update. Never raises.
    QString SCBT(const QString& TiHao);
};

// The data module of the running program; created at start-up, lives until the end.
extern TDataModule1* DataModule1;
