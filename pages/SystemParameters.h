#pragma once

// Reads the appearance settings, the brand and the window title from 系统参数.
// A brand that differs from the program's own shows a message and asks the
// application to end; the load goes on.
void LoadSystemParameters();
