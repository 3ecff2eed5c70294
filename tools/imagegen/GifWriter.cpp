#include "GifWriter.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kMaxCodes = 4096; // GIF codes are at most 12 bits wide

struct IndexedImage {
    std::vector<QRgb> palette;
    std::vector<uint8_t> pixels;
    int transparent = -1;
};

IndexedImage indexColours(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    QHash<QRgb, int> index;
    out.pixels.reserve(size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = qAlpha(row[x]) < 128;
            const QRgb colour = clear ? 0 : (row[x] | 0xff000000u);
            auto it = index.constFind(colour);
            if (it == index.constEnd()) {
                if (out.palette.size() == 256)
                    throw std::runtime_error("GIF image has more than 256 colours");
                it = index.insert(colour, int(out.palette.size()));
                out.palette.push_back(colour);
                if (clear)
                    out.transparent = it.value();
            }
            out.pixels.push_back(uint8_t(it.value()));
        }
    }
    return out;
}

// GIF packs codes into bytes starting from the least significant bit.
class BitPacker {
public:
    void put(int code, int width) {
        buffer_ |= uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(uint8_t(buffer_ & 0xff));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (count_ > 0)
            bytes_.push_back(uint8_t(buffer_ & 0xff));
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t buffer_ = 0;
    int count_ = 0;
};

// Plain LZW with the variable code width GIF decoders expect: codes start one
// bit wider than the minimum code size, grow when the next free code no
// longer fits, and the table restarts with a clear code once it is full.
std::vector<uint8_t> compress(const std::vector<uint8_t>& pixels, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    std::unordered_map<uint32_t, int> table; // (prefix code << 8 | pixel) -> code
    int width = minCodeSize + 1;
    int next = endCode + 1;
    BitPacker out;
    out.put(clearCode, width);

    int prefix = pixels.front();
    for (size_t i = 1; i < pixels.size(); ++i) {
        const uint32_t key = uint32_t(prefix) << 8 | pixels[i];
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, width);
        if (next == kMaxCodes) {
            out.put(clearCode, width);
            table.clear();
            width = minCodeSize + 1;
            next = endCode + 1;
        } else {
            // A decoder learns each code one step later; it widens when its
            // table reaches 2^width, which matches widening here as soon as
            // the code just handed out needs the extra bit.
            table.emplace(key, next);
            if (next == (1 << width) && width < 12)
                ++width;
            ++next;
        }
        prefix = pixels[i];
    }
    out.put(prefix, width);
    out.put(endCode, width);
    return out.finish();
}

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Colour tables hold 2^(n+1) entries; returns n+1.
int tableBits(size_t colours) {
    int bits = 1;
    while ((size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

} // namespace

QByteArray encodeGif(const QImage& image) {
    if (image.isNull())
        throw std::runtime_error("cannot encode an empty image as GIF");
    const IndexedImage indexed = indexColours(image);
    const int bits = tableBits(indexed.palette.size());

    QByteArray out("GIF89a");
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(char(0x80 | 0x70 | (bits - 1))); // global table, 8-bit colour resolution
    out.append(char(0));                        // background colour index
    out.append(char(0));                        // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < int(indexed.palette.size()) ? indexed.palette[size_t(i)] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (indexed.transparent >= 0) {
        // Graphic control extension: no delay, one transparent index.
        out.append("\x21\xf9\x04\x01\x00\x00", 6);
        out.append(char(indexed.transparent));
        out.append(char(0));
    }
    out.append(char(0x2c)); // image descriptor, whole screen, no local table
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(char(0));

    const int minCodeSize = bits < 2 ? 2 : bits;
    out.append(char(minCodeSize));
    const std::vector<uint8_t> data = compress(indexed.pixels, minCodeSize);
    for (size_t pos = 0; pos < data.size(); pos += 255) {
        const size_t length = std::min<size_t>(255, data.size() - pos);
        out.append(char(length));
        out.append(reinterpret_cast<const char*>(data.data() + pos), qsizetype(length));
    }
    out.append(char(0));    // end of image data
    out.append(char(0x3b)); // trailer
    return out;
}
