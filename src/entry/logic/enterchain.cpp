// The Enter chain of the measurement fields (enterKey) and the helpers on their texts.
#include "entry/logic/measurement.h"

#include <QCoreApplication>

#include <cstddef>

namespace vlr16 {

std::optional<EnterOutcome> enterKey(int field, const EntryTexts& texts, QChar separator) {
    if (field < 1 || field > kEntryFieldCount || field == kResistanceField)
        return std::nullopt;
    EnterOutcome outcome;
    if (texts[static_cast<std::size_t>(field - 1)].isEmpty()) {
        // The message in the installed translation's language (Russian, also in Kazakh).
        outcome.message = QCoreApplication::translate("Measurement", kEmptyValueSource);
        outcome.focus = field;
        return outcome;
    }
    if (field == 4) {
        const long double r = dischargeResistor(texts[0], texts[1], texts[2], texts[3], separator);
        outcome.resistance = printNumber(r, separator);
        outcome.focus = kFirstTimeField;
        return outcome;
    }
    outcome.focus = field == kEntryFieldCount ? 0 : field + 1;
    return outcome;
}

void clearAll(EntryTexts& texts) {
    for (QString& text : texts)
        text.clear();
}

std::array<QString, kDischargeTimeCount> dischargeTimes(const EntryTexts& texts) {
    std::array<QString, kDischargeTimeCount> times;
    for (std::size_t i = 0; i < times.size(); ++i)
        times[i] = texts[kFirstTimeField - 1 + i];
    return times;
}

} // namespace vlr16
