/*
 * Builds the menu window and passes control between it and its neighbours in the shared ScreenSet:
 * a click leaves this screen and shows another. Going back leads to FormStud, while a finished
 * report leads on to FormStart. The language is not kept here; it comes in as a flag through
 * setCaptions and is read from the set when the theory screen is about to open.
 */
#include "screens/progvlr.h"

#include "core/language.h"
#include "entry/progstud.h"
#include "report/progrep.h"
#include "screens/progpr.h"
#include "screens/progvlrt.h"
#include "shell/imprint.h"
#include "shell/labtexts.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "widgets/components.h"

namespace vlr16 {

TFormVLR::TFormVLR(ScreenSet& set) : Screen(QStringLiteral("FormVLR"), QSize(489, 241)), set_(set) {
    QWidget* c = client();
    CHL1 = new HeaderLabel(c, QStringLiteral("CHL1"), {8, 8}, 19, colours::blue);
    CHLZ = new HeaderLabel(c, QStringLiteral("CHLZ"), {96, 32}, 21, colours::red);
    CHLK = new HeaderLabel(c, QStringLiteral("CHLK"), {24, 56}, 19, colours::blue);
    BtnT = new FlatButton(c, QStringLiteral("BtnT"), FlatButton::Kind::Menu, {8, 88});
    BtnPr = new FlatButton(c, QStringLiteral("BtnPr"), FlatButton::Kind::Menu, {8, 128});
    BtnR = new FlatButton(c, QStringLiteral("BtnR"), FlatButton::Kind::Menu, {8, 168});
    // Both are enabled from outside: TFormVLRT::BtnPClick enables BtnPr, and TFormGr::BtnPClick
    // enables BtnR once both chart images are written.
    BtnPr->setEnabled(false);
    BtnR->setEnabled(false);
    BtnP = new FlatButton(c, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {440, 6});
    BtnP->setGlyph(Art::BackArrow);
    BtnP->setHint(QStringLiteral("Назад"));
    CHL7 = new HeaderLabel(c, QStringLiteral("CHL7"), {184, 208}, 19, colours::blue, imprintLine());
    setCaptions(QStringLiteral("1"));
    BtnT->setAction([this] { BtnTClick(); });
    BtnPr->setAction([this] { BtnPrClick(); });
    BtnR->setAction([this] { BtnRClick(); });
    BtnP->setAction([this] { BtnPClick(); });
}

void TFormVLR::setCaptions(const QString& flag) {
    CHL1->setCaption(labtexts::banner(flag));
    CHLZ->setCaption(labtexts::course(flag));
    CHLK->setCaption(labtexts::topic(flag));
    BtnT->setCaption(labtexts::theoryPart(flag));
    BtnPr->setCaption(labtexts::practicalPart(flag));
    BtnR->setCaption(labtexts::reportPart(flag));
}

void TFormVLR::BtnTClick() {
    // The headings must be set before showing, as the theory screen's onShow loads only its text.
    set_.FormVLRT->setCaptions(set_.languageFlag());
    hideScreen();
    set_.FormVLRT->showScreen();
}

void TFormVLR::BtnPrClick() {
    hideScreen();
    set_.FormVLRP->showScreen();
}

void TFormVLR::BtnRClick() {
    // A call that arrives while previewModal is still running returns here, so the report in use
    // is not renewed under it.
    if (reportRunning_)
        return;
    reportRunning_ = true;
    try {
        set_.FormRep->previewModal();
    } catch (...) {
        // The report screen is released also when the report failed; the error then
        // reaches the central handler and the lab menu stays.
        reportRunning_ = false;
        set_.renewReport();
        throw;
    }
    reportRunning_ = false;
    set_.renewReport();
    set_.FormStart->showScreen();
    hideScreen();
}

void TFormVLR::BtnPClick() {
    set_.FormStud->showScreen();
    closeScreen();
}

} // namespace vlr16
