// The number-printing rule (printNumber): 18 significant digits by exact integer
// arithmetic where the magnitude allows (else the C library's), cut to 15 and written out.
#include "entry/logic/measurement.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

namespace vlr16 {

namespace {

// A magnitude's 18 significant digits, rounded half to even, as an integer 10^17 <= significand
// <= 10^18 - 1, and the decimal exponent of the first digit.
struct Digits {
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr std::uint64_t kPowerOfTen15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kPowerOfTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kPowerOfTen18 = 1'000'000'000'000'000'000ULL;

// The C library's digits (snprintf's "%.17Le"), for every magnitude.
Digits libraryDigits(long double magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    const char* p = text;
    Digits d;
    int count = 0;
    // The library writes the locale's decimal point after the first digit; skip whatever it is.
    for (; *p != '\0' && *p != 'e' && count < 18; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.significand = d.significand * 10 + static_cast<std::uint64_t>(*p - '0');
            ++count;
        }
    }
    for (; count < 18; ++count)
        d.significand *= 10;
    while (*p != 'e' && *p != '\0')
        ++p;
    if (*p == 'e') {
        ++p;
        const bool exponentNegative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; *p >= '0' && *p <= '9'; ++p)
            d.exponent = d.exponent * 10 + (*p - '0');
        if (exponentNegative)
            d.exponent = -d.exponent;
    }
    return d;
}

#if defined(__SIZEOF_INT128__)
// The compilers with a 128-bit integer (GCC and Clang on 64-bit targets, MinGW included).
__extension__ typedef unsigned __int128 Wide;

// 5^k while it fits 64 bits.
constexpr int kMaxPowerOfFive = 27;
constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxPowerOfFive + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

// m * 2^k * 10^-q cut to an integer, and whether it rounds up (to nearest, half to even);
// nullopt when the quotient does not fit 64 bits or the operands do not fit 128.
struct Scaled {
    std::uint64_t truncated;
    bool roundsUp;
};
std::optional<Scaled> scaled(std::uint64_t m, int k, int q) {
    Wide quotient = 0;
    bool above = false; // the part cut off is more than a half
    bool half = false;  // ... exactly a half
    if (q <= 0) {
        // m * 5^t * 2^(k + t), t = -q
        const int t = -q;
        if (t > kMaxPowerOfFive)
            return std::nullopt;
        const Wide n = Wide{m} * kPowersOfFive[static_cast<std::size_t>(t)];
        const int shift = k + t;
        if (shift >= 0) {
            if (shift >= 64 || (n >> (128 - 64 - shift)) != 0)
                return std::nullopt;
            quotient = n << shift;
        } else {
            const int right = -shift;
            if (right >= 128)
                return std::nullopt;
            quotient = n >> right;
            const Wide rest = n & ((Wide{1} << right) - 1);
            const Wide halfway = Wide{1} << (right - 1);
            above = rest > halfway;
            half = rest == halfway;
        }
    } else {
        // m * 2^(k - q) / 5^q
        if (q > kMaxPowerOfFive || k - q >= 64 || q - k >= 64)
            return std::nullopt;
        const Wide numerator = Wide{m} << (k > q ? k - q : 0);
        const Wide denominator = Wide{kPowersOfFive[static_cast<std::size_t>(q)]}
                                 << (q > k ? q - k : 0);
        quotient = numerator / denominator;
        const Wide rest = numerator % denominator;
        above = rest > denominator - rest;
        half = rest == denominator - rest;
    }
    if ((quotient >> 64) != 0)
        return std::nullopt;
    const auto truncated = static_cast<std::uint64_t>(quotient);
    return Scaled{truncated, above || (half && (truncated & 1) != 0)};
}

// The digits by exact integer arithmetic, for magnitudes from about 1E-10 to 1E44 (the values
// the program meets); nullopt for the others.
std::optional<Digits> exactDigits(long double magnitude) {
    if constexpr (std::numeric_limits<long double>::digits > 64) {
        // A wider long double (WebAssembly's binary128) than the 64-bit integer holds: its C
        // library (musl) prints exactly.
        (void)magnitude;
        return std::nullopt;
    }
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent); // [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int k = binaryExponent - 64; // magnitude = m * 2^k
    // 2^(e-1) <= magnitude < 2^e: the decimal exponent is this or one more.
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    std::optional<Scaled> s = scaled(m, k, exponent - 17);
    if (s && s->truncated >= kPowerOfTen18) {
        ++exponent;
        s = scaled(m, k, exponent - 17);
    }
    if (!s || s->truncated < kPowerOfTen17 || s->truncated >= kPowerOfTen18)
        return std::nullopt;
    Digits d{s->truncated + (s->roundsUp ? 1 : 0), exponent};
    if (d.significand == kPowerOfTen18) {
        d.significand = kPowerOfTen17;
        ++d.exponent;
    }
    return d;
}
#else
std::optional<Digits> exactDigits(long double) {
    return std::nullopt;
}
#endif

} // namespace

QString printNumber(long double value, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    const bool negative = std::signbit(value);
    // 18 significant digits, exactly rounded half to even: d0.d1...d17 * 10^exponent.
    Digits digits{};
    if (const std::optional<Digits> exact = exactDigits(std::fabs(value)))
        digits = *exact;
    else
        digits = libraryDigits(std::fabs(value));
    int exponent = digits.exponent;

    // Cut to 15 digits, rounding up on a 16th digit of 5 or more; trailing zeros dropped.
    std::uint64_t kept = digits.significand / 1000;
    if (digits.significand % 1000 >= 500 && ++kept == kPowerOfTen15) {
        kept /= 10;
        ++exponent;
    }
    char16_t figures[15];
    for (int i = 14; i >= 0; --i) {
        figures[i] = static_cast<char16_t>(u'0' + kept % 10);
        kept /= 10;
    }
    int length = 15;
    while (length > 1 && figures[length - 1] == u'0')
        --length;

    char16_t out[48];
    int n = 0;
    if (negative)
        out[n++] = u'-';
    const char16_t sep = separator.unicode();
    const int e = exponent + 1; // value = 0.d0d1d2... * 10^e
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            for (int i = 0; i < e; ++i)
                out[n++] = i < length ? figures[i] : u'0';
            if (length > e) {
                out[n++] = sep;
                for (int i = e; i < length; ++i)
                    out[n++] = figures[i];
            }
        } else {
            out[n++] = u'0';
            out[n++] = sep;
            for (int i = 0; i < -e; ++i)
                out[n++] = u'0';
            for (int i = 0; i < length; ++i)
                out[n++] = figures[i];
        }
    } else {
        out[n++] = figures[0];
        if (length > 1) {
            out[n++] = sep;
            for (int i = 1; i < length; ++i)
                out[n++] = figures[i];
        }
        out[n++] = u'E';
        if (exponent < 0)
            out[n++] = u'-';
        char16_t expDigits[8];
        int expCount = 0;
        for (int x = exponent < 0 ? -exponent : exponent; x != 0 || expCount == 0; x /= 10)
            expDigits[expCount++] = static_cast<char16_t>(u'0' + x % 10);
        while (expCount != 0)
            out[n++] = expDigits[--expCount];
    }
    return QString(reinterpret_cast<const QChar*>(out), n);
}

} // namespace vlr16
