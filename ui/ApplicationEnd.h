#pragma once

// Asks the application to end as soon as its message loop runs. The call
// returns at once, so the caller's work goes on; the user never gets to work
// with the program. No window is asked to close, so no close question appears.
void RequestApplicationEnd();
bool ApplicationEndRequested();
// For tests that run several start-ups in one process.
void ResetApplicationEnd();
