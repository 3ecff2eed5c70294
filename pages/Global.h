#pragma once

#include <QString>

// Process-wide state shared by the page writers, the main window and the
// dialogs. Touched only on the GUI thread.

// Appearance settings and the window title, loaded from 系统参数 at start-up.
extern QString UIFontName;
extern QString UIFontSize;
extern QString UIToolbarFontSize;
extern QString UIFontColor;
extern QString UIBackColor;
extern QString UILineSpacing;
extern QString SoftwareTitle;
extern QString SoftwareBrand;

// True while the browser shows a question paper that can be answered.
extern bool PaperShown;

// The folder of the program, ending in a separator: every file of the program is
// named relative to it. Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
