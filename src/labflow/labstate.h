#pragma once
// What the lab work carries from one screen to the next, without any window: the language,
// the student, the measurement texts and which parts of the lab menu are open.
// Screens write it as the student works and read it when they are shown; the graph screen,
// the report and the lab menu take their data from here.
#include "core/language.h"
#include "entry/logic/measurement.h"

#include <QString>

namespace vlr16 {

// The parts of the lab menu; the theory is always open, the others open in turn.
enum class LabPart { Theory, Practical, Report };

// The student as the student screen took it, its fields in the screen's order. It is built
// by name ({.group = ..., .surname = ...}), never by position, so a field stands where the
// screen shows it; every field has its default, so a construction names only what it sets.
struct Student {
    QString group{};
    QString surname{};
    QString name{};
};

class LabState {
public:
    // The language code of the screens, the report and the theory file (the source
    // language's until a flag is chosen), and its row of languages().
    const QString& language() const { return language_; }
    const Language& languageRow() const { return vlr16::language(language_); }
    void setLanguage(const QString& code) { language_ = code; }

    Student student;

    // The texts of the measurement fields (kEntryFieldCount); the fifth is the computed
    // resistance.
    EntryTexts measurements;
    // The fields by what they hold, as the student typed them.
    const QString& residualVoltage() const { return measurements[0]; }
    const QString& permissibleVoltage() const { return measurements[1]; }
    const QString& requiredTime() const { return measurements[2]; }
    const QString& capacitance() const { return measurements[3]; }
    const QString& resistance() const { return resistanceText(measurements); }
    // The discharge time of a filter at a position 1..kS2PositionCount of switch S2.
    enum class Filter { G, P };
    const QString& dischargeTime(Filter filter, int position) const;

    bool isUnlocked(LabPart part) const;
    void unlock(LabPart part);

private:
    QString language_ = sourceLanguage();
    bool practicalUnlocked_ = false;
    bool reportUnlocked_ = false;
};

} // namespace vlr16
