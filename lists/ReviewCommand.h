#pragma once

class QWidget;
class TBrowserHost;

// The main window's "温故知新" command: the review dialog over `parent`; when it
// hands a paper over, the page titled "温故知新" is built and `mainBrowser`
// shows it. Raises DbError or PageError as the dialog and the page builder do.
void ShowReview(TBrowserHost& mainBrowser, QWidget* parent);
