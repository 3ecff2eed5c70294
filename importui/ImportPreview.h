#pragma once

#include <QString>

struct ImportPlan;
struct TargetBank;

// The plan's questions as the paper they will make: written into a scratch
// data file in `folder` (the bank writer, so their texts are converted as an
// import stores them) and built into `folder`/css/Preview.html by the
// program's page generator, with a copy of the bank's stylesheet beside it.
// A doubtful question carries its doubts in red before its stem. Returns the
// page's path; raises DbError or PageError.
QString WritePreviewPaper(const ImportPlan& plan, const TargetBank& target, const QString& folder,
                          const QString& styleSheet);
