#include "chart/bitmapfile.h"

#include "core/files.h"

#include <QIODevice>
#include <QImage>
#include <algorithm>
#include <optional>
#include <vector>

namespace vlr16 {

namespace {
constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr quint32 pixelsPerMetre = 3780; // 96 dots per inch

void put16(char*& out, quint16 v) {
    *out++ = static_cast<char>(v & 0xff);
    *out++ = static_cast<char>(v >> 8);
}
void put32(char*& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        *out++ = static_cast<char>((v >> (8 * i)) & 0xff);
}
} // namespace

namespace {

struct Layout {
    QImage image; // 32 bits per pixel
    qint64 width = 0, height = 0, stride = 0, fileSize = 0;
};

// Null when the image is null or too large for a BMP file.
std::optional<Layout> layoutOf(const QImage& source) {
    if (source.isNull())
        return std::nullopt;
    Layout l;
    l.image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                  ? source
                  : source.convertToFormat(QImage::Format_RGB32);
    l.width = l.image.width();
    l.height = l.image.height();
    l.stride = (l.width * 3 + 3) & ~qint64(3);
    l.fileSize = fileHeaderSize + infoHeaderSize + l.stride * l.height;
    if (l.fileSize > 0x7fffffff)
        return std::nullopt;
    return l;
}

void putHeaders(char* out, const Layout& l) {
    // File header.
    *out++ = 'B';
    *out++ = 'M';
    put32(out, static_cast<quint32>(l.fileSize));
    put32(out, 0);
    put32(out, fileHeaderSize + infoHeaderSize);
    // Information header.
    put32(out, infoHeaderSize);
    put32(out, static_cast<quint32>(l.width));
    put32(out, static_cast<quint32>(l.height)); // positive: bottom-up rows
    put16(out, 1);                              // planes
    put16(out, 24);                             // bits per pixel
    put32(out, 0);                              // no compression
    put32(out, static_cast<quint32>(l.stride * l.height));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0); // colours used
    put32(out, 0); // important colours
}

// File row `row` (0 = the picture's bottom row) as blue-green-red bytes and padding.
void putRow(char* out, const Layout& l, qint64 row) {
    const auto* in =
        reinterpret_cast<const QRgb*>(l.image.constScanLine(static_cast<int>(l.height - 1 - row)));
    auto* dst = reinterpret_cast<unsigned char*>(out);
    for (qint64 x = 0; x < l.width; ++x) {
        const QRgb c = in[x];
        *dst++ = static_cast<unsigned char>(qBlue(c));
        *dst++ = static_cast<unsigned char>(qGreen(c));
        *dst++ = static_cast<unsigned char>(qRed(c));
    }
    for (qint64 pad = l.width * 3; pad < l.stride; ++pad)
        *dst++ = 0;
}

} // namespace

QByteArray encodeBitmap(const QImage& source) {
    const std::optional<Layout> l = layoutOf(source);
    if (!l)
        return {};
    QByteArray bytes(static_cast<qsizetype>(l->fileSize), Qt::Uninitialized);
    char* out = bytes.data();
    putHeaders(out, *l);
    out += fileHeaderSize + infoHeaderSize;
    for (qint64 row = 0; row < l->height; ++row)
        putRow(out + row * l->stride, *l, row);
    return bytes;
}

bool writeBitmap(QIODevice& device, const QImage& image) {
    const std::optional<Layout> l = layoutOf(image);
    if (!l)
        return false;
    // Rows go out in chunks of a small reused buffer rather than one file-sized copy.
    constexpr qint64 chunkBytes = 64 * 1024;
    const qint64 rowsPerChunk = std::max<qint64>(1, chunkBytes / l->stride);
    std::vector<char> chunk(static_cast<std::size_t>(
        std::max<qint64>(fileHeaderSize + infoHeaderSize, rowsPerChunk * l->stride)));
    putHeaders(chunk.data(), *l);
    if (device.write(chunk.data(), fileHeaderSize + infoHeaderSize) !=
        fileHeaderSize + infoHeaderSize)
        return false;
    for (qint64 row = 0; row < l->height; row += rowsPerChunk) {
        const qint64 rows = std::min(rowsPerChunk, l->height - row);
        for (qint64 i = 0; i < rows; ++i)
            putRow(chunk.data() + i * l->stride, *l, row + i);
        if (device.write(chunk.data(), rows * l->stride) != rows * l->stride)
            return false;
    }
    return true;
}

void saveBitmapFile(const QString& path, const QImage& image) {
    writeFileAtomically(path, [&image](QIODevice& device) { return writeBitmap(device, image); });
}

} // namespace vlr16
