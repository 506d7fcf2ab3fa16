/*
 * Saves chart images as BMP files by handing the atomic file writer a callback that encodes an
 * image into the device it is given.
 */
#include "chart/bitmapfile.h"

#include "core/files.h"

#include <QImage>
#include <QImageWriter>

namespace vlr16 {

namespace {
// 96 / 0.0254 is about 3779.5, rounded up.
constexpr int pixelsPerMetre = 3780; // 96 dots per inch
} // namespace

bool writeBitmap(QIODevice& device, const QImage& image) {
    if (image.isNull())
        return false;
    QImage stamped = image; // shares the pixels; only the resolution is set
    stamped.setDotsPerMeterX(pixelsPerMetre);
    stamped.setDotsPerMeterY(pixelsPerMetre);
    QImageWriter writer(&device, QByteArrayLiteral("BMP"));
    return writer.write(stamped);
}

void saveBitmapFile(const QString& path, const QImage& image) {
    writeFileAtomically(path, [&image](QIODevice& device) { return writeBitmap(device, image); });
}

void saveBitmapFiles(const std::vector<BitmapFile>& files) {
    std::vector<FileWrite> writes;
    writes.reserve(files.size());
    // Each callback keeps a reference to an element of the caller's vector, so it may run only
    // while that vector lives.
    for (const BitmapFile& file : files)
        writes.push_back(
            {file.path, [&file](QIODevice& device) { return writeBitmap(device, file.image); }});
    writeFilesAtomically(writes);
}

} // namespace vlr16
