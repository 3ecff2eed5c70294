#pragma once

#include <QString>
#include <functional>

class QWidget;

// What start-up does for the data file besides opening it.
namespace DataFileStartup {

// Before the data file opens: removes what a crash or a kill left beside it
// (staged restore copies, new files of cut-off copies, journals that are not
// the file's own, which are set aside) and beside the page, the stylesheet and
// the settings file of the data folder (their cut-off new files).
void Tidy(const QString& dataFile);

// After the data file opened on DataModule1: a schema that is not the
// program's own (a missing or misshapen table, a trigger, a view, a foreign
// index, column or constraint) is told, naming what differs, with the offer to
// restore a backup at once (`reopen` as for ShowRestore); false when it stays,
// and the program must end. Then the file is checked: in full when the last
// run did not end cleanly, else quickly; a damaged file is told the same way,
// and the user may go on with it. Then marks the run as started.
bool CheckAfterUncleanEnd(QWidget* parent, const QString& dataFile,
                          const std::function<bool()>& reopen);

// At a clean end: the next start need not check the file.
void MarkCleanEnd(const QString& dataFile);

// The marker that lies beside the data file while the program runs.
QString RunMarkerOf(const QString& dataFile);

} // namespace DataFileStartup
