#pragma once
// The program's languages, one row each. Russian is the source language of every text; each
// other language is a Qt translation, translations/vlr16_<code>.ts, which the build finds by
// its name. What differs between languages beyond their texts is a row's data.
#include <QString>
#include <vector>

namespace vlr16 {

// Where the practical screen's legend puts its pieces: the left edges of the formula's
// symbols and indices, of the "calculate" text and of the note on the data; whether the
// formula opens the legend (then the words "resistance", " R" and the index after it, which
// close the sentence when the text comes first, are hidden).
struct LegendLayout {
    int resistanceSymbol;
    int resistanceIndex;
    int capacitanceSymbol;
    int capacitanceIndex;
    int residualSymbol;
    int residualIndex;
    int permissibleSymbol;
    int permissibleIndex;
    int calculateText;
    int dataNote;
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
