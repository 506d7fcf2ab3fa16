#include "bench/benchmodel.h"

#include <algorithm>
#include <cmath>

namespace vlr16::bench {

namespace {
constexpr double kSettledAmps = 1.0e-6;
} // namespace

BenchModel::BenchModel(const BenchDescription& description) : d_(description) {
    powerOn();
}

void BenchModel::setDescription(const BenchDescription& description) {
    d_ = description;
    powerOn();
}

void BenchModel::powerOn() {
    mains1_ = mains2_ = s1_ = s3_ = latched_ = running_ = false;
    s2_ = 1;
    x_ = {0.0, 0.0, 0.0, 1.0};
    time_ = accumulator_ = stopwatch_ = 0.0;
    modeChanged();
}

double BenchModel::resistorOhms() const {
    return d_.resistorKiloohms[std::size_t(s2_ - 1)] * 1000.0;
}

double BenchModel::storedJoules() const {
    const double c1 = d_.inputMicrofarads * 1e-6;
    const double c2 = d_.outputMicrofarads * 1e-6;
    return 0.5 * c1 * x_[0] * x_[0] + 0.5 * d_.chokeHenries * x_[1] * x_[1] +
           0.5 * c2 * x_[2] * x_[2];
}

BenchModel::Matrix BenchModel::systemMatrix() const {
    Matrix a{};
    const double u = d_.supplyKilovolts * 1000.0;
    const double c1 = d_.inputMicrofarads * 1e-6;
    const double c2 = d_.outputMicrofarads * 1e-6;
    const double leak = 1.0 / d_.leakSeconds;
    const bool supply = supplyConnected();
    const bool resistor = resistorConnected();
    if (supply) {
        // The rectifier drives the connected capacitors to its voltage.
        a[2][2] = -1.0 / kChargeTau;
        a[2][3] = u / kChargeTau;
        if (s3_) {
            a[0][0] = -1.0 / kChargeTau;
            a[0][3] = u / kChargeTau;
            a[1][1] = -1.0 / kChargeTau;
        }
    } else if (s3_) {
        // C1 - L(RL) - C2, with the resistor across C2 while СБРОС is latched.
        a[0][1] = -1.0 / c1;
        a[1][0] = 1.0 / d_.chokeHenries;
        a[1][1] = -d_.chokeOhms / d_.chokeHenries;
        a[1][2] = -1.0 / d_.chokeHenries;
        a[2][1] = 1.0 / c2;
        if (resistor)
            a[2][2] = -1.0 / (resistorOhms() * c2);
    } else if (resistor) {
        a[2][2] = -1.0 / (resistorOhms() * c2); // Г filter: the choke's far end is open
    }
    // A held charge leaks slowly.
    if (!supply && !resistor)
        a[2][2] -= leak;
    if (!s3_ || (!supply && !resistor))
        a[0][0] -= leak;
    return a;
}

BenchModel::Matrix BenchModel::exponential(const Matrix& a, double t) {
    // Scaling and squaring with a Taylor series.
    double norm = 0.0;
    for (const auto& row : a) {
        double s = 0.0;
        for (double v : row)
            s += std::abs(v * t);
        norm = std::max(norm, s);
    }
    int squarings = 0;
    if (norm > 0.5)
        squarings = std::min(60, int(std::ceil(std::log2(norm / 0.5))));
    const double scale = t / std::ldexp(1.0, squarings);
    Matrix m{}, term{}, result{};
    for (int r = 0; r < 4; ++r) {
        result[r][r] = 1.0;
        term[r][r] = 1.0;
        for (int c = 0; c < 4; ++c)
            m[r][c] = a[r][c] * scale;
    }
    auto multiply = [](const Matrix& x, const Matrix& y) {
        Matrix z{};
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 4; ++c)
                    z[r][c] += x[r][k] * y[k][c];
        return z;
    };
    for (int k = 1; k <= 18; ++k) {
        term = multiply(term, m);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                term[r][c] /= k;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                result[r][c] += term[r][c];
    }
    for (int i = 0; i < squarings; ++i)
        result = multiply(result, result);
    return result;
}

BenchModel::State BenchModel::apply(const Matrix& m, const State& x) {
    State y{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            y[r] += m[r][c] * x[c];
    y[3] = 1.0;
    return y;
}

void BenchModel::modeChanged() {
    if (!s3_)
        x_[1] = 0.0; // the choke's circuit is open
    a_ = systemMatrix();
    step_ = exponential(a_, kSubStep);
}

void BenchModel::flush() {
    if (accumulator_ > 0.0)
        step(accumulator_, exponential(a_, accumulator_));
    accumulator_ = 0.0;
}

void BenchModel::step(double seconds, const Matrix& transition) {
    const State before = x_;
    x_ = apply(transition, before);
    time_ += seconds;
    if (!running_)
        return;
    const double limit = d_.permissibleVolts;
    if (x_[2] > limit) {
        stopwatch_ += seconds;
        return;
    }
    // The voltage reached the permissible value inside this sub-step: find the moment.
    double lo = 0.0, hi = seconds;
    for (int i = 0; i < 60 && hi - lo > 1e-13; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (apply(exponential(a_, mid), before)[2] > limit)
            lo = mid;
        else
            hi = mid;
    }
    stopwatch_ += hi;
    running_ = false;
}

void BenchModel::settle() {
    if (isMoving())
        return;
    if (supplyConnected()) {
        const double u = d_.supplyKilovolts * 1000.0;
        x_[2] = u;
        if (s3_) {
            x_[0] = u;
            x_[1] = 0.0;
        }
    } else if (resistorConnected()) {
        x_[2] = 0.0;
        if (s3_)
            x_[0] = x_[1] = 0.0;
    }
}

void BenchModel::advance(double seconds) {
    if (!(seconds > 0.0))
        return;
    accumulator_ += seconds;
    while (accumulator_ >= kSubStep) {
        step(kSubStep, step_);
        accumulator_ -= kSubStep;
    }
    settle();
}

void BenchModel::idle(double seconds) {
    if (!(seconds > 0.0) || isMoving())
        return;
    const double f = std::exp(-seconds / d_.leakSeconds);
    if (!supplyConnected() && !resistorConnected())
        x_[2] *= f;
    if (!s3_ || (!supplyConnected() && !resistorConnected())) {
        x_[0] *= f;
        x_[1] = 0.0;
    }
    time_ += seconds;
}

void BenchModel::setMains1(bool on) {
    flush();
    if (mains1_ == on)
        return;
    mains1_ = on;
    if (!on) { // the universal block goes dark: the stopwatch forgets its reading
        running_ = false;
        stopwatch_ = 0.0;
    }
}

void BenchModel::resetStopwatch() {
    flush();
    if (!mains1_)
        return;
    running_ = false;
    stopwatch_ = 0.0;
}

void BenchModel::setMains2(bool on) {
    flush();
    mains2_ = on;
    modeChanged();
}

void BenchModel::setS1(bool on) {
    flush();
    s1_ = on;
    modeChanged();
}

void BenchModel::setS3(bool on) {
    flush();
    s3_ = on;
    modeChanged();
}

void BenchModel::setS2(int position) {
    flush();
    s2_ = std::clamp(position, 1, kS2PositionCount);
    modeChanged();
}

void BenchModel::pressDischarge() {
    flush();
    latched_ = !latched_;
    if (latched_) {
        if (mains1_ && x_[2] > d_.permissibleVolts)
            running_ = true;
    } else {
        running_ = false; // released before the end: the measurement is abandoned
    }
    modeChanged();
}

void BenchModel::operate(Control control) {
    if (const int position = s2PositionOf(control)) {
        setS2(position);
        return;
    }
    switch (control) {
    case Control::Mains1:
        setMains1(!mains1_);
        break;
    case Control::StopwatchReset:
        resetStopwatch();
        break;
    case Control::Mains2:
        setMains2(!mains2_);
        break;
    case Control::S1:
        setS1(!s1_);
        break;
    case Control::S3:
        setS3(!s3_);
        break;
    case Control::Discharge:
        pressDischarge();
        break;
    case Control::S2Position1: // with the other positions, above
    case Control::None:
        break;
    }
}

bool BenchModel::isOn(Control control) const {
    if (const int position = s2PositionOf(control))
        return s2_ == position;
    switch (control) {
    case Control::Mains1:
        return mains1_;
    case Control::Mains2:
        return mains2_;
    case Control::S1:
        return s1_;
    case Control::S3:
        return s3_;
    case Control::Discharge:
        return latched_;
    case Control::S2Position1: // with the other positions, above
    case Control::StopwatchReset:
    case Control::None:
        break;
    }
    return false;
}

bool BenchModel::isMoving() const {
    if (running_)
        return true;
    const bool settledCurrent = std::abs(x_[1]) < kSettledAmps;
    if (supplyConnected()) {
        const double u = d_.supplyKilovolts * 1000.0;
        return std::abs(u - x_[2]) > kSettledVolts ||
               (s3_ && (std::abs(u - x_[0]) > kSettledVolts || !settledCurrent));
    }
    if (resistorConnected())
        return std::abs(x_[2]) > kSettledVolts ||
               (s3_ && (std::abs(x_[0]) > kSettledVolts || !settledCurrent));
    return s3_ && (std::abs(x_[0] - x_[2]) > kSettledVolts || !settledCurrent);
}

Control BenchModel::suggestedControl() const {
    if (!mains1_)
        return Control::Mains1;
    if (latched_)
        return running_ || isMoving() ? Control::None : Control::Discharge; // release: recharge
    if (stopwatch_ != 0.0)
        return Control::StopwatchReset;
    const bool charged = x_[2] > d_.permissibleVolts;
    if (!mains2_ && !charged)
        return Control::Mains2;
    if (!s1_ && !charged)
        return Control::S1;
    if (isMoving())
        return Control::None;
    return Control::Discharge;
}

QString BenchModel::stopwatchText(QChar separator) const {
    const double hundredths = std::floor(stopwatch_ * 100.0 + 1e-9);
    return QString::number(hundredths / 100.0, 'f', 2).replace(u'.', separator);
}

double BenchModel::voltmeterVolts() const {
    return std::max(0.0, x_[2]);
}

} // namespace vlr16::bench
