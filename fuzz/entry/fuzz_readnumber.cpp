// The number-reading rule on arbitrary text. The first byte picks the separator (comma or
// point); the rest is the text in UTF-8. A text that reads as a number must have the value
// the C library gives for the same digits, and must print, read back and print again to
// the same text.
#include "entry/logic/measurement.h"

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

long double libraryValue(const QString& text, QChar separator) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string c = text.trimmed().toStdString();
    for (char& ch : c) {
        if (ch == static_cast<char>(separator.unicode()))
            ch = '.';
    }
    return strtold_l(c.c_str(), nullptr, cLocale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QChar separator = (data[0] & 1) != 0 ? QChar(u'.') : QChar(u',');
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const std::optional<long double> value = vlr16::readNumber(text, separator);
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        std::abort();
    // A lone separator (with sign or exponent) is 0, which the C library does not read.
    const long double expected = libraryValue(text, separator);
    if (*value != expected && !(*value == 0 && expected == 0))
        std::abort();
    const QString printed = vlr16::printNumber(*value, separator);
    const std::optional<long double> again = vlr16::readNumber(printed, separator);
    if (!again || vlr16::printNumber(*again, separator) != printed)
        std::abort();
    return 0;
}
