#pragma once

class PictureWriter;

// Writes the program icon, an exam paper with a check mark on a teal tile, at
// 256 px (tikora.png) and at the usual smaller sizes (tikora-NN.png).
void writeAppIcon(PictureWriter& out);
