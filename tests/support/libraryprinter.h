#pragma once
// The number-printing rule as the C library's printf rounds it: snprintf("%.17Le") gives the 18
// digits, which are then cut to 15. vlr16::printNumber gets the same digits by integer
// arithmetic; the tests and the fuzz target hold it to this text, character for character.
#include <QChar>
#include <QString>

#include <cmath>
#include <cstdio>

namespace vlr16::testing {

inline QString libraryRulePrintNumber(long double value, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    // 18 significant digits, exactly rounded half to even by the C library.
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", value);
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[18];
    int count = 0;
    // The library writes the locale's decimal point after the first digit; skip whatever it is.
    for (; *p != '\0' && *p != 'e' && count < 18; ++p) {
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    }
    while (*p != 'e' && *p != '\0')
        ++p;
    int exponent = 0; // value = d0.d1d2... * 10^exponent
    if (*p == 'e') {
        ++p;
        const bool exponentNegative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; *p >= '0' && *p <= '9'; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    while (count < 18)
        digits[count++] = '0';

    // Cut to 15 digits, rounding up on a 16th digit of 5 or more.
    int length = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    while (length > 1 && digits[length - 1] == '0')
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
                out[n++] = i < length ? static_cast<char16_t>(digits[i]) : u'0';
            if (length > e) {
                out[n++] = sep;
                for (int i = e; i < length; ++i)
                    out[n++] = static_cast<char16_t>(digits[i]);
            }
        } else {
            out[n++] = u'0';
            out[n++] = sep;
            for (int i = 0; i < -e; ++i)
                out[n++] = u'0';
            for (int i = 0; i < length; ++i)
                out[n++] = static_cast<char16_t>(digits[i]);
        }
    } else {
        out[n++] = static_cast<char16_t>(digits[0]);
        if (length > 1) {
            out[n++] = sep;
            for (int i = 1; i < length; ++i)
                out[n++] = static_cast<char16_t>(digits[i]);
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

} // namespace vlr16::testing
