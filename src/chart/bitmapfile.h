#pragma once
// The chart images as Windows bitmap files, written by Qt's own BMP writer: a 32-bit image
// becomes an uncompressed 24-bit device-independent bitmap, rows bottom-up.
#include <QString>

class QImage;
class QIODevice;

namespace vlr16 {

// Writes the image as a BMP file at 96 dots per inch; false when the device fails or the
// image is null.
bool writeBitmap(QIODevice& device, const QImage& image);

// Writes the image as a BMP file, replacing any file of that name that the user may
// write; the file is written to a temporary file first and renamed, so a failure leaves
// nothing half-written. Throws a Failure naming the path and the reason when it cannot be
// created.
void saveBitmapFile(const QString& path, const QImage& image);

} // namespace vlr16
