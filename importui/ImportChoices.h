#pragma once

#include "ImportDialog.h"

#include <QString>
#include <vector>

// The places the import dialog offers for a bank: under a new subject named
// after the file (its categories become chapters), then every chapter (two
// levels below the top) of the bank as "放入章节：科目/章节".
std::vector<TImportDialog::Choice> ImportChoicesFor(const TargetBank& bank);

// The chapters of a bank for the export: its number and "科目/章节".
struct ChapterChoice {
    int id = 0;
    QString caption;
};
std::vector<ChapterChoice> ChaptersOf(const TargetBank& bank);
