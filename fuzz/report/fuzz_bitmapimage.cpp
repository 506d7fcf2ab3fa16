// libFuzzer target for the report's bitmap reading: any bytes give a picture of the size
// the header promises, or none, without a crash or a read past the end.
#include "report/engine/bitmapimage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = vlr16::report::decodeBitmap(bytes);
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0 || image.width() > 32767 ||
                            image.height() > 32767))
        std::abort();
    return 0;
}
