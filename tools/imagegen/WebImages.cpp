#include "WebImages.h"

#include "GifWriter.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <cstdint>
#include <stdexcept>

namespace {

// A fixed integer hash, so the grain is identical on every run.
int grain(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return int(h % 5) - 2; // -2..2
}

// A light linen weave: a faint diagonal cross-hatch plus fine grain. Every
// period divides 64, so the tile repeats without seams; the total swing is a
// few levels, which keeps text on top of it fully legible.
QImage backgroundTexture() {
    constexpr int kSize = 64;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int shade = grain(x, y) / 2;
            if ((x + y) % 8 == 0)
                shade -= 2;
            if ((x - y + kSize) % 8 == 0)
                shade -= 1;
            image.setPixel(x, y, qRgb(247 + shade, 250 + shade, 250 + shade));
        }
    }
    return image;
}

// A one-pixel-high dotted rule for "repeat-x": a grey dot and a clear gap.
QImage dottedRule() {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(0x9c, 0xae, 0xb5, 0xff));
    return image;
}

void save(const QDir& directory, const QString& name, const QImage& image) {
    const QString path = directory.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeGif(image)) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int writeWebImages(const QDir& directory) {
    if (!directory.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + directory.path().toStdString());
    save(directory, QStringLiteral("MainBackground.gif"), backgroundTexture());
    save(directory, QStringLiteral("dot.gif"), dottedRule());
    return 2;
}
