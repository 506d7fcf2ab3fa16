#pragma once
#include <QString>

namespace vlr16 {

// The imprint line at the bottom of the start, student and lab-menu screens.
inline QString imprintLine() {
    return QStringLiteral("Алматы  2026");
}

} // namespace vlr16
