#pragma once

#include <QDate>
#include <optional>

// The local calendar day the daily paper is chosen for. Tests set it, so that
// tomorrow's paper can be looked at without touching the system clock.
QDate PracticeToday();
void SetPracticeToday(std::optional<QDate> day);
