#pragma once

// Asks the program to end before the user can work with it. The call returns
// at once and the caller's work goes on; the program entry checks the request
// once start-up is over and ends instead of running the message loop. (An exit
// posted to the event queue would be taken by any local event loop that
// start-up runs, such as a page load, and then be lost.)
void RequestApplicationEnd();
bool ApplicationEndRequested();
// For tests that run several start-ups in one process.
void ResetApplicationEnd();
