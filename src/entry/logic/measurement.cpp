#include "entry/logic/measurement.h"

#include "core/failure.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

[[noreturn]] void fail(const char16_t* message) {
    throw Failure(QString::fromUtf16(message));
}

long double readOrFail(const QString& text, QChar separator) {
    const std::optional<long double> value = readNumber(text, separator);
    if (!value)
        throw Failure(notValidFloatMessage(text));
    return *value;
}

long double checkedRange(long double value) {
    if (std::isinf(value))
        fail(kOverflowMessage);
    return value;
}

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
    static_assert(std::numeric_limits<long double>::digits <= 64);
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

QString notValidFloatMessage(const QString& text) {
    return u'\'' + quotedText(text) + QStringLiteral("' is not a valid floating point value");
}

long double dischargeResistor(const QString& uost, const QString& udop, const QString& t,
                              const QString& c, QChar separator) {
    // a = Uост in volts
    const long double residual = readOrFail(uost, separator);
    const long double a = checkedRange(residual * 1000.0L);
    // q = a / Uдоп
    const long double permissible = readOrFail(udop, separator);
    if (permissible == 0)
        fail(a == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
    const long double q = checkedRange(a / permissible);
    // L = lg q
    if (q == 0)
        fail(kDivisionByZeroMessage);
    if (q < 0)
        fail(kInvalidOperationMessage);
    const long double lg = std::log10(q);
    const long double time = readOrFail(t, separator);
    const long double capacitance = readOrFail(c, separator);
    // d = 2.3 * Cф * L, R = t / d
    const long double d = checkedRange(checkedRange(2.3L * capacitance) * lg);
    if (d == 0)
        fail(time == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
    return checkedRange(time / d);
}

std::optional<EnterOutcome> enterKey(int field, const EntryTexts& texts, QChar separator) {
    if (field < 1 || field > kEntryFieldCount || field == kResistanceField)
        return std::nullopt;
    EnterOutcome outcome;
    if (texts[static_cast<std::size_t>(field - 1)].isEmpty()) {
        // The message in the installed translation's language (Russian, also in Kazakh).
        outcome.message = QCoreApplication::translate("Measurement", kEmptyValueSource);
        outcome.focus = field;
        return outcome;
    }
    if (field == 4) {
        const long double r = dischargeResistor(texts[0], texts[1], texts[2], texts[3], separator);
        outcome.resistance = printNumber(r, separator);
        outcome.focus = kFirstTimeField;
        return outcome;
    }
    outcome.focus = field == kEntryFieldCount ? 0 : field + 1;
    return outcome;
}

void clearAll(EntryTexts& texts) {
    for (QString& text : texts)
        text.clear();
}

std::array<QString, 6> dischargeTimes(const EntryTexts& texts) {
    std::array<QString, 6> times;
    for (std::size_t i = 0; i < times.size(); ++i)
        times[i] = texts[kFirstTimeField - 1 + i];
    return times;
}

} // namespace vlr16
