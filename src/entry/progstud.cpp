/*
 * Puts up three text fields and leads the user through them with Enter, then on or back with two
 * arrow buttons. Each field's key handler goes through enterIn, which either reports an empty
 * field or hands the focus on, ending at P1. Captions follow a language flag and can be set again
 * after construction. The neighbouring screens are reached through the ScreenSet reference, which
 * must outlive this object.
 */
#include "entry/progstud.h"

#include "core/language.h"
#include "screens/progvlr.h"
#include "shell/imprint.h"
#include "shell/labtexts.h"
#include "shell/progstart.h"
#include "shell/screenset.h"
#include "widgets/components.h"
#include "widgets/dialogs.h"

namespace vlr16 {

TFormStud::TFormStud(ScreenSet& set)
    : Screen(QStringLiteral("FormStud"), QSize(489, 217)), set_(set) {
    QWidget* c = client();
    CHL1 = new HeaderLabel(c, QStringLiteral("CHL1"), {16, 8}, 19, colours::blue);
    CHL2 = new HeaderLabel(c, QStringLiteral("CHL2"), {48, 32}, 21, colours::red);
    CHL3 = new HeaderLabel(c, QStringLiteral("CHL3"), {8, 72}, 19, colours::blue);
    CHL4 = new HeaderLabel(c, QStringLiteral("CHL4"), {8, 112}, 19, colours::blue);
    CHL5 = new HeaderLabel(c, QStringLiteral("CHL5"), {8, 152}, 19, colours::blue);
    // P1 lies under the group field: it takes the focus after the last field, so no caret shows.
    P1 = new Panel(c, QStringLiteral("P1"), {152, 72, 121, 17}, palette().color(QPalette::Button));
    CHEdit1 = new TextField(c, QStringLiteral("CHEdit1"), {144, 72, 289, 21});
    CHEdit2 = new TextField(c, QStringLiteral("CHEdit2"), {144, 112, 289, 21});
    CHEdit3 = new TextField(c, QStringLiteral("CHEdit3"), {144, 152, 289, 21});
    BtnN = new FlatButton(c, QStringLiteral("BtnN"), FlatButton::Kind::Arrow, {440, 72});
    BtnN->setGlyph(Art::ForwardArrow);
    BtnN->setHint(QStringLiteral("Далее"));
    BtnP = new FlatButton(c, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {440, 104});
    BtnP->setGlyph(Art::BackArrow);
    BtnP->setHint(QStringLiteral("Назад"));
    CHL7 = new HeaderLabel(c, QStringLiteral("CHL7"), {192, 184}, 19, colours::blue, imprintLine());
    setTabOrder(CHEdit1, CHEdit2);
    setTabOrder(CHEdit2, CHEdit3);
    // Has to come after the labels and fields are created, since setCaptions dereferences them;
    // "1" holds until a caller passes another flag.
    setCaptions(QStringLiteral("1"));

    CHEdit1->setKeyPressHandler([this](QChar& key) {
        enterIn(CHEdit1, QStringLiteral("НЕ введена группа"), CHEdit2, key);
    });
    CHEdit2->setKeyPressHandler([this](QChar& key) {
        enterIn(CHEdit2, QStringLiteral("НЕ введена фамилия"), CHEdit3, key);
    });
    CHEdit3->setKeyPressHandler(
        [this](QChar& key) { enterIn(CHEdit3, QStringLiteral("НЕ введено имя"), P1, key); });
    BtnN->setAction([this] { BtnNClick(); });
    BtnP->setAction([this] { BtnPClick(); });
}

void TFormStud::setCaptions(const QString& flag) {
    CHL1->setCaption(labtexts::banner(flag));
    CHL2->setCaption(byLanguage(flag, QStringLiteral("ВВЕДИТЕ ДАННЫЕ СТУДЕНТА"),
                                QStringLiteral("СТУДЕНТТІЅ МЈЛІМЕТТЕРІН ЕЅГІЗІЅІЗ")));
    CHL3->setCaption(byLanguage(flag, QStringLiteral("Группа"), QStringLiteral("Топ")));
    CHL4->setCaption(
        byLanguage(flag, QStringLiteral("Фамилия"), QStringLiteral("Студенттіѕ тегі")));
    CHL5->setCaption(byLanguage(flag, QStringLiteral("Имя"), QStringLiteral("Студенттіѕ аты")));
    // Read back from the captions set just above, so the accessible names change language with the
    // labels; moved earlier, they would keep the old text.
    CHEdit1->setAccessibleName(CHL3->caption());
    CHEdit2->setAccessibleName(CHL4->caption());
    CHEdit3->setAccessibleName(CHL5->caption());
}

// Reacts to carriage return (13) alone and leaves other keys untouched. The text is not trimmed,
// so a single space counts as filled in and moves the focus to next.
void TFormStud::enterIn(TextField* field, const QString& emptyMessage, QWidget* next, QChar& key) {
    if (key != QChar(13))
        return;
    // Zeroed before the branch, so the caller gets 0 back through the reference whether or not the
    // field was empty.
    key = QChar(0);
    if (field->text().isEmpty()) {
        dialogs().message(this, emptyMessage);
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    next->setFocus(Qt::OtherFocusReason);
}

void TFormStud::onShow() {
    CHEdit1->clear();
    CHEdit2->clear();
    CHEdit3->clear();
}

void TFormStud::BtnNClick() {
    // Set while the next screen is still to be shown, so it opens in the current language.
    set_.FormVLR->setCaptions(set_.languageFlag());
    hideScreen();
    set_.FormVLR->showScreen();
}

void TFormStud::BtnPClick() {
    hideScreen();
    set_.FormStart->showScreen();
}

} // namespace vlr16
