#pragma once
// Readings a student could type on the practical screen, field by field as enterKey numbers
// them; the screenshot tool and the tests type them.
#include "entry/logic/measurement.h"
#include "labflow/labstate.h"

#include <QChar>
#include <QString>

#include <iterator>

namespace vlr16::testing {

// Discharge times position by position, the Г filter's and the П filter's, in seconds, with a
// point for the decimal separator: a time for every position of S2 and some to spare.
inline constexpr const char* kFilterGTimes[] = {"0.85", "1.41", "2.01", "2.63", "3.27", "3.94"};
inline constexpr const char* kFilterPTimes[] = {"1.26", "2.07", "2.95", "3.86", "4.80", "5.77"};
static_assert(kS2PositionCount <= int(std::size(kFilterGTimes)) &&
                  kS2PositionCount <= int(std::size(kFilterPTimes)),
              "a time for each position of S2");

// The time of a filter at a position 1..kS2PositionCount, with the separator given.
inline QString sampleTime(LabState::Filter filter, int position, QChar separator = u'.') {
    const auto& times = filter == LabState::Filter::G ? kFilterGTimes : kFilterPTimes;
    return QString::fromLatin1(times[position - 1]).replace(u'.', separator);
}

// The reading of field 1..kEntryFieldCount: Uост 3 kV, Uдоп 42 V, t 3 s, Cф 0.00001 F, no
// resistance (the formula gives it), then the times, the Г filter's first.
inline QString sampleReading(int field, QChar separator = u'.') {
    static constexpr const char* inputs[] = {"3", "42", "3", "0.00001", ""};
    static_assert(std::size(inputs) == kFirstTimeField - 1, "a reading for each input");
    if (field < kFirstTimeField)
        return QString::fromLatin1(inputs[field - 1]).replace(u'.', separator);
    const int time = field - kFirstTimeField;
    return sampleTime(time < kS2PositionCount ? LabState::Filter::G : LabState::Filter::P,
                      time % kS2PositionCount + 1, separator);
}

} // namespace vlr16::testing
