#pragma once
// Reading the chart images that the report shows.
#include <QByteArray>
#include <QImage>

namespace vlr16::report {

// The picture of a Windows bitmap file, or a null image when the bytes are not a complete,
// consistent bitmap: the headers must agree with each other and with the file's length,
// and every pixel row they promise must be in the file. (Qt's own reader fills what a
// truncated file lacks from whatever memory the image got, so it is not asked until the
// bytes have passed.) Uncompressed and bit-field bitmaps of 1 to 32 bits are read.
QImage decodeBitmap(const QByteArray& bytes);

} // namespace vlr16::report
