#include "bench/benchlayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace vlr16::bench {

namespace {

// The controls by what they do, but for the positions of S2 (kS2Places).
constexpr ControlPlace kControls[] = {
    {Control::Mains1, {186, 256, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 1"), true},
    {Control::StopwatchReset,
     {296, 256, 64, 50},
     QT_TRANSLATE_NOOP("Bench", "Сброс секундомера"),
     false},
    {Control::Mains2, {404, 166, 76, 62}, QT_TRANSLATE_NOOP("Bench", "СЕТЬ 2"), true},
    {Control::S1, {404, 256, 60, 74}, "S1", true},
    {Control::S3, {474, 256, 60, 74}, "S3", true},
    {Control::Discharge, {680, 166, 80, 62}, QT_TRANSLATE_NOOP("Bench", "СБРОС"), true},
};

constexpr const char* kS2PositionName = QT_TRANSLATE_NOOP("Bench", "S2 положение %1");

// A position of S2 has its number in its names.
QString withPosition(const QString& name, Control control) {
    const int position = s2PositionOf(control);
    return position ? name.arg(position) : name;
}

} // namespace

const std::vector<ControlPlace>& controlPlaces() {
    static const std::vector<ControlPlace> places = [] {
        std::vector<ControlPlace> all(std::begin(kControls), std::end(kControls));
        for (const S2Place& s : kS2Places)
            all.push_back({s2Position(s.position), s.button, kS2PositionName, true});
        std::sort(all.begin(), all.end(), [](const ControlPlace& a, const ControlPlace& b) {
            return a.control < b.control;
        });
        return all;
    }();
    return places;
}

QString controlObjectName(const ControlPlace& place) {
    return withPosition(QString::fromUtf8(place.name), place.control);
}

QString controlName(const ControlPlace& place) {
    return withPosition(QCoreApplication::translate("Bench", place.name), place.control);
}

QRectF placeOf(Control control) {
    for (const ControlPlace& c : controlPlaces())
        if (c.control == control)
            return c.rect;
    return {};
}

QRectF stopwatchPlace() {
    return kStopwatch;
}
QRectF voltmeterPlace() {
    return kVoltmeter;
}

} // namespace vlr16::bench
