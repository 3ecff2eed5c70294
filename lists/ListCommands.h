#pragma once

class QWidget;
class TBrowserHost;

// The main window's commands of the question lists; each raises DbError,
// PageError or BrowserError for the application's general error report.

// "收藏夹": lists the favourite questions, or tells the user there are none;
// a paper made from the list (page mode 4, title "收藏夹试题") is shown in
// `mainBrowser`. The dialog is centred over `parent`.
void ShowFavourites(TBrowserHost& mainBrowser, QWidget* parent);

// "试题查找": the search dialog; a paper made from its result list (page mode
// 3, title "试题查找") is shown in `mainBrowser`.
void ShowSearch(TBrowserHost& mainBrowser, QWidget* parent);
