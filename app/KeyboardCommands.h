#pragma once

class QWidget;
class TFrmMain;

// The keys of the main window's commands (grade, search, full screen, print,
// text size, this list) and the "快捷键" button of the toolbar band. The keys
// that answer a paper are the page's own (PaperAssist).
void AddKeyboardCommands(TFrmMain& window);

// The "快捷键" page: every key of the program, shown modally.
void ShowShortcutHelp(QWidget* parent);
