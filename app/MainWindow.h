#pragma once

#include <QMainWindow>

class TTileBar;

// The main window: the tile bar across the top, the catalogue and the paper below.
class TFrmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // The start-up sequence: opens the data file, loads the parameters and builds
    // the window's contents. False when the program must end at once (the data
    // file could not be opened); the user has been told why.
    bool FormCreate();

    TTileBar* TileBar() const { return tileBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Ask before leaving; on Yes the generated question page is removed.
    bool FormCloseQuery();
    bool openDataFile();
    void runTileCommand(int tag);

    QWidget* panel1_ = nullptr;
    TTileBar* tileBar_ = nullptr;
};
