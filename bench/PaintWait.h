#pragma once

class QWebEnginePage;

// Waits until `page` has drawn a frame of what it holds now: the page asks for
// two animation frames and renames itself in the second, which comes only once
// the frame of the first was laid out, painted and handed to the compositor.
// This is where a user sees the change. Raises std::runtime_error after two
// minutes without that frame.
void WaitForPaint(QWebEnginePage& page);
