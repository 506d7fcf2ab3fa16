#pragma once
#include <QString>

namespace vlr16 {

// The language flag: "0" is Kazakh; anything else (also the design caption "LLang") Russian.
inline bool isKazakh(const QString& flag) {
    return flag == QLatin1String("0");
}

// Picks the text of the chosen language.
inline const QString& byLanguage(const QString& flag, const QString& russian,
                                 const QString& kazakh) {
    return isKazakh(flag) ? kazakh : russian;
}

} // namespace vlr16
