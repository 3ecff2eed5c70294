#pragma once

class QWidget;
class TBrowserHost;

// A browser made ahead of need. A new browser's first page waits for a
// renderer process to start; a spare starts it, and loads its blank page,
// while nothing waits for it, so that a window that takes it (the result
// report, which writes its page into a blank document) goes to work at once.
// One spare is kept per window, as the window's hidden child.

// Makes the spare of `widget`'s window unless it has one.
void PrepareSpareBrowser(QWidget* widget);

// The place of the spare of `widget`'s window (a widget holding a browser,
// shown once the caller gives it a parent), or a new place when there is no
// spare; `host` is set to its browser. The spare's blank page counts as its
// first navigation to "about:blank".
QWidget* TakeBrowserPlace(QWidget* widget, TBrowserHost*& host);
