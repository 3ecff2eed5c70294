/*
 * Today's date is overridden while one is set; an empty value restores the system date.
 */
#include "PracticeClock.h"

namespace {
std::optional<QDate> setDay;
}

QDate PracticeToday() {
    return setDay.value_or(QDate::currentDate());
}

void SetPracticeToday(std::optional<QDate> day) {
    setDay = day;
}
