#pragma once

class PictureWriter;

// Writes the 16x16 pictures of the catalogue tree: folders and pages.
void writeTreeIcons(PictureWriter& out);
