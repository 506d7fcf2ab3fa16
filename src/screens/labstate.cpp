/*
 * Keeps which lab parts are open: theory always is, the other two each have a flag that unlock
 * sets, and unlocking theory changes nothing.
 */
#include "screens/labstate.h"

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

void LabState::unlock(LabPart part) {
    if (part == LabPart::Practical)
        practicalUnlocked_ = true;
    else if (part == LabPart::Report)
        reportUnlocked_ = true;
}

} // namespace vlr16
