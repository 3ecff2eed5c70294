#pragma once

class QWidget;
class TBrowserHost;

// The main window's settings commands. Each runs its dialog modally through
// RunModal, centred over `parent`, and destroys it afterwards.

// "用户设置": the scores of the question types. When the appearance settings
// opened from it end with OK, the paper in `mainBrowser` takes the new look
// (see ApplyStyleToShownPaper).
void ShowScoreSettings(QWidget* parent, TBrowserHost& mainBrowser);

// "界面设置": the appearance of the question pages. True when it ended with OK;
// the caller then applies the new look (see ApplyStyleToShownPaper).
bool ShowAppearanceSettings(QWidget* parent);

// While a paper is shown (the current paper's PaperShown), loads its rewritten
// stylesheet Main.css into the page in place of the old one. The page itself stays: every tick,
// typed answer, shown answer and graded colour is kept. The new look shows as
// soon as the browser has read the file; until then the old one stays.
void ApplyStyleToShownPaper(TBrowserHost& mainBrowser);
