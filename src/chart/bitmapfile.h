#pragma once
// The chart images as Windows bitmap files, written by Qt's own BMP writer: a 32-bit image
// becomes an uncompressed 24-bit device-independent bitmap, rows bottom-up.
#include <QImage>
#include <QString>

#include <vector>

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

// Writes the images as BMP files that belong together: each is written whole first, and
// only when all are ready do they replace their paths, so a failure of any leaves every
// file as it was.
struct BitmapFile {
    QString path;
    QImage image;
};
void saveBitmapFiles(const std::vector<BitmapFile>& files);

} // namespace vlr16
