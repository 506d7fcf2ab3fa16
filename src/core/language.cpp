/*
 * Holds the per-language settings as one constant table and looks rows up in it. The other two
 * functions both go through languages(), so the table is built on whichever call comes first. Row
 * order carries meaning: the first row is both the fallback of a lookup and the source language.
 */
#include "core/language.h"

namespace vlr16 {

const std::vector<Language>& languages() {
    // Built once, on the first call, and never changed, so references to rows and their strings
    // stay valid until the program's statics are destroyed. Designated initializers must follow
    // the field order in language.h; a legend number left out would silently become 0. The
    // calculate text at 456 precedes the formula at 640 where formulaFirst is false; in the "kk"
    // row the formula starts at 456 and the text follows at 690.
    static const std::vector<Language> rows{
        {.code = QStringLiteral("ru"),
         .startControl = QStringLiteral("russianFlag"),
         .qtTranslation = QStringLiteral("qtbase_ru"),
         .theoryFile = QStringLiteral("LR6TRus.RTF"),
         .legend = {.resistanceSymbol = 640,
                    .resistanceIndex = 656,
                    .capacitanceSymbol = 736,
                    .capacitanceIndex = 752,
                    .residualSymbol = 800,
                    .residualIndex = 812,
                    .permissibleSymbol = 840,
                    .permissibleIndex = 852,
                    .calculateText = 456,
                    .dataNote = 655,
                    .formulaFirst = false},
         .focusFirstField = true,
         .englishSystemReasons = false},
        // Qt has no Kazakh translation of its own dialogs; Kazakh students read Russian ones.
        {.code = QStringLiteral("kk"),
         .startControl = QStringLiteral("kazakhFlag"),
         .qtTranslation = QStringLiteral("qtbase_ru"),
         .theoryFile = QStringLiteral("LR6TKaz.RTF"),
         .legend = {.resistanceSymbol = 456,
                    .resistanceIndex = 476,
                    .capacitanceSymbol = 555,
                    .capacitanceIndex = 565,
                    .residualSymbol = 605,
                    .residualIndex = 615,
                    .permissibleSymbol = 648,
                    .permissibleIndex = 660,
                    .calculateText = 690,
                    .dataNote = 605,
                    .formulaFirst = true},
         .focusFirstField = false,
         .englishSystemReasons = false},
        {.code = QStringLiteral("en"),
         .startControl = QStringLiteral("englishFlag"),
         .qtTranslation = QString(),
         .theoryFile = QStringLiteral("LR6TEng.RTF"),
         .legend = {.resistanceSymbol = 640,
                    .resistanceIndex = 656,
                    .capacitanceSymbol = 736,
                    .capacitanceIndex = 752,
                    .residualSymbol = 794,
                    .residualIndex = 806,
                    .permissibleSymbol = 834,
                    .permissibleIndex = 846,
                    .calculateText = 456,
                    .dataNote = 655,
                    .formulaFirst = false},
         .focusFirstField = true,
         .englishSystemReasons = true},
    };
    return rows;
}

const Language& language(const QString& code) {
    // The match is exact and case-sensitive: "kk" finds the second row, while "KK" or "kk_KZ"
    // matches none.
    for (const Language& l : languages())
        if (l.code == code)
            return l;
    // An empty code ends here too, so callers get a usable row without checking; front() needs the
    // table to keep at least one row.
    return languages().front();
}

const QString& sourceLanguage() {
    return languages().front().code;
}

} // namespace vlr16
