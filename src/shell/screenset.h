#pragma once
// The eight screens of one run, created once in a fixed order. Screens reach each
// other through this set (the way the original design reaches a screen by its global
// instance): set.FormVLR->BtnPr->setEnabled(true).
#include <QString>

namespace vlr16 {

class TFormStart;
class TFormAbout;
class TFormStud;
class TFormVLR;
class TFormVLRT;
class TFormVLRP;
class TFormGr;
class TFormRep;

class ScreenSet {
public:
    // Creates the screens in the order FormStart, FormAbout, FormStud, FormVLR, FormVLRT,
    // FormVLRP, FormGr, FormRep. Nothing is shown and no file is read.
    ScreenSet();
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    TFormStart* FormStart = nullptr;
    TFormAbout* FormAbout = nullptr;
    TFormStud* FormStud = nullptr;
    TFormVLR* FormVLR = nullptr;
    TFormVLRT* FormVLRT = nullptr;
    TFormVLRP* FormVLRP = nullptr;
    TFormGr* FormGr = nullptr;
    TFormRep* FormRep = nullptr; // released after each report and made anew

    // The language flag: the caption of FormStart's hidden label LLang.
    QString languageFlag() const;

    // Releases the report screen and creates a fresh one for the next report.
    void renewReport();
};

} // namespace vlr16
