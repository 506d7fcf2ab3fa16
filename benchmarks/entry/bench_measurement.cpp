// The number rules against the C library on the same values: printing by our rule
// against snprintf("%.15Lg") (and against the same rule on the C library's digits,
// snprintf("%.17Le"), which it replaced), reading the printed texts back against strtold.
#include "entry/logic/measurement.h"
#include "support/libraryprinter.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A spread of values: mantissas with all their digits over decimal orders -25..25, a few
// short decimals and integers, and the extremes of the type.
const std::vector<long double>& values() {
    // Built on the first call and shared by all the benchmarks here, so each of them works through
    // the same 1026 values: 1000 + 20 + 6.
    static const std::vector<long double> spread = [] {
        std::vector<long double> v;
        // The fixed seed repeats the same sequence in every run, which keeps the figures
        // comparable.
        std::mt19937_64 random(16);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        for (int i = 0; i < 1000; ++i) {
            // The remainder runs from 0 to 50, so 0 gives order -25 and 50 gives 25.
            const int order = static_cast<int>(random() % 51) - 25;
            // Every seventh value, from i = 0 on, is negative, so the sign is exercised too.
            v.push_back(static_cast<long double>(mantissa(random)) * std::pow(10.0L, order) *
                        (i % 7 == 0 ? -1 : 1));
        }
        // Whole hundredths from 0 to 999.99: a remainder of 12345 becomes 123.45.
        for (int i = 0; i < 20; ++i)
            v.push_back(static_cast<long double>(random() % 100000) / 100);
        v.insert(v.end(), {0.326086956521739L, 27.6L, 1e15L, 0.0001L, LDBL_MAX, LDBL_TRUE_MIN});
        return v;
    }();
    return spread;
}

// Printed with a point, not the comma of the printing benchmarks, because strtold has to read the
// same texts and expects a point in the default C locale.
const std::vector<QString>& printedTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (const long double v : values())
            t.push_back(vlr16::printNumber(v, QChar(u'.')));
        return t;
    }();
    return texts;
}

// Converted to narrow strings ahead of time, so that readStrtold is not charged for the
// conversion.
const std::vector<std::string>& printedCTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const QString& s : printedTexts())
            t.push_back(s.toStdString());
        return t;
    }();
    return texts;
}

void printOurRule(benchmark::State& state) {
    // Fetched before the loop, so that building the list on first use is not timed.
    const auto& v = values();
    for (auto _ : state) {
        for (const long double x : v)
            benchmark::DoNotOptimize(vlr16::printNumber(x, QChar(u',')));
    }
    // One round handles the whole list, so the item count turns the result into numbers per second
    // rather than lists per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(v.size()));
}
BENCHMARK(printOurRule);

void printOurRuleOnLibraryDigits(benchmark::State& state) {
    const auto& v = values();
    for (auto _ : state) {
        for (const long double x : v)
            benchmark::DoNotOptimize(vlr16::testing::libraryRulePrintNumber(x, QChar(u',')));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(v.size()));
}
BENCHMARK(printOurRuleOnLibraryDigits);

void printSnprintf(benchmark::State& state) {
    const auto& v = values();
    // The longest text has a sign, 15 digits, a point and an exponent such as e+4932: 23
    // characters and the closing zero, well within 64.
    char buffer[64];
    for (auto _ : state) {
        for (const long double x : v) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15Lg", x));
            // DoNotOptimize covers only the returned length; this makes the compiler treat the
            // characters in the buffer as used as well.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(v.size()));
}
BENCHMARK(printSnprintf);

void readOurRule(benchmark::State& state) {
    // The separator given to readNumber must match the one printedTexts() printed with.
    const auto& t = printedTexts();
    for (auto _ : state) {
        for (const QString& s : t)
            benchmark::DoNotOptimize(vlr16::readNumber(s, QChar(u'.')));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(t.size()));
}
BENCHMARK(readOurRule);

void readStrtold(benchmark::State& state) {
    const auto& t = printedCTexts();
    for (auto _ : state) {
        for (const std::string& s : t)
            benchmark::DoNotOptimize(std::strtold(s.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(t.size()));
}
BENCHMARK(readStrtold);

} // namespace

BENCHMARK_MAIN();
