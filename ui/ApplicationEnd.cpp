/*
 * A process-wide flag that requests set, the program entry reads, and tests clear.
 */
#include "ApplicationEnd.h"

namespace {
bool requested = false;
}

void RequestApplicationEnd() {
    requested = true;
}

bool ApplicationEndRequested() {
    return requested;
}

void ResetApplicationEnd() {
    requested = false;
}
