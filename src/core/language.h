#pragma once
// The program's languages, one row each. Russian is the source language of every text; each
// other language is a Qt translation, translations/vlr16_<code>.ts, which the build finds by
// its name. What differs between languages beyond their texts is a row's data.
#include <QString>
#include <vector>

namespace vlr16 {

// Where the practical screen's legend puts its pieces, as left edges in the screen's pixels:
// the formula R = C … ln(Uост/Uдоп) is written as separate labels (each symbol and its
// lowered index), followed or preceded by the "calculate" text, with the note on the data
// below. A language whose words run longer moves the pieces to the right.
struct LegendLayout {
    int resistanceSymbol;  // "R", the symbol the formula computes
    int resistanceIndex;   // its index "раз"
    int capacitanceSymbol; // "C"
    int capacitanceIndex;  // its index "ф"
    int residualSymbol;    // "U" of the residual voltage
    int residualIndex;     // its index "ост"
    int permissibleSymbol; // "U" of the permissible voltage
    int permissibleIndex;  // its index "доп"
    int calculateText;     // the text that asks to calculate the resistance
    int dataNote;          // the note on where the data come from
    // The formula opens the legend; then the words "resistance", " R" and the index after
    // it, which close the sentence when the text comes first, are hidden.
    bool formulaFirst;
};

struct Language {
    QString code;          // "ru", "kk", "en": the translation translations/vlr16_<code>.ts
    QString startControl;  // the object name of its picture on the start screen
    QString qtTranslation; // Qt's own translation for its dialogs; empty: Qt's own English
    QString theoryFile;    // the theory text in the data folder
    LegendLayout legend;
    // Choosing it puts the focus into the student screen's group field; otherwise that
    // screen's activation puts it where it was last left.
    bool focusFirstField;
    // The system's reasons for failures are given in English, whatever the system's own
    // language; otherwise as the system gives them.
    bool englishSystemReasons;
};

// The rows, the source language first.
const std::vector<Language>& languages();
// The row of a code; the source language's for a code no row has.
const Language& language(const QString& code);
// The source language's code, "ru": the language until a flag is chosen.
const QString& sourceLanguage();

} // namespace vlr16
