#pragma once

class QWidget;
class TBrowserHost;

// The main window's "温故知新" command: the review dialog over `parent`; when it
// hands a paper over, the page titled "温故知新" (a stored test's questions) or
// "错题本" (from the wrong-answer book) is built with the answers given earlier
// beside the keys, and `mainBrowser` shows it. Raises DbError or PageError as the dialog and the
// page builder do.
void ShowReview(TBrowserHost& mainBrowser, QWidget* parent);
