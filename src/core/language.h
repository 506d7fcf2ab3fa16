#pragma once
#include <QString>

namespace vlr16 {

// The program's languages by code: Russian is the source language of every text; each
// other language is a Qt translation, translations/vlr16_<code>.ts, registered here and
// in the build's list of translations.
namespace languages {
inline const QString russian = QStringLiteral("ru");
inline const QString kazakh = QStringLiteral("kk");
} // namespace languages

} // namespace vlr16
