/*
 * Answers which lab parts are open from two flags that unlock sets and nothing resets, and picks
 * discharge times out of the measurement texts.
 */
#include "labflow/labstate.h"

#include <algorithm>

namespace vlr16 {

bool LabState::isUnlocked(LabPart part) const {
    switch (part) {
    case LabPart::Theory:
        return true;
    case LabPart::Practical:
        return practicalUnlocked_;
    case LabPart::Report:
        return reportUnlocked_;
    }
    return false;
}

// Positions outside the range are clamped: 0 reads as 1. With three positions, Filter::P at 2
// gives 5 + 3 + 2 - 1 = index 9.
const QString& LabState::dischargeTime(Filter filter, int position) const {
    const int first = kFirstTimeField - 1 + (filter == Filter::P ? kS2PositionCount : 0);
    return measurements[size_t(first + std::clamp(position, 1, kS2PositionCount) - 1)];
}

void LabState::unlock(LabPart part) {
    if (part == LabPart::Practical)
        practicalUnlocked_ = true;
    else if (part == LabPart::Report)
        reportUnlocked_ = true;
}

} // namespace vlr16
