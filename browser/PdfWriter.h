#pragma once

#include <QString>

class TBrowserHost;

// Writes the page shown in `browser` to `path` as a PDF with selectable text:
// A4 portrait, 15 mm margins, print styles of the page applied. Returns when
// the file is written; raises BrowserError when it could not be.
void WritePdf(TBrowserHost& browser, const QString& path);
