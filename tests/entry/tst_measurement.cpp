// The measurement entry without a window: the number rules, the discharge-resistor
// formula with the order of its failures, and the Enter chain.
#include "core/failure.h"
#include "entry/logic/measurement.h"
#include "support/failuremessage.h"
#include "support/libraryprinter.h"

#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

using namespace vlr16;

namespace {

// long double is no Qt meta type; a tiny wrapper carries it through the data tables.
struct Extended {
    // The 0 is what a row for a text that is no number carries; reading() does not look at it
    // there.
    long double value = 0;
};

// The rules take the separator as an argument, so the tests try both of these without touching any
// locale.
const QChar kComma(u',');
const QChar kPoint(u'.');
// The smallest subnormal long double, printed: x86's extended type, or binary128 (WebAssembly).
const QString kSmallestSubnormal = LDBL_MANT_DIG == 113 ? QStringLiteral("6,47517511943803E-4966")
                                                        : QStringLiteral("3,64519953188247E-4951");

using testing::messageOf;

} // namespace

// Qt needs this to carry the wrapper through addColumn and QFETCH. It has to stand at global
// scope, outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Extended)

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here and does not run a name ending in _data as
    // a test: it fills the table for the slot of the same name.
    void printing_data();
    void printing();
    void printingAsTheLibraryRounds();
    void reading_data();
    void reading();
    void printedTextReadsBack_data();
    void printedTextReadsBack();
    void formula_data();
    void formula();
    void enterChain_data();
    void enterChain();
    void processLocaleIgnored();
    void helpers();
};

// The rows stand mostly in pairs around a limit: fixed or scientific form, carry or no carry, and
// the ends of the type's range.
void TestMeasurement::printing_data() {
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, long double value, QChar separator, const QString& expected) {
        QTest::newRow(name) << Extended{value} << separator << expected;
    };
    row("zero", 0.0L, kComma, "0");
    // The sign of a negative zero is dropped.
    row("negative zero", -0.0L, kComma, "0");
    row("one", 1.0L, kComma, "1");
    row("trailing zeros dropped", 27.6L, kComma, "27,6");
    row("integer keeps its zeros", 1000.0L, kComma, "1000");
    row("point separator", 0.326086956521739130L, kPoint, "0.326086956521739");
    row("comma separator", 1.0L / 4.6L, kComma, "0,217391304347826");
    row("negative fixed", -2.5L, kComma, "-2,5");
    row("negative scientific", -1.38e-5L, kComma, "-1,38E-5");
    // The lower end of the fixed form. Smaller magnitudes print with an exponent, as 0.00009999
    // does two rows on.
    row("smallest fixed 0.0001", 0.0001L, kComma, "0,0001");
    row("fixed with leading zeros", 0.000123L, kComma, "0,000123");
    row("just below 0.0001", 0.00009999L, kComma, "9,999E-5");
    // The form is chosen after rounding: this value is below 0.0001, but its 15 digits carry up to
    // 0.0001, so it prints fixed.
    row("rounds up to 0.0001", 0.00009999999999999995L, kComma, "0,0001");
    row("largest fixed", 999999999999999.0L, kComma, "999999999999999");
    row("15 digits rounded", 123456789012345.6L, kComma, "123456789012346");
    // The same at the upper end: 15 nines and .95 round to 1 followed by 15 zeros, one digit too
    // many for the fixed form.
    row("rounds up to 1E15", 999999999999999.95L, kComma, "1E15");
    row("1E15 scientific", 1e15L, kComma, "1E15");
    row("scientific with digits", 1.38e21L, kComma, "1,38E21");
    // The sixteenth digit is 5, so the carry runs through all the nines and changes the number of
    // digits before the separator. With a 4 there, as in the next row, the nines stay.
    row("carry through all digits", 9.999999999999995L, kComma, "10");
    row("no carry below the half", 9.999999999999994L, kComma, "9,99999999999999");
    row("negative carry", -9.999999999999995L, kPoint, "-10");
    // 1000000000000004995 is exact: 18 digits (a tie, to even) give ...0500, whose 16th
    // digit 5 rounds up, while a direct rounding to 15 digits would give 1E18.
    row("double rounding", 1000000000000004995.0L, kComma, "1,00000000000001E18");
    // One less than the value above: 18 digits give ...0499, the sixteenth digit is 4 and the
    // result rounds down. The two rows together fix the rounding in two steps.
    row("sixteenth digit stays 4", 1000000000000004994.0L, kComma, "1E18");
    row("1/3", 1.0L / 3.0L, kComma, "0,333333333333333");
    row("2/3", 2.0L / 3.0L, kComma, "0,666666666666667");
    // The largest and the smallest normal value agree to 15 digits in both long double formats,
    // which share their exponent range; the smallest subnormal depends on the mantissa's length
    // and so needs its own constant.
    row("largest value", LDBL_MAX, kComma, "1,18973149535723E4932");
    row("smallest subnormal", LDBL_TRUE_MIN, kComma, kSmallestSubnormal);
    row("smallest normal", LDBL_MIN, kPoint, "3.36210314311209E-4932");
    row("infinity", HUGE_VALL, kComma, "INF");
    row("negative infinity", -HUGE_VALL, kComma, "-INF");
}

void TestMeasurement::printing() {
    QFETCH(Extended, value);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(printNumber(value.value, separator), expected);
}

// The printer's own digits against the C library's on random values: every binary exponent of
// the type, the decimal orders the program meets, exact halves at the 18th digit that decide
// the 15th (to even), and values just beside a carry.
void TestMeasurement::printingAsTheLibraryRounds() {
    // A fixed seed draws the same numbers on each run, so a mismatch can be repeated.
    std::mt19937_64 random(16);
    constexpr int digits = std::numeric_limits<long double>::digits;
    // The exponent applies to an integer from 2^63 up to 2^64. On x86 the lowest is -16381 - 64 =
    // -16445, and 2^63 times 2^-16445 is 2^-16382, the smallest normal value. The highest is 16384
    // - 64 = 16320, which keeps the product below 2^16384, where the type overflows.
    std::uniform_int_distribution<int> anyExponent(LDBL_MIN_EXP - digits, LDBL_MAX_EXP - 64);
    std::uniform_int_distribution<int> usualOrder(-40, 50);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // Or-ed into a random integer, this bit makes it use all 64 bits, so its binary exponent is
    // known exactly.
    const std::uint64_t top = std::uint64_t{1} << 63;
    // Keeps the first difference found; empty means none so far. It also ends the loop, so the
    // report names one clear case instead of thousands.
    QString mismatch;
    auto check = [&mismatch](long double value, const char* kind) {
        for (const QChar separator : {kComma, kPoint}) {
            const QString printed = printNumber(value, separator);
            // The expected text comes from the helper that applies the same rule with the C
            // library's digits, so the two sides share no digit code.
            const QString expected = testing::libraryRulePrintNumber(value, separator);
            if (printed != expected && mismatch.isEmpty())
                mismatch = QStringLiteral("%1: %2, the library rule %3")
                               .arg(QString::fromLatin1(kind), printed, expected);
        }
    };
    for (int i = 0; i < 20000 && mismatch.isEmpty(); ++i) {
        const int sign = i % 2 == 0 ? 1 : -1;
        // A 64-bit integer fits the mantissa of either format without rounding, and ldexp just
        // moves its exponent.
        check(sign * std::ldexp(static_cast<long double>(random() | top), anyExponent(random)),
              "any exponent");
        const long double usual =
            sign * static_cast<long double>(mantissa(random)) * std::pow(10.0L, usualOrder(random));
        check(usual, "usual order");
        // The neighbour one step nearer zero shows whether the last bits of the value are taken
        // into account.
        check(std::nextafter(usual, 0.0L), "usual order, one step less");
        // 19 digits ending in 4995, and 18 digits ending in 499 and a half: the 18-digit
        // rounding is an exact tie, to even, that carries into the 15th digit.
        const std::uint64_t integerTie = ((random() >> 1) | (top >> 3)) / 10000 * 10000 + 4995;
        // For example 1234567890123454995: 18 digits are a tie, to even 123456789012345500, whose
        // sixteenth digit 5 rounds up to 1,23456789012346E18. Rounding once to 15 digits would end
        // in 5 instead of 6.
        check(sign * static_cast<long double>(integerTie), "integer tie");
        const std::uint64_t eighteen =
            100'000'000'000'000'000ULL + random() % 900'000'000'000'000'000ULL;
        // The integer is below 10^18 and so takes at most 60 bits; with the half it still fits the
        // 64-bit mantissa, which keeps the tie exact. A value rounded here would no longer test
        // the rule.
        check(sign * (static_cast<long double>(eighteen / 1000 * 1000 + 499) + 0.5L), "half tie");
        // 9.99...95 and its neighbours round up to the next power of ten, as does the value
        // just below a power of ten already at 18 digits.
        const long double power = std::pow(10.0L, usualOrder(random));
        // With a power of 10 this is about 9.999999999999995, the carry row of the table, now
        // moved over many orders.
        const long double nines = power * (1 - 5e-16L);
        check(nines, "carry");
        // The neighbours on both sides are tried because the product above is itself rounded and
        // may lie on either side of the exact tie.
        check(std::nextafter(nines, 0.0L), "below a carry");
        check(std::nextafter(nines, HUGE_VALL), "above a carry");
        check(std::nextafter(power, 0.0L), "just below a power of ten");
    }
    // The ends of the type are added by hand, since random draws would hardly hit them.
    check(LDBL_TRUE_MIN, "smallest");
    check(LDBL_MAX, "largest");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Two helpers fill the table: number() gives the value a text must read as, notNumber() a text
// that must be refused. The refusals matter as much as the values, because they decide which
// inputs become an error.
void TestMeasurement::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<Extended>("value");

    auto number = [](const char* name, const QString& text, QChar separator, long double value) {
        QTest::newRow(name) << text << separator << true << Extended{value};
    };
    auto notNumber = [](const char* name, const QString& text, QChar separator) {
        QTest::newRow(name) << text << separator << false << Extended{};
    };
    number("integer", "5", kComma, 5);
    number("blanks around", "  5   ", kComma, 5);
    number("plus sign", "+1,5", kComma, 1.5L);
    number("minus sign", " -1,5", kComma, -1.5L);
    number("point when point", "1.5", kPoint, 1.5L);
    // A separator with no digit on either side counts as 0, with or without a sign. A sign alone
    // does not, as the refusals below show.
    number("lone separator", ",", kComma, 0);
    number("lone separator after sign", "-.", kPoint, 0);
    number("leading separator", ",25", kComma, 0.25L);
    number("trailing separator", "5,", kComma, 5);
    number("exponent", "1,38E-5", kComma, 1.38e-5L);
    number("small e and plus", "2e+3", kComma, 2000);
    number("separator then exponent", ",E7", kComma, 0);
    // 1 on x86's extended type; on binary128 (WebAssembly) the next value above 1.
    number("many digits round once", "1,0000000000000000000000000000000001", kComma,
           1.0000000000000000000000000000000001L);
    // This is 2^64 - 1, the largest integer that fills a 64-bit mantissa, so it must be read
    // without any rounding.
    number("long exact integer", "18446744073709551615", kComma, 18446744073709551615.0L);
    number("exponent 499", "1E499", kComma, 1e499L);
    number("exponent leading zeros", "1E00000000000499", kComma, 1e499L);
    // These rows fix the exponent's limit: another digit is taken only while the exponent read so
    // far is below 500. 1E500 passes because 50 is below 500 when the last 0 comes, and 1E-4950
    // because 495 is; in 1E5000 the exponent is already 500 and the last 0 makes the text no
    // number.
    number("exponent reaching 500", "1E500", kComma, 1e500L);
    number("four-digit exponent", "0,0001E4935", kComma, 1e4931L);
    number("four digits below 500 first", "1E-4950", kComma, 1e-4950L);
    // Too small a magnitude gives 0 and is no failure, unlike one that is too large.
    number("below smallest magnitude", "1E-4999", kComma, 0);
    // A zero stays zero whatever its exponent, so the range check must look at the value and not
    // at the exponent alone.
    number("zero with huge exponent", "0E4999", kComma, 0);
    number("largest printed value", "1,18973149535723E4932", kComma, 1.18973149535723e4932L);
    number("subnormal", kSmallestSubnormal, kComma, LDBL_TRUE_MIN);

    notNumber("empty", "", kComma);
    notNumber("spaces only", "   ", kComma);
    notNumber("lone plus", "+", kComma);
    notNumber("lone minus", " - ", kComma);
    notNumber("two signs", "+-5", kComma);
    notNumber("blank after sign", "- 5", kComma);
    // The exponent letter needs something before it, though a lone separator is enough, as in
    // ",E7" above.
    notNumber("starts with E", "E5", kComma);
    notNumber("exponent without digits", "5E", kComma);
    notNumber("exponent sign without digits", "5E-", kComma);
    notNumber("blank inside exponent", "5E 3", kComma);
    // Just the separator passed in is accepted; the other one is not taken as a substitute.
    notNumber("point when comma", "1.5", kComma);
    notNumber("comma when point", "1,5", kPoint);
    notNumber("two separators", "1,5,0", kComma);
    notNumber("blank inside", "5 5", kComma);
    notNumber("digit grouping", "1 000", kComma);
    // Blanks that may surround a number are plain spaces. A tab or a no-break space makes the text
    // no number.
    notNumber("tab", "\t5", kComma);
    notNumber("no-break space", QString::fromUtf16(u"\u00a05"), kComma);
    notNumber("full-width digit", QString::fromUtf16(u"\uff15"), kComma);
    notNumber("letters", "abc", kComma);
    notNumber("trailing letter", "5x", kComma);
    notNumber("infinity word", "inf", kComma);
    notNumber("hex", "0x10", kComma);
    notNumber("digit after exponent reached 500", "1E5000", kComma);
    notNumber("digit after 4990", "1E-49900", kComma);
    // The largest value is about 1.18973E4932, so 1.2E4932 has an allowed exponent and still does
    // not fit.
    notNumber("beyond the range", "1,2E4932", kComma);
    notNumber("far beyond the range", "-1E4999", kComma);
}

void TestMeasurement::reading() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, isNumber);
    QFETCH(Extended, value);
    const std::optional<long double> read = readNumber(text, separator);
    QCOMPARE(read.has_value(), isNumber);
    // The comparison is exact: the text must give the nearest long double, not one close to it. On
    // failure the value read is printed.
    if (isNumber)
        QVERIFY2(*read == value.value, qPrintable(printNumber(*read, kPoint)));
}

// Every printed text is a number again and prints the same.
void TestMeasurement::printedTextReadsBack_data() {
    QTest::addColumn<Extended>("value");
    QTest::newRow("tiny fixed") << Extended{0.000123456789012345678L};
    QTest::newRow("carry") << Extended{-9.999999999999995L};
    // The largest value is 1.189731495357231...E4932, so its 15 digits round down and the printed
    // text stays within the range of the type.
    QTest::newRow("largest") << Extended{LDBL_MAX};
    QTest::newRow("subnormal") << Extended{LDBL_TRUE_MIN * 12345};
    // The half rounds up to 16 digits, so the text is 1E15 in scientific form and not 15 nines.
    QTest::newRow("1E15 boundary") << Extended{999999999999999.5L};
    QTest::newRow("pi") << Extended{3.14159265358979323846L};
}

void TestMeasurement::printedTextReadsBack() {
    QFETCH(Extended, value);
    for (const QChar separator : {kComma, kPoint}) {
        const QString printed = printNumber(value.value, separator);
        const std::optional<long double> read = readNumber(printed, separator);
        QVERIFY2(read.has_value(), qPrintable(printed));
        // The texts are compared and not the values, because 15 digits do not hold all of a long
        // double.
        QCOMPARE(printNumber(*read, separator), printed);
    }
}

// The good rows give a result and no message, the failing rows a message and no result. Many
// failing rows contain two faults, and the message expected shows which step comes first.
void TestMeasurement::formula_data() {
    QTest::addColumn<QString>("uost");
    QTest::addColumn<QString>("udop");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("resistance"); // printed with a comma; empty when it fails
    QTest::addColumn<QString>("message");    // the failure's message

    const QString divZero = QString::fromUtf16(kDivisionByZeroMessage);
    const QString invalid = QString::fromUtf16(kInvalidOperationMessage);
    const QString overflow = QString::fromUtf16(kOverflowMessage);
    auto ok = [](const char* name, const char* u, const char* ud, const char* t, const char* c,
                 const char* r) {
        QTest::newRow(name) << QString(u) << QString(ud) << QString(t) << QString(c) << QString(r)
                            << QString();
    };
    auto fails = [](const char* name, const char* u, const char* ud, const char* t, const char* c,
                    const QString& message) {
        QTest::newRow(name) << QString(u) << QString(ud) << QString(t) << QString(c) << QString()
                            << message;
    };
    // The resistance is t / (2.3 · C · lg q) with q = 1000 · Uост / Uдоп. Here q is 1000 · 1 / 10
    // = 100, lg q is 2, and 3 / (2.3 · 2 · 2) = 3 / 9.2 = 0.326086956521739.
    ok("lg 100, t 3, C 2", "1", "10", "3", "2", "0,326086956521739");
    ok("lg 100, t 1, C 1", "10", "100", "1", "1", "0,217391304347826");
    ok("blanks and signs", " +1 ", "10,0", " 3", "2 ", "0,326086956521739");
    ok("endless expansion", "6", "42", "3", "0,0001", "6052,93349909796");
    ok("fixed with leading zeros", "6", "42", "3", "1000", "0,000605293349909796");
    ok("scientific", "6", "42", "3", "1E20", "6,05293349909796E-21");
    ok("small capacitance", "1", "10", "3", "0,000001", "652173,913043478");
    ok("negative time", "1", "10", "-3", "2", "-0,326086956521739");
    // A quotient below 1 is allowed: q is 0.1, lg q is -1, and the resistance comes out negative.
    ok("q below 1", "1", "10000", "3", "2", "-0,652173913043478");
    ok("t zero", "1", "10", "0", "2", "0");
    // Underflow of the result gives 0 and no failure; in the divisor it ends as a division by
    // zero, as a row further down shows.
    ok("result underflows to zero", "1", "10", "1E-4900", "1E4000", "0");

    fails("point in Uост", "1.5", "10", "3", "2", notValidFloatMessage("1.5"));
    fails("empty Uост before bad Cф", "", "10", "3", "x", notValidFloatMessage(""));
    fails("bad Uдоп before bad t", "1", "1e", "x", "2", notValidFloatMessage("1e"));
    // The quotient is formed before t is read, so the division by zero is reported and not the bad
    // time.
    fails("Uдоп 0 before bad t", "1", "0", "abc", "2", divZero);
    fails("both voltages 0", "0", "0", "3", "2", invalid);
    fails("Uост 0: lg 0", "0", "10", "3", "2", divZero);
    fails("lone comma Uост: lg 0", ",", "10", "3", "2", divZero);
    // Minus zero divided by -10 is a zero, so this fails like any other lg 0 and not as a negative
    // quotient.
    fails("negative zero Uост", "-0", "-10", "3", "2", divZero);
    fails("negative quotient", "1", "-10", "3", "2", invalid);
    fails("quotient underflows to 0", "1E-4000", "1E4000", "3", "2", divZero);
    fails("bad t after the quotient", "1", "10", "t", "2", notValidFloatMessage("t"));
    fails("spaces as t", "1", "10", "   ", "2", notValidFloatMessage("   "));
    fails("bad Cф last", "1", "10", "3", "2.0", notValidFloatMessage("2.0"));
    // With 1 and 1000 the quotient is 1000 · 1 / 1000 = 1 and lg 1 is 0, so a time of 3 is divided
    // by zero. In the next row the time is 0 too, and 0 / 0 has its own message.
    fails("lg q = 0, t not 0", "1", "1000", "3", "2", divZero);
    fails("lg q = 0, t = 0", "1", "1000", "0", "2", invalid);
    fails("Cф = 0, t not 0", "1", "10", "3", "0", divZero);
    fails("Cф = 0, t = 0", "1", "10", "-0", ",", invalid);
    // The quotient is about 1 + 1E-16 and its lg about 4E-17. Multiplied by a capacitance of
    // 1E-4950 it falls below the smallest long double and becomes 0, although neither factor is 0.
    fails("divisor underflows to 0", "1", "999,9999999999999", "3", "1E-4950", divZero);
    // 1E4930 times 1000 is beyond the range. The unreadable Uдоп is not reported, so the overflow
    // is found before the second text is read.
    fails("Uост in volts overflows", "1E4930", "x", "3", "2", overflow);
    fails("quotient overflows", "1E4000", "1E-4000", "3", "2", overflow);
    fails("2.3 Cф overflows", "1", "10", "3", "1E4932", overflow);
    // 2.3 · 1E4929 still fits. The quotient is 1E4906, its lg 4906, and the product, about
    // 1.1E4933, does not fit.
    fails("divisor overflows", "1E4900", "1E-3", "3", "1E4929", overflow);
    fails("R overflows", "1", "10", "1E4000", "1E-4000", overflow);
}

void TestMeasurement::formula() {
    QFETCH(QString, uost);
    QFETCH(QString, udop);
    QFETCH(QString, t);
    QFETCH(QString, c);
    QFETCH(QString, resistance);
    QFETCH(QString, message);

    // Stays empty when the computation fails, since the assignment is then not reached; that is
    // why the failing rows expect an empty resistance.
    QString printed;
    const QString failure = messageOf(
        [&] { printed = printNumber(dischargeResistor(uost, udop, t, c, kComma), kComma); });
    QCOMPARE(failure, message);
    QCOMPARE(printed, resistance);
    if (!failure.isEmpty()) {
        // A failure leaves the floating-point state clean: the next computation works.
        QCOMPARE(printNumber(dischargeResistor("1", "10", "3", "2", kComma), kComma),
                 QString("0,326086956521739"));
    }
}

// Fields are numbered from 1. "handled" is false both for a field without a handler and for a
// failed computation; the "failure" column tells the two apart.
void TestMeasurement::enterChain_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("resistance"); // "-" = the resistance field not written
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("failure");

    // The four inputs, an old resistance, then a time in every field.
    QStringList filled{"1", "10", "3", "2", "old"};
    // The five texts must end just before the first time field. If the fields are renumbered, this
    // check stops the table before its rows test the wrong ones.
    QCOMPARE(filled.size(), kFirstTimeField - 1);
    for (int time = 1; time <= kDischargeTimeCount; ++time)
        filled << QString::number(time);
    const QStringList empty(kEntryFieldCount);
    const QString emptyMessage = QString::fromUtf16(kEmptyValueMessage);

    // The fields that just pass the focus on share two rows each. Field 4 computes and the
    // resistance field has no handler, so both have rows of their own below.
    for (int field = 1; field <= kEntryFieldCount; ++field) {
        if (field == 4 || field == kResistanceField)
            continue;
        // After the last field the focus is 0, which stands for no field.
        const int next = field == kEntryFieldCount ? 0 : field + 1;
        QStringList onlyThis = empty;
        // The text is no number on purpose: moving on asks only whether the field is empty, and
        // the number is judged when field 4 computes.
        onlyThis[field - 1] = "x";
        QTest::addRow("field %d moves on", field)
            << field << onlyThis << true << QString() << "-" << next << QString();
        // An empty field gives the message and keeps the focus where it is.
        QTest::addRow("field %d empty", field)
            << field << empty << true << emptyMessage << "-" << field << QString();
    }
    QStringList spaces = filled;
    spaces[2] = " ";
    QTest::newRow("spaces count as filled")
        << 3 << spaces << true << QString() << "-" << 4 << QString();
    // The inputs are those of the formula's first row. The focus goes to the first time field,
    // past the resistance that has just been computed.
    QTest::newRow("capacitance field computes")
        << 4 << filled << true << QString() << "0,326086956521739" << kFirstTimeField << QString();
    // The capacitance is given, so the computation starts and fails at the first empty input.
    QStringList noInputs = empty;
    noInputs[3] = "2";
    QTest::newRow("capacitance field with empty inputs")
        << 4 << noInputs << false << QString() << "-" << 4 << notValidFloatMessage("");
    QStringList zeroUdop = filled;
    zeroUdop[1] = "0";
    QTest::newRow("capacitance field failing") << 4 << zeroUdop << false << QString() << "-" << 4
                                               << QString::fromUtf16(kDivisionByZeroMessage);
    // The other inputs are filled, but an empty capacitance gives the plain message, and the old
    // resistance is not touched.
    QStringList emptyC = filled;
    emptyC[3].clear();
    QTest::newRow("capacitance field empty: no computation")
        << 4 << emptyC << true << emptyMessage << "-" << 4 << QString();
    QTest::newRow("resistance field has no handler")
        << 5 << filled << false << QString() << "-" << 5 << QString();
    QTest::newRow("resistance field empty has no handler")
        << 5 << empty << false << QString() << "-" << 5 << QString();
    QTest::addRow("no field %d", kEntryFieldCount + 1)
        << kEntryFieldCount + 1 << filled << false << QString() << "-" << kEntryFieldCount + 1
        << QString();
    // Numbers on either side of the valid fields are treated like a field without a handler, not
    // as an error.
    QTest::newRow("no field 0") << 0 << filled << false << QString() << "-" << 0 << QString();
}

void TestMeasurement::enterChain() {
    QFETCH(int, field);
    QFETCH(QStringList, texts);
    QFETCH(bool, handled);
    QFETCH(QString, message);
    QFETCH(QString, resistance);
    QFETCH(int, focus);
    QFETCH(QString, failure);

    // The loop below indexes the list up to the last field, so a row with too few texts has to
    // stop here.
    QCOMPARE(texts.size(), kEntryFieldCount);
    EntryTexts fields;
    for (int i = 0; i < kEntryFieldCount; ++i)
        fields[static_cast<std::size_t>(i)] = texts[i];

    std::optional<EnterOutcome> outcome;
    // The outcome is assigned inside the call. After a failure it stays without a value, which the
    // next check and the early return rely on.
    QCOMPARE(messageOf([&] { outcome = enterKey(field, fields, kComma); }), failure);
    QCOMPARE(outcome.has_value(), handled);
    if (!outcome)
        return; // no handler, or a failure: the caller changes nothing and keeps the focus
    QCOMPARE(outcome->message, message);
    // The row's "-" matches an outcome that carries no resistance, so a field left alone differs
    // from one written with an empty text.
    QCOMPARE(outcome->resistance.value_or("-"), resistance);
    QCOMPARE(outcome->focus, focus);
}

// A desktop program runs under the user's C locale (Qt sets it from the environment);
// its decimal point must not leak into either rule.
void TestMeasurement::processLocaleIgnored() {
    // Copied into a string, because the pointer setlocale returns may be overwritten by the calls
    // that follow.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool changed = false;
    // Names for Unix and for Windows are tried in turn. Once one is accepted the others are not
    // called, so that locale stays in force for the two calls under test.
    for (const char* name : {"ru_RU.UTF-8", "kk_KZ.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8",
                             "Russian_Russia.1251", "German_Germany.1252"})
        changed = changed || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!changed)
        QSKIP("no locale with a decimal comma installed");
    // Both calls are made under the foreign locale but checked after it is reset: a failing
    // QCOMPARE returns at once and would leave the locale to the tests that follow.
    const QString printed = printNumber(1.0L / 3.0L, kPoint);
    const std::optional<long double> read = readNumber(u"1.00000000000000000000001E-30", kPoint);
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(printed, QString("0.333333333333333"));
    QVERIFY(read && *read == 1.00000000000000000000001E-30L);
}

// Each text is its own field's number, so a helper that picks a neighbouring field shows which one
// it took.
void TestMeasurement::helpers() {
    EntryTexts texts;
    for (int i = 0; i < kEntryFieldCount; ++i)
        texts[static_cast<std::size_t>(i)] = QString::number(i + 1);
    QCOMPARE(resistanceText(texts), QString("5"));
    const std::array<QString, kDischargeTimeCount> times = dischargeTimes(texts);
    // The first and the last time must be the first time field and the last field of all, which
    // fixes both ends of the copied range.
    QCOMPARE(times.front(), QString::number(kFirstTimeField));
    QCOMPARE(times.back(), QString::number(kEntryFieldCount));
    clearAll(texts);
    for (const QString& text : texts)
        QVERIFY(text.isEmpty());
}

// The entry's logic needs no window, so this macro makes a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestMeasurement)
#include "tst_measurement.moc"
