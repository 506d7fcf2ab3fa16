#include "chart/bitmapfile.h"

#include "core/files.h"

#include <QIODevice>
#include <QImage>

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

QByteArray encodeBitmap(const QImage& source) {
    if (source.isNull())
        return {};
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const qint64 width = image.width(), height = image.height();
    const qint64 stride = (width * 3 + 3) & ~qint64(3);
    const qint64 pixelBytes = stride * height;
    const qint64 fileSize = fileHeaderSize + infoHeaderSize + pixelBytes;
    if (fileSize > 0x7fffffff)
        return {};

    QByteArray bytes(static_cast<qsizetype>(fileSize), '\0');
    char* out = bytes.data();
    // File header.
    *out++ = 'B';
    *out++ = 'M';
    put32(out, static_cast<quint32>(fileSize));
    put32(out, 0);
    put32(out, fileHeaderSize + infoHeaderSize);
    // Information header.
    put32(out, infoHeaderSize);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(height)); // positive: bottom-up rows
    put16(out, 1);                            // planes
    put16(out, 24);                           // bits per pixel
    put32(out, 0);                            // no compression
    put32(out, static_cast<quint32>(pixelBytes));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0); // colours used
    put32(out, 0); // important colours

    for (qint64 row = 0; row < height; ++row) {
        const auto* in =
            reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(height - 1 - row)));
        auto* dst = reinterpret_cast<unsigned char*>(out + row * stride);
        for (qint64 x = 0; x < width; ++x) {
            const QRgb c = in[x];
            *dst++ = static_cast<unsigned char>(qBlue(c));
            *dst++ = static_cast<unsigned char>(qGreen(c));
            *dst++ = static_cast<unsigned char>(qRed(c));
        }
    }
    return bytes;
}

bool writeBitmap(QIODevice& device, const QImage& image) {
    const QByteArray bytes = encodeBitmap(image);
    return !bytes.isEmpty() && device.write(bytes) == bytes.size();
}

void saveBitmapFile(const QString& path, const QImage& image) {
    writeFileAtomically(path, [&image](QIODevice& device) { return writeBitmap(device, image); });
}

} // namespace vlr16
