#pragma once
// The laboratory bench without a window: the universal block (СЕТЬ1, the stopwatch and its
// reset), the bench (СЕТЬ2, S1, S2, S3, СБРОС, the voltmeter) and the filter circuit.
//
// The filter: the rectifier charges it through S1; S3 adds the input capacitor C1 in
// front of the choke L (winding resistance RL), which turns the Г filter (L and the output
// capacitor C) into a П filter (C1, L, C2 = C). СБРОС latches: it disconnects the rectifier
// and connects the resistor chosen by S2 across the output; pressed again it releases.
//
// The circuit is linear in each switch setting, so the model advances by the exact matrix
// exponential over fixed sub-steps of 1 ms (state: v1 across C1, i through L, v2 across C).
#include "bench/benchdescription.h"
#include "core/s2positions.h"

#include <QString>
#include <array>

namespace vlr16::bench {

// The controls, in keyboard order.
enum class Control {
    None,
    Mains1,         // СЕТЬ1, universal block
    StopwatchReset, // the stopwatch's reset button
    Mains2,         // СЕТЬ2, bench
    S1,             // connects the Г filter
    S3,             // adds C1: П filter
    S2Position1,    // the positions of S2 in turn, a value each: s2Position(1), s2Position(2), …
    Discharge = S2Position1 + kS2PositionCount, // СБРОС
};

// The control that sets S2 to a position (1..kS2PositionCount).
constexpr Control s2Position(int position) {
    return Control(int(Control::S2Position1) + position - 1);
}
// The position that a control sets S2 to; 0 for a control that is no position of S2.
constexpr int s2PositionOf(Control control) {
    const int position = int(control) - int(Control::S2Position1) + 1;
    return position >= 1 && position <= kS2PositionCount ? position : 0;
}

class BenchModel {
public:
    static constexpr double kSubStep = 1.0e-3;   // seconds
    static constexpr double kChargeTau = 0.04;   // seconds: the rectifier charges the filter
    static constexpr double kSettledVolts = 0.5; // below this a transient counts as ended

    using State = std::array<double, 4>; // v1, i, v2, 1

    explicit BenchModel(const BenchDescription& description = {});

    // Replaces the description and returns to the power-on state.
    void setDescription(const BenchDescription& description);
    const BenchDescription& description() const { return d_; }
    void powerOn(); // everything off, S2 at 1, the filter empty, the stopwatch at zero

    // The student's controls.
    void setMains1(bool on);
    void resetStopwatch();
    void setMains2(bool on);
    void setS1(bool on);
    void setS3(bool on);
    void setS2(int position); // 1..kS2PositionCount
    void pressDischarge();    // СБРОС: latch or release
    // A click on a control: toggles a switch, selects a position, presses a button.
    void operate(Control control);

    // Advances model time by `seconds` in fixed sub-steps; a remainder below one sub-step
    // waits in the accumulator for the next call.
    void advance(double seconds);
    // The bench was idle (isMoving() false) for `seconds`: applies the slow leak exactly.
    void idle(double seconds);

    bool mains1() const { return mains1_; }
    bool mains2() const { return mains2_; }
    bool s1() const { return s1_; }
    bool s3() const { return s3_; }
    int s2() const { return s2_; }
    bool dischargeLatched() const { return latched_; }
    bool isOn(Control control) const;

    bool supplyConnected() const { return mains2_ && s1_ && !latched_; }
    bool resistorConnected() const { return latched_; }
    double resistorOhms() const;

    double inputVolts() const { return x_[0]; }
    double chokeAmps() const { return x_[1]; }
    double outputVolts() const { return x_[2]; } // what the voltmeter measures
    double storedJoules() const;
    double modelSeconds() const { return time_; }

    double stopwatchSeconds() const { return stopwatch_; }
    bool stopwatchRunning() const { return running_; }
    bool stopwatchLit() const { return mains1_; }
    // The displays: the stopwatch's number of seconds to 0.01 (cut, not rounded), written with
    // the given decimal separator; the voltage the voltmeter shows (never below 0), which the
    // bench's picture writes with its unit.
    QString stopwatchText(QChar separator) const;
    double voltmeterVolts() const;

    // Something changes by itself: a charge, a discharge, the stopwatch, a settling current.
    bool isMoving() const;
    // The control that the student most likely operates next (None while waiting).
    Control suggestedControl() const;

private:
    using Matrix = std::array<std::array<double, 4>, 4>;
    Matrix systemMatrix() const;
    static Matrix exponential(const Matrix& a, double t);
    static State apply(const Matrix& m, const State& x);
    void modeChanged();
    void flush();
    void step(double seconds, const Matrix& transition);
    void settle();

    BenchDescription d_;
    bool mains1_ = false;
    bool mains2_ = false;
    bool s1_ = false;
    bool s3_ = false;
    int s2_ = 1;
    bool latched_ = false;
    State x_{0.0, 0.0, 0.0, 1.0};
    double time_ = 0.0;
    double accumulator_ = 0.0;
    double stopwatch_ = 0.0;
    bool running_ = false;
    Matrix a_{};
    Matrix step_{}; // exp(A * kSubStep)
};

} // namespace vlr16::bench
