/*
 * Works out once, at construction, which parts of the circuit are live, closed or carrying
 * current, from the model's switches and its voltages compared with the permissible one.
 */
#include "bench/circuitstate.h"

#include "bench/benchmodel.h"

namespace vlr16::bench {

CircuitState::CircuitState(const BenchModel& m) {
    const double limit = m.description().permissibleVolts;
    const bool output = m.outputVolts() > limit;
    // With S3 open the input has no voltage of its own here: it follows the output, while the
    // supply is connected.
    const bool input = m.s3() ? m.inputVolts() > limit : m.supplyConnected() && output;
    const bool flowing = m.resistorConnected() && m.isMoving();
    set(Signal::Mains, m.mains2());
    set(Signal::S1, m.s1());
    set(Signal::S3, m.s3());
    set(Signal::ThroughS1, m.mains2() && m.s1());
    set(Signal::AfterS1, input || (m.mains2() && m.s1()));
    set(Signal::Input, input);
    set(Signal::C1, m.s3() && m.inputVolts() > limit);
    set(Signal::Output, output);
    set(Signal::Discharge, m.resistorConnected());
    set(Signal::DischargeLive, m.resistorConnected() && output);
    set(Signal::Flowing, flowing);
    set(Signal::ChokeFlowing, flowing && m.s3());
}

} // namespace vlr16::bench
