#pragma once

#include <QByteArray>

class QImage;

// Encodes a still image as a GIF89a file. Qt can read GIF but not write it.
// The palette is built from the image's own colours, so the image must use at
// most 256 of them (pixels under half opacity count as one transparent
// colour); throws std::runtime_error otherwise.
QByteArray encodeGif(const QImage& image);
