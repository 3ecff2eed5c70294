#pragma once

#include "PaperRequest.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFrmMain;
class QWebEnginePage;

// The program's main window on a synthetic bank, made and started as the
// program starts it (offscreen, 1280 × 900), its first paper shown. Every
// question goes to the window's paper as favourites: the paper built by
// ShowFavourites. Questions of message boxes are answered No; other messages
// are kept, for the figure to fail on.
class TProgramDesk final {
public:
    explicit TProgramDesk(int questions);
    ~TProgramDesk();
    TProgramDesk(const TProgramDesk&) = delete;
    TProgramDesk& operator=(const TProgramDesk&) = delete;

    TFrmMain& Window() { return *window_; }
    QWebEnginePage& PaperPage();

    // Every question of the bank as favourites (page mode 4), ready to build
    // (Favourites()).
    void PutFavourites();
    const TPaperRequest& Favourites() const { return favourites_; }
    // PutFavourites, built and shown in the main browser and painted.
    void ShowFavourites();

    // Raises when the program showed a message since it started.
    void RequireNoMessage() const;

    static QString FavouritesTitle();

private:
    std::unique_ptr<TFrmMain> window_;
    QStringList messages_;
    TPaperRequest favourites_;
};
