// The number-reading rule (readNumber): the text checked character by character, then
// converted exactly, without the process's locale.
#include "entry/logic/measurement.h"

#include "core/failure.h"

#include <QLocale>

#include <array>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#if !defined(__GLIBC__)
#include <charconv>
#endif

namespace vlr16 {

namespace {

constexpr bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The exponent is read digit by digit; once its value reaches this, no digit may follow.
constexpr int kExponentLimit = 500;

// Exact conversion for the usual short texts: a digit string that fits the mantissa,
// times or divided by a power of ten that is itself exact, is rounded once, correctly
// (with the x87 unit at its default 64-bit precision, as on every x86 desktop system).
constexpr int kMantissaBits = std::numeric_limits<long double>::digits;
constexpr int kMaxExactPowerOfTen = [] {
    // 10^k is exact while 5^k fits the mantissa.
    int k = 0;
    long double limit = 1;
    for (int bit = 0; bit < kMantissaBits; ++bit)
        limit *= 2;
    long double five = 1;
    while (five * 5 < limit && k < 60) {
        five *= 5;
        ++k;
    }
    return k;
}();
constexpr auto kPowersOfTen = [] {
    std::array<long double, kMaxExactPowerOfTen + 1> powers{};
    long double power = 1;
    for (long double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
// The most significant digits a 64-bit integer always holds (19), within the mantissa.
constexpr int kMaxFastDigits = kMantissaBits >= 64 ? 19 : kMantissaBits * 3 / 10;

std::optional<long double> convertFast(const char16_t* intBegin, const char16_t* intEnd,
                                       const char16_t* fracBegin, const char16_t* fracEnd,
                                       long long exponent, bool negative) {
    std::uint64_t mantissa = 0;
    int significant = 0;
    auto take = [&](const char16_t* first, const char16_t* last) {
        for (; first != last; ++first) {
            if (significant == 0 && *first == u'0')
                continue;
            if (++significant > kMaxFastDigits)
                return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*first - u'0');
        }
        return true;
    };
    if (!take(intBegin, intEnd) || !take(fracBegin, fracEnd))
        return std::nullopt;
    const long long scale = exponent - (fracEnd - fracBegin);
    long double value = 0;
    if (mantissa != 0) {
        if (scale > kMaxExactPowerOfTen || scale < -kMaxExactPowerOfTen)
            return std::nullopt;
        value = static_cast<long double>(mantissa);
        value = scale >= 0 ? value * kPowersOfTen[static_cast<std::size_t>(scale)]
                           : value / kPowersOfTen[static_cast<std::size_t>(-scale)];
    }
    return negative ? -value : value;
}

// Converts a normalized "C" text ("-123.456e-78", zero-terminated) to the nearest
// long double, independently of the process's locale. Beyond the range gives infinity;
// below the smallest magnitude gives 0. `large` tells which of the two a result out of
// range is, for libraries that do not say.
long double convertNormalized(const char* text, std::size_t length, bool large) {
#if defined(__GLIBC__)
    (void)length;
    (void)large;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(text, nullptr, cLocale);
#elif defined(__MINGW32__)
    // MinGW's own strtold reads the whole 80-bit long double (its from_chars stops at a
    // double's range and precision), with the decimal point of the C library's locale, which a
    // library loaded into the program may have set: the text is given that point.
    (void)large;
    std::string local(text, length);
    const char* point = std::localeconv()->decimal_point;
    if (const std::size_t dot = local.find('.'); dot != std::string::npos && point && *point)
        local.replace(dot, 1, point);
    return std::strtold(local.c_str(), nullptr);
#elif defined(__EMSCRIPTEN__)
    // The browser's C library (musl) reads long double (binary128 there) exactly, and has only
    // the "C" locale.
    (void)length;
    (void)large;
    return std::strtold(text, nullptr);
#else
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(text, text + length, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = large ? HUGE_VALL : 0.0L;
    return *text == '-' ? -std::fabs(value) : value;
#endif
}

#if !defined(__GLIBC__)
// The decimal order of a nonzero digit string int.frac * 10^exponent: positive when its
// magnitude is at least 1.
long long decimalOrder(const char16_t* intBegin, const char16_t* intEnd, const char16_t* fracBegin,
                       const char16_t* fracEnd, int exponent) {
    for (const char16_t* p = intBegin; p != intEnd; ++p) {
        if (*p != u'0')
            return (intEnd - p) + exponent;
    }
    for (const char16_t* p = fracBegin; p != fracEnd; ++p) {
        if (*p != u'0')
            return -(p - fracBegin) + exponent;
    }
    return 0;
}
#endif

// A stack buffer for the usual short texts, a heap string for long ones.
class TextBuffer {
public:
    explicit TextBuffer(std::size_t capacity) {
        if (capacity > sizeof(small_)) {
            large_.resize(capacity);
            data_ = large_.data();
        }
    }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    char* data() { return data_; }

private:
    char small_[128];
    std::string large_;
    char* data_ = small_;
};

} // namespace

QChar systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

std::optional<long double> readNumber(QStringView text, QChar separator) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    const char16_t sep = separator.unicode();

    while (p != end && *p == u' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }
    const char16_t* const intBegin = p;
    while (p != end && isDigit(*p))
        ++p;
    const char16_t* const intEnd = p;
    const char16_t* fracBegin = p;
    const char16_t* fracEnd = p;
    bool hasSeparator = false;
    if (p != end && *p == sep) {
        hasSeparator = true;
        fracBegin = ++p;
        while (p != end && isDigit(*p))
            ++p;
        fracEnd = p;
    }
    if (intBegin == intEnd && !hasSeparator)
        return std::nullopt;

    int exponent = 0;
    bool exponentNegative = false;
    if (p != end && (*p == u'E' || *p == u'e')) {
        ++p;
        if (p != end && (*p == u'+' || *p == u'-')) {
            exponentNegative = *p == u'-';
            ++p;
        }
        if (p == end || !isDigit(*p))
            return std::nullopt;
        while (p != end && isDigit(*p)) {
            if (exponent >= kExponentLimit)
                return std::nullopt;
            exponent = exponent * 10 + (*p - u'0');
            ++p;
        }
    }
    while (p != end && *p == u' ')
        ++p;
    if (p != end)
        return std::nullopt;

    if (const std::optional<long double> fast =
            convertFast(intBegin, intEnd, fracBegin, fracEnd,
                        exponentNegative ? -exponent : exponent, negative))
        return fast;

    // Normalized text: [-]digits[.digits][e[-]exponent]; the exponent has at most 4 digits.
    const auto intCount = static_cast<std::size_t>(intEnd - intBegin);
    const auto fracCount = static_cast<std::size_t>(fracEnd - fracBegin);
    TextBuffer buffer(intCount + fracCount + 16);
    char* out = buffer.data();
    char* const start = out;
    if (negative)
        *out++ = '-';
    if (intCount == 0 && fracCount == 0)
        *out++ = '0';
    for (const char16_t* q = intBegin; q != intEnd; ++q)
        *out++ = static_cast<char>(*q);
    if (fracCount != 0) {
        *out++ = '.';
        for (const char16_t* q = fracBegin; q != fracEnd; ++q)
            *out++ = static_cast<char>(*q);
    }
    if (exponent != 0) {
        *out++ = 'e';
        if (exponentNegative)
            *out++ = '-';
        char digits[8];
        int count = 0;
        for (int e = exponent; e != 0; e /= 10)
            digits[count++] = static_cast<char>('0' + e % 10);
        while (count != 0)
            *out++ = digits[--count];
    }
    *out = '\0';

#if defined(__GLIBC__)
    const bool large = false; // strtold_l says it by itself
#else
    const bool large = decimalOrder(intBegin, intEnd, fracBegin, fracEnd,
                                    exponentNegative ? -exponent : exponent) > 0;
#endif
    const long double value =
        convertNormalized(start, static_cast<std::size_t>(out - start), large);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

QString notValidFloatMessage(const QString& text) {
    return u'\'' + quotedText(text) + QStringLiteral("' is not a valid floating point value");
}

} // namespace vlr16
