/*
 * Builds the eight screens on the heap, hands each a reference to this set, and deletes them in
 * reverse order of creation.
 */
#include "shell/screenset.h"

#include "entry/progstud.h"
#include "report/progrep.h"
#include "screens/progpr.h"
#include "screens/progvlr.h"
#include "screens/progvlrgr.h"
#include "screens/progvlrt.h"
#include "shell/progabout.h"
#include "shell/progstart.h"

#include <QLabel>

namespace vlr16 {

ScreenSet::ScreenSet() {
    FormStart = new TFormStart(*this);
    FormAbout = new TFormAbout(*this);
    FormStud = new TFormStud(*this);
    FormVLR = new TFormVLR(*this);
    FormVLRT = new TFormVLRT(*this);
    FormVLRP = new TFormVLRP(*this);
    FormGr = new TFormGr(*this);
    FormRep = new TFormRep(*this);
}

ScreenSet::~ScreenSet() {
    delete FormRep;
    delete FormGr;
    delete FormVLRP;
    delete FormVLRT;
    delete FormVLR;
    delete FormStud;
    delete FormAbout;
    delete FormStart;
}

QString ScreenSet::languageFlag() const {
    return FormStart->LLang->text();
}

void ScreenSet::renewReport() {
    // The pointer is null while the new screen is built, so a throwing constructor leaves nothing
    // for the destructor to delete twice.
    delete FormRep;
    FormRep = nullptr;
    FormRep = new TFormRep(*this);
}

} // namespace vlr16
