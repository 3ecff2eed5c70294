/*
 * Routes every beep through a replaceable handler, or else the system beep.
 */
#include "Beep.h"

#include <QApplication>

namespace {

std::function<void()>& handler() {
    static std::function<void()> slot;
    return slot;
}

} // namespace

void SetBeepHandler(std::function<void()> replacement) {
    handler() = std::move(replacement);
}

void Beep() {
    // An empty replacement restores the system beep.
    if (handler())
        handler()();
    else
        QApplication::beep();
}
