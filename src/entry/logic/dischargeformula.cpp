// The discharge-resistor formula (dischargeResistor), step by step with its messages.
#include "entry/logic/measurement.h"

#include "core/failure.h"

#include <cmath>
#include <optional>

namespace vlr16 {

namespace {

[[noreturn]] void fail(const char16_t* message) {
    throw Failure(QString::fromUtf16(message));
}

// A text that readNumber cannot take ends the whole calculation with a Failure quoting that text.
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

} // namespace

// Each text is read only when its step needs it, so a bad t or c is reported only once uost and
// udop have passed. With 2, 20, 46 and 10: a = 2000, q = 100, lg = 2, d = 46, R = 1.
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
    // Opposite signs of a and permissible end here; log10 would give a NaN, which checkedRange
    // lets through.
    if (q < 0)
        fail(kInvalidOperationMessage);
    const long double lg = std::log10(q);
    const long double time = readOrFail(t, separator);
    const long double capacitance = readOrFail(c, separator);
    // d = 2.3 * Cф * L, R = t / d
    const long double d = checkedRange(checkedRange(2.3L * capacitance) * lg);
    // d is zero when q is 1, as lg 1 = 0, or when the capacitance is 0.
    if (d == 0)
        fail(time == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
    return checkedRange(time / d);
}

} // namespace vlr16
