#pragma once

#include <QStringList>

class TBrowserHost;

// The appearance preview: a fixed sample paper under a style block built from
// the current appearance values.
namespace AppearancePreview {

// The body of the sample paper, from "</head>" to "</html>": the explanation of
// a single-best-answer type and five sample questions with options A to E.
QStringList BodyLines();

// Writes the whole preview into `browser`, which starts on a blank document:
// the head titled "界面设置", the style block, the body. Raises BrowserError.
void Write(TBrowserHost& browser);

} // namespace AppearancePreview
