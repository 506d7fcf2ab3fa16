// The number-printing rule on arbitrary values: the first byte picks the separator (comma or
// point) and the sign, the next eight the significand and the two after them the binary
// exponent, over the whole range of the type. The program's printer must give the same text as
// the rule on the C library's digits, and the text must read back to a value that prints the
// same.
#include "entry/logic/measurement.h"
#include "support/libraryprinter.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11)
        return 0;
    const QChar separator = (data[0] & 1) != 0 ? QChar(u'.') : QChar(u',');
    std::uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand = significand << 8 | data[1 + i];
    const int span =
        (LDBL_MAX_EXP - 64) - (LDBL_MIN_EXP - std::numeric_limits<long double>::digits);
    const int exponent = LDBL_MIN_EXP - std::numeric_limits<long double>::digits +
                         static_cast<int>((data[9] << 8 | data[10]) % (span + 1));
    long double value = std::ldexp(static_cast<long double>(significand), exponent);
    if ((data[0] & 2) != 0)
        value = -value;
    const QString printed = vlr16::printNumber(value, separator);
    if (printed != vlr16::testing::libraryRulePrintNumber(value, separator))
        std::abort();
    if (value != 0) {
        const std::optional<long double> again = vlr16::readNumber(printed, separator);
        if (!again || vlr16::printNumber(*again, separator) != printed)
            std::abort();
    }
    return 0;
}
