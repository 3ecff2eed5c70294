#pragma once

#include "BankModel.h"

// Reads a bank folder (参数.txt, 类型.txt, 目录.txt, 题库/*.txt in name order,
// 技巧.txt). Problems of form go to `errors`; the rules that span files are
// checked by ValidateBank.
Bank ReadBank(const QString& folder, BankErrors& errors);

// Reads one file in the form of 题库/*.txt (categories, questions, groups),
// its places named `shownName`; its questions are numbered from 1.
QuestionSet ReadQuestionFile(const QString& path, const QString& shownName, BankErrors& errors);
