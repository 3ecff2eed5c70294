#pragma once

class PictureWriter;

// Writes every toolbar button, with its label drawn in, in a normal and a
// "hot" (under the mouse) version.
void writeToolbarButtons(PictureWriter& out);
