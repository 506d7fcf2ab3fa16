/*
 * Offers the language choice and leads to the student screen, the About screen or the program's
 * end. A flag picture stores "0" for Kazakh or "1" for Russian in a hidden label, and that text is
 * passed on to caption the student screen. Each move to another screen shows the new one before
 * hiding this one.
 */
#include "shell/progstart.h"

#include "entry/progstud.h"
#include "shell/imprint.h"
#include "shell/progabout.h"
#include "shell/screenset.h"
#include "widgets/components.h"

#include <QCoreApplication>
#include <QLabel>

namespace vlr16 {

TFormStart::TFormStart(ScreenSet& set)
    : Screen(QStringLiteral("FormStart"), QSize(505, 233)), set_(set) {
    QWidget* c = client();
    CHLabel1 = new HeaderLabel(c, QStringLiteral("CHLabel1"), {16, 8}, 19, colours::blue,
                               QStringLiteral(" ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ"));
    BtnHlp = new FlatButton(c, QStringLiteral("BtnHlp"), FlatButton::Kind::Corner, {446, 6});
    BtnHlp->setGlyph(Art::About);
    BtnHlp->setHint(QStringLiteral("О программе"));
    BtnClose = new FlatButton(c, QStringLiteral("BtnClose"), FlatButton::Kind::Corner, {474, 6});
    BtnClose->setGlyph(Art::Exit);
    BtnClose->setHint(QStringLiteral("Выход"));
    CHLabel2 = new HeaderLabel(c, QStringLiteral("CHLabel2"), {72, 32}, 21, colours::red,
                               QStringLiteral("ВЫБЕРИТЕ ЯЗЫК ИНТЕРФЕЙСА"));
    CHLabel3 = new HeaderLabel(c, QStringLiteral("CHLabel3"), {64, 64}, 19, colours::blue,
                               QStringLiteral("Ќазаќша"));
    CHLabel4 = new HeaderLabel(c, QStringLiteral("CHLabel4"), {368, 64}, 19, colours::blue,
                               QStringLiteral("Русский"));
    IKaz = new Picture(c, QStringLiteral("IKaz"), {8, 88, 193, 113}, Art::FlagKazakhstan);
    IRus = new Picture(c, QStringLiteral("IRus"), {304, 88, 193, 113}, Art::FlagRussia);
    // One pixel wider than the emblem on either side: the frame covers x 211 to 293, the picture
    // 212 to 292.
    new Bevel(c, {211, 104, 83, 81}, Bevel::Shape::EtchedFrame);
    Image3 = new Picture(c, QStringLiteral("Image3"), {212, 104, 81, 81}, Art::Emblem);
    CHLabel5 = new HeaderLabel(c, QStringLiteral("CHLabel5"), {192, 208}, 19, colours::blue,
                               imprintLine());
    // Never visible: it holds the language flag as its text. Until a picture is clicked it
    // contains its own name, which is neither "0" nor "1".
    LLang = new QLabel(QStringLiteral("LLang"), c);
    LLang->setObjectName(QStringLiteral("LLang"));
    LLang->setGeometry(232, 64, 30, 13);
    LLang->hide();

    IKaz->setAction([this] { IKazClick(); });
    IRus->setAction([this] { IRusClick(); });
    BtnHlp->setAction([this] { BtnHlpClick(); });
    BtnClose->setAction([this] { BtnCloseClick(); });
}

void TFormStart::IKazClick() {
    LLang->setText(QStringLiteral("0"));
    // Captions are set before showing, so the student screen comes up already in the chosen
    // language.
    set_.FormStud->setCaptions(LLang->text());
    set_.FormStud->showScreen();
    hideScreen();
}

void TFormStart::IRusClick() {
    LLang->setText(QStringLiteral("1"));
    set_.FormStud->setCaptions(LLang->text());
    set_.FormStud->showScreen();
    // Focus is requested after showing, so that it overrides whatever the showing itself gave the
    // focus to. The Kazakh choice makes no such request.
    set_.FormStud->CHEdit1->setFocus(Qt::OtherFocusReason);
    hideScreen();
}

void TFormStart::BtnHlpClick() {
    set_.FormAbout->showScreen();
    hideScreen();
}

void TFormStart::BtnCloseClick() {
    // Goes through the closeScreen override, so the button and any other caller of it end the
    // program the same way.
    closeScreen();
}

void TFormStart::closeScreen() {
    hideScreen();
    // Hiding alone would leave the event loop running; this makes it return 0 once control is back
    // in the loop.
    QCoreApplication::exit(0);
}

} // namespace vlr16
