/*
 * Decodes a bitmap in two stages: the header fields are first checked against each other and the
 * byte count, and only then does Qt read the pixels. The decoded picture must also have the size
 * the header gave. A failure at either stage gives a null image.
 */
#include "report/engine/bitmapimage.h"

#include <QBuffer>
#include <QImageReader>

namespace vlr16::report {

namespace {

constexpr qint64 fileHeaderSize = 14;
constexpr qint64 largestSide = 32767;

// Each byte goes through quint8 first, because a signed char would spread its sign bit over the
// higher bytes. The lowest byte comes first: 36 04 00 00 in hexadecimal is 1078. The caller makes
// sure that four bytes exist at the offset.
quint32 le32(QByteArrayView b, qint64 at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(QByteArrayView b, qint64 at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

struct Header {
    qint64 width = 0, height = 0; // height negative for top-down rows
    int bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 paletteEntries = 0;
    qint64 tableBytes = 0; // bit masks and palette between the headers and the pixels
};

bool consistent(QByteArrayView b, Header& h) {
    const qint64 n = b.size();
    // Eighteen bytes cover the fields read next, the last being four bytes at offset 14.
    if (n < fileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M')
        return false;
    const qint64 declaredSize = le32(b, 2);
    const qint64 pixelOffset = le32(b, 10);
    const qint64 infoSize = le32(b, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 &&
        infoSize != 108 && infoSize != 124)
        return false;
    const qint64 headersEnd = fileHeaderSize + infoSize;
    // The later field reads rely on the headers being present in full. A declared size of zero is
    // accepted, and so are extra bytes after the declared end.
    if (n < headersEnd || declaredSize > n || (declaredSize != 0 && declaredSize < headersEnd))
        return false;
    int planes = 0;
    qint64 coloursUsed = 0;
    // The short header holds unsigned 16-bit sides and has no compression or colour count, so
    // those two stay zero.
    if (infoSize == 12) {
        h.width = le16(b, 18);
        h.height = le16(b, 20);
        planes = le16(b, 22);
        h.bitsPerPixel = le16(b, 24);
    } else {
        h.width = qint32(le32(b, 18));
        h.height = qint32(le32(b, 22));
        planes = le16(b, 26);
        h.bitsPerPixel = le16(b, 28);
        h.compression = le32(b, 30);
        coloursUsed = le32(b, 46);
    }
    const int bpp = h.bitsPerPixel;
    // The limits on the sides also keep the size arithmetic below far inside 64 bits.
    if (planes != 1 || h.width <= 0 || h.width > largestSide || h.height == 0 ||
        h.height < -largestSide || h.height > largestSide)
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return false;
    constexpr quint32 uncompressed = 0, bitFields = 3;
    if (h.compression == bitFields) {
        if (bpp != 16 && bpp != 32)
            return false;
        if (infoSize == 40)
            h.tableBytes += 12; // the three colour masks follow the header
    } else if (h.compression != uncompressed) {
        return false;
    }
    if (bpp <= 8) {
        const qint64 most = qint64(1) << bpp;
        // A count of zero stands for the full palette: at 8 bits that is 256 entries, or 1024
        // bytes at four bytes each, so after a 40-byte header the pixels start at 1078 or later.
        h.paletteEntries = coloursUsed == 0 ? most : coloursUsed;
        if (h.paletteEntries > most)
            return false;
        h.tableBytes += h.paletteEntries * (infoSize == 12 ? 3 : 4);
    }
    if (pixelOffset < headersEnd + h.tableBytes)
        return false;
    // Rows are padded to whole groups of four bytes: 10 pixels at 24 bits take 30 bytes, and (240
    // + 31) / 32 * 4 gives 32.
    const qint64 stride = (h.width * bpp + 31) / 32 * 4;
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    return pixelOffset + stride * rows <= n;
}

} // namespace

QImage decodeBitmap(const QByteArray& bytes) {
    Header header;
    if (!consistent(bytes, header))
        return {};
    QBuffer buffer;
    // The data is set before opening, as QBuffer does not take new data while open.
    buffer.setData(bytes); // shared, not copied
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArrayLiteral("BMP"));
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    const qint64 rows = header.height < 0 ? -header.height : header.height;
    // Top-down rows have a negative height in the header but a positive one in the image, hence
    // the comparison with rows.
    if (image.isNull() || image.width() != header.width || image.height() != rows)
        return {};
    return image;
}

} // namespace vlr16::report
