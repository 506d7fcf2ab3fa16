#pragma once
// The object names of the practical screen's measurement fields, as its form names them. The
// screen takes its fields by these names, and the screenshot tool and the tests find them so;
// scripts/webwalk.py reads the same names from the window trace.
#include "entry/logic/measurement.h"
#include "labflow/labstate.h"

#include <QString>

#include <iterator>

namespace vlr16 {

// The time field of a filter at a position 1..kS2PositionCount of S2: filterGTime<n>Edit,
// filterPTime<n>Edit.
inline QString timeFieldName(LabState::Filter filter, int position) {
    return QStringLiteral("filter%1Time%2Edit")
        .arg(QChar(filter == LabState::Filter::G ? u'G' : u'P'))
        .arg(position);
}

// The field of a measurement 1..kEntryFieldCount, as enterKey numbers them: the four inputs,
// the resistance, then the times, the Г filter's first. Empty for any other number.
inline QString measurementFieldName(int field) {
    static constexpr const char* named[] = {"residualVoltageEdit", "permissibleVoltageEdit",
                                            "requiredTimeEdit", "capacitanceEdit",
                                            "resistanceEdit"};
    static_assert(std::size(named) == kFirstTimeField - 1,
                  "a name for each field before the times");
    if (field < 1 || field > kEntryFieldCount)
        return {};
    if (field < kFirstTimeField)
        return QString::fromLatin1(named[field - 1]);
    const int time = field - kFirstTimeField;
    return timeFieldName(time < kS2PositionCount ? LabState::Filter::G : LabState::Filter::P,
                         time % kS2PositionCount + 1);
}

} // namespace vlr16
