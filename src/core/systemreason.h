#pragma once
// The system's reasons for failures (a file that cannot be opened, a folder that cannot be
// made) in the language the student reads: the system's own language by default, English
// when the chosen language asks for it, whatever language the system speaks.
#include <QString>

namespace vlr16 {

// Whether the system's reasons are given in English (the chosen language's row says so).
void setSystemReasonsInEnglish(bool english);
bool systemReasonsInEnglish();

// A reason as the system gave it (Qt's error string of a file, the C library's message) in
// the reasons' language: unchanged unless English is asked for and the system has the same
// reason in English.
QString systemReason(const QString& given);

} // namespace vlr16
