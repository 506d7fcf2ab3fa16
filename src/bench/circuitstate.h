#pragma once
// What the schematic shows of the bench's state, without any window: which parts are live
// (above Uдоп), which carry the discharge current, which contacts are closed.
#include <array>
#include <cstddef>

namespace vlr16::bench {

class BenchModel;

enum class Signal {
    Never,
    Mains,         // СЕТЬ 2 is on: the rectifier gives its voltage
    S1,            // S1 closed
    S3,            // S3 closed
    ThroughS1,     // the rectifier's voltage through S1
    AfterS1,       // that, or the filter's input
    Input,         // the filter's input: C1 with S3, else the output while charging
    C1,            // C1, connected by S3
    Output,        // the output capacitor
    Discharge,     // СБРОС latched
    DischargeLive, // СБРОС latched across a live output
    Flowing,       // the discharge current
    ChokeFlowing,  // the discharge current through the choke (the П filter)
    Count
};

// The signals in one state of the bench.
class CircuitState {
public:
    explicit CircuitState(const BenchModel& m);
    bool operator[](Signal signal) const { return on_[std::size_t(signal)]; }

private:
    void set(Signal signal, bool on) { on_[std::size_t(signal)] = on; }
    std::array<bool, std::size_t(Signal::Count)> on_{};
};

} // namespace vlr16::bench
