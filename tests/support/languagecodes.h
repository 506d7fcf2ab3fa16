#pragma once
// The codes of the languages the tests name on purpose: a test that checks a text of one
// language names it; a test about every language goes over vlr16::languages().
#include <QString>

namespace vlr16::testing::codes {
inline const QString russian = QStringLiteral("ru");
inline const QString kazakh = QStringLiteral("kk");
inline const QString english = QStringLiteral("en");
} // namespace vlr16::testing::codes
