#pragma once

class PictureWriter;

// Writes the tile bar's background and the normal, hover and selected state
// of each of its ten tiles.
void writeTileBar(PictureWriter& out);
