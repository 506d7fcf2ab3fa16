#pragma once
// The message of the Failure that a step throws; empty when it throws none.
#include "core/failure.h"

#include <QString>
#include <functional>

namespace vlr16::testing {

inline QString messageOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Failure& e) {
        return e.message();
    }
    return {};
}

} // namespace vlr16::testing
