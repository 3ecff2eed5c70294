#pragma once

#include <QString>

class TBrowserHost;

// Rewrites css/Main.css in the data folder from the six appearance settings
// as they are now (code page 936, CR LF, replaced whole). Raises PageError.
void WriteMainStyleSheet();

// Writes css/Main.css when it is missing or empty (a write cut off by a crash
// or a full disk in an older version); raises PageError.
void EnsureMainStyleSheet();

// Starts the appearance preview: the browser shows a blank document, then gets
// the head lines of a page with `title`.
void WritePreviewHead(const QString& title, TBrowserHost& browser);
// Appends the preview's style block: the rules of Main.css from the current
// settings, as the preview shows them, inside <STYLE TYPE="text/css">.
void WritePreviewStyle(TBrowserHost& browser);
