#pragma once

#include <QString>

class QSettings;
class QTreeWidget;
class TBrowserHost;
class TFrmMain;

// What the program remembers per user between runs, in Qt's settings (not in
// the data file): the window's place, size and maximised state, the catalogue's
// width and collapsed state, the question map's collapsed state, the text size
// step of the papers and the last catalogue node whose paper was shown. The
// window's place and the map are the user's; the catalogue's width and
// state, the text size and the node are kept per bank.
class TUserMemory final {
public:
    explicit TUserMemory(TFrmMain& window);

    // The settings file of the user: tikora-user.ini in the user's data folder.
    static QSettings Settings();

    // Lays the window out as it was left and shows it; the first run shows it maximised.
    void ShowWindow();
    // Keeps the window's layout; on closing, and for the bank left by a switch.
    void Save();
    // Another bank is open: its text size, catalogue width and remembered node.
    void BankOpened();

    // The text size step, 0 (smallest) to 6 (largest), 3 the pages' own size.
    int TextStep() const { return textStep_; }
    // One step larger (+1) or smaller (-1), as the page did; every page shown
    // from now on opens at the new step.
    void ChangeTextStep(int delta);

    // A node of the question bank whose paper was shown.
    void NodeShown(int id);
    // At start: selects the remembered node when the tree still has it. Once
    // per run; false when there is none to select.
    bool SelectRememberedNode(QTreeWidget& tree);

private:
    void applyTextStep();
    void showCatalogue(const QSettings& s);

    TFrmMain& window_;
    int textStep_ = 3;
    bool startDone_ = false;
};
