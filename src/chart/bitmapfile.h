#pragma once
// Windows bitmap files: an uncompressed 24-bit device-independent bitmap.
#include <QByteArray>
#include <QString>

class QImage;
class QIODevice;

namespace vlr16 {

// The image as the bytes of a BMP file: file header, 40-byte information header,
// 24 bits per pixel, no compression, rows bottom-up padded to four bytes, 96 dots per
// inch. A null image gives an empty array.
QByteArray encodeBitmap(const QImage& image);
bool writeBitmap(QIODevice& device, const QImage& image);

// Writes the image as a BMP file, replacing any file of that name; the file is written
// to a temporary file first and renamed, so a failure leaves nothing half-written.
// Throws a Failure naming the path and the reason when it cannot be created.
void saveBitmapFile(const QString& path, const QImage& image);

} // namespace vlr16
