#pragma once

class QWidget;

// At start, before a bank opens: when the program ships a later version of
// its bank than the user's copy (TIKO.db of the data folder) holds, says what
// would change and asks. Yes keeps a safety copy and takes the new version
// into the copy in one transaction, with favourites, stored tests, given
// answers, the wrong-answer book and the scores kept; No changes nothing, and
// the question comes again with the next version. A failure is told, and the
// copy is as it was.
void OfferShippedBankUpdate(QWidget* parent);

class QString;
class TDbConnection;
struct TBankUpdate;

// What Yes does: keeps a safety copy of the copy, then takes `shipped` into
// it in one transaction. Raises DbError; the copy is then as it was.
TBankUpdate UpdateShippedCopy(const QString& copyPath, TDbConnection& shipped);

// Where the copy is kept as it was before an update: "TIKO.db.update.bak".
QString SafetyCopyBeforeUpdate(const QString& copy);
