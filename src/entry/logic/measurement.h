#pragma once
// The measurement entry of the practical screen without any window: the field texts
// (kEntryFieldCount of them), the Enter chain, the discharge-resistor formula and the rules by
// which the program reads the numbers the student types and prints the numbers it shows. Each
// job has its source file: numberreading.cpp, numberprinting.cpp, dischargeformula.cpp and
// enterchain.cpp.
//
// All arithmetic is done in long double: the 80-bit extended type (64-bit mantissa) on
// x86; a platform without it (long double == double, as with MSVC) gets double, with the
// same rules and messages but a smaller range; WebAssembly's long double is wider (binary128,
// 113-bit mantissa), with the same rules and range.
#include "core/s2positions.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vlr16 {

// The field filled by the formula (the resistance) and the first of the discharge times.
inline constexpr int kResistanceField = 5;
inline constexpr int kFirstTimeField = 6;

// The discharge times: one per position of S2 for the Г filter, then as many for the П filter.
inline constexpr int kDischargeTimeCount = 2 * kS2PositionCount;

// The number of measurement fields; texts[0] is the residual voltage, texts[4] the
// computed resistance, the discharge times from texts[5] on.
inline constexpr int kEntryFieldCount = kFirstTimeField - 1 + kDischargeTimeCount;
using EntryTexts = std::array<QString, kEntryFieldCount>;

// The user's regional decimal separator: the first character of the system locale's
// decimal point ('.' if the locale gives none).
QChar systemDecimalSeparator();

// The number-reading rule. A number is: spaces, an optional sign, digits, optionally the
// separator and digits (at least one digit or the separator after the sign), optionally
// E or e with an optional sign and at least one digit, then spaces; nothing else. The
// exponent is read digit by digit and a digit after its value reached 500 makes the text
// not a number. A value beyond the range is not a number; one below the smallest
// magnitude reads as 0. nullopt = not a number. The separator must not be a digit, a
// sign, a space or the letter E.
std::optional<long double> readNumber(QStringView text, QChar separator);

// The number-printing rule: rounded to 18 significant digits (half to even), then cut to
// 15 rounding up when the 16th digit is 5 or more; trailing zeros dropped; fixed notation
// for 0.0001 <= |value| < 1E15, otherwise d,dddE-x / dE15; zero (also -0) prints "0".
// Values the formula never produces print as "NAN", "INF" and "-INF".
QString printNumber(long double value, QChar separator);

// "'<text>' is not a valid floating point value"
QString notValidFloatMessage(const QString& text);

inline constexpr const char16_t* kEmptyValueMessage = u"НЕ введено значение";
inline constexpr const char* kEmptyValueSource =
    QT_TRANSLATE_NOOP("Measurement", "НЕ введено значение");
inline constexpr const char16_t* kDivisionByZeroMessage = u"Floating point division by zero";
inline constexpr const char16_t* kInvalidOperationMessage = u"Invalid floating point operation";
inline constexpr const char16_t* kOverflowMessage = u"Floating point overflow";

// The discharge resistor R = t / (2.3 * Cф * lg(1000 * Uост / Uдоп)) from the texts of
// fields 1..4 (Uост in kilovolts, Uдоп in volts, t in seconds, Cф in farads).
// Each input is read at its step: Uост, then Uдоп, then the quotient and its logarithm,
// then t, then Cф, then the divisor and the quotient R. Throws vlr16::Failure with the
// message of the first failure: "'...' is not a valid floating point value", "Floating
// point division by zero", "Invalid floating point operation" or "Floating point
// overflow". Underflow is no failure: a too small value becomes 0.
long double dischargeResistor(const QString& uost, const QString& udop, const QString& t,
                              const QString& c, QChar separator);

struct EnterOutcome {
    QString message; // non-empty: show it in the message box; the focus goes back to the field
    std::optional<QString> resistance; // new text for the resistance field
    int focus = 0; // field 1..kEntryFieldCount to focus next, or 0 for the focus panel
};

// Enter pressed in field 1..kEntryFieldCount with the texts (texts[0] is field 1). Returns
// nullopt for a field without a handler (the resistance, or a number outside the fields): the
// Enter is left to the field. Throws vlr16::Failure when the computation fails; nothing has
// changed then and the focus stays.
std::optional<EnterOutcome> enterKey(int field, const EntryTexts& texts, QChar separator);

// Small helpers on the field texts.
void clearAll(EntryTexts& texts); // every text empty
// The discharge times, from field kFirstTimeField on.
std::array<QString, kDischargeTimeCount> dischargeTimes(const EntryTexts& texts);
inline const QString& resistanceText(const EntryTexts& texts) {
    return texts[kResistanceField - 1];
}

} // namespace vlr16
