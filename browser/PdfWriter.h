#pragma once

#include <QString>

class TBrowserHost;

// Writes the page shown in `browser` to `path` as a PDF with selectable text:
// A4 portrait, 15 mm margins, print styles of the page applied. Returns when
// the file is written whole and synced (through a new file renamed over the
// target, with the permissions of an ordinary new file); raises BrowserError
// when it could not be, and the target is then as it was.
void WritePdf(TBrowserHost& browser, const QString& path);
