#include "core/language.h"

namespace vlr16 {

const std::vector<Language>& languages() {
    static const std::vector<Language> rows{
        {QStringLiteral("ru"),
         QStringLiteral("russianFlag"),
         QStringLiteral("qtbase_ru"),
         QStringLiteral("LR6TRus.RTF"),
         {640, 656, 736, 752, 800, 812, 840, 852, 456, 655, false},
         true,
         false},
        // Qt has no Kazakh translation of its own dialogs; Kazakh students read Russian ones.
        {QStringLiteral("kk"),
         QStringLiteral("kazakhFlag"),
         QStringLiteral("qtbase_ru"),
         QStringLiteral("LR6TKaz.RTF"),
         {456, 476, 555, 565, 605, 615, 648, 660, 690, 605, true},
         false,
         false},
        {QStringLiteral("en"),
         QStringLiteral("englishFlag"),
         QString(),
         QStringLiteral("LR6TEng.RTF"),
         {640, 656, 736, 752, 794, 806, 834, 846, 456, 655, false},
         true,
         true},
    };
    return rows;
}

const Language& language(const QString& code) {
    for (const Language& l : languages())
        if (l.code == code)
            return l;
    return languages().front();
}

const QString& sourceLanguage() {
    return languages().front().code;
}

} // namespace vlr16
