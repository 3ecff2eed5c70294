#pragma once

#include "BankModel.h"

// The questions of a bank that no mock exam can draw, each as "file:line: message".
// A mock exam takes its sources by name (every category named like a category of
// 属性 "0"), draws from the categories two levels below them, and takes a group
// through its first question; any question outside that reach is reported.
BankErrors UndrawableQuestions(const Bank& bank);
