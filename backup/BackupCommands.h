#pragma once

#include <functional>

class QWidget;

// The commands of the main window's backup and restore tiles: each shows its
// dialog modally over `parent` and releases it; the result is of no further use.
void ShowBackup(QWidget* parent);
// `reopen` reopens DataModule1's connection on DataFilePath() through
// the program's opening sequence and returns false when that failed, without
// telling the user (the restore dialog does). True when a backup was restored
// and is open now.
bool ShowRestore(QWidget* parent, std::function<bool()> reopen);
