#pragma once

#include <QString>
#include <functional>

class QWidget;
class TDbConnection;

// Opens `bank` on `connection` as the program opens its data file (what a
// crash left tidied away, the header exchange, the schema completed), and
// refuses a read-only file and one of another brand, whose brand check would
// end the program. Says nothing to the user: returns why the bank cannot be
// opened, or an empty text; the connection is closed then.
QString OpenBankQuietly(TDbConnection& connection, const QString& bank);

// The switch of DataModule1 from the open bank to `bank`, as far as the files
// go: the open bank's run ends cleanly, `bank` opens as at start-up (with the
// checks after an unclean end, which may offer a restore over `parent`) and
// is remembered as the bank of the next start. On failure the bank of before
// is open again and the reason is returned; `back` is false when even that
// failed.
QString SwitchBankFile(QWidget* parent, const QString& bank, bool& back);
