#pragma once

class QDir;

// Writes the GIF pictures the pages' stylesheet uses: the page background
// texture and the dotted divider. Returns how many files it wrote.
int writeWebImages(const QDir& directory);
