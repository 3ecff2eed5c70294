#pragma once

class QWidget;
class TBrowserHost;

// The main window's settings commands. Each runs its dialog modally through
// RunModal, centred over `parent`, and destroys it afterwards.

// "用户设置": the scores of the question types. When the appearance settings
// opened from it end with OK, `mainBrowser` shows the paper again (see
// ReloadShownPaper).
void ShowScoreSettings(QWidget* parent, TBrowserHost& mainBrowser);

// "界面设置": the appearance of the question pages. True when it ended with OK;
// the caller then shows the paper again (see ReloadShownPaper).
bool ShowAppearanceSettings(QWidget* parent);

// Shows the written paper in `mainBrowser` again while a paper is shown
// (PaperShown), so that the paper takes up a rewritten stylesheet.
void ReloadShownPaper(TBrowserHost& mainBrowser);
