/*
 * Builds the About window from fixed positions in a 545 by 265 client area and returns to the
 * start screen when its button is pressed. The other screen is reached through the shared
 * ScreenSet at click time, so FormStart need not be set while this constructor runs.
 */
#include "shell/progabout.h"

#include "shell/progstart.h"
#include "shell/screenset.h"
#include "widgets/components.h"

namespace vlr16 {

TFormAbout::TFormAbout(ScreenSet& set)
    : Screen(QStringLiteral("FormAbout"), QSize(545, 265)), set_(set) {
    QWidget* c = client();
    BtnClose = new FlatButton(c, QStringLiteral("BtnClose"), FlatButton::Kind::Corner, {514, 6});
    BtnClose->setGlyph(Art::Exit);
    BtnClose->setAccessibleName(QStringLiteral("Закрыть"));
    // Shared by the blue lines, which differ only in name, place and text. Names are plain ASCII,
    // but the texts are Cyrillic and have to be decoded as UTF-8.
    auto blue = [c](const char* name, QPoint pos, const char* text) {
        return new HeaderLabel(c, QString::fromLatin1(name), pos, 21, colours::blue,
                               QString::fromUtf8(text));
    };
    CHLabel1 = blue("CHLabel1", {104, 8}, "Учебная лаборатория");
    CHLabel2 = blue("CHLabel2", {16, 40}, "Кафедра безопасности жизнедеятельности");
    CHLabel3 = blue("CHLabel3", {248, 64}, "и охраны труда");
    CHLabel4 = new HeaderLabel(c, QStringLiteral("CHLabel4"), {88, 88}, 24, colours::red,
                               QStringLiteral("Разработчики лабораторной работы:"));
    CHLabel5 = blue("CHLabel5", {200, 120}, "Методика: кафедра");
    CHLabel6 = blue("CHLabel6", {200, 152}, "Модель стенда: лаборатория");
    CHLabel7 = blue("CHLabel7", {200, 184}, "Программа: vlr16");
    CHLabel8 = blue("CHLabel8", {200, 216}, "Курс: Электробезопасность");
    CHLabel9 = new HeaderLabel(c, QStringLiteral("CHLabel9"), {200, 240}, 21, colours::red,
                               QStringLiteral("АЛМАТЫ  2026"));
    Image1 = new Picture(c, QStringLiteral("Image1"), {24, 120, 129, 129}, Art::Emblem);
    // Takes the emblem's exact rectangle, x 24 to 152 and y 120 to 248, so the two must be moved
    // or resized together.
    new Bevel(c, {24, 120, 129, 129}, Bevel::Shape::SunkenBox);
    BtnClose->setAction([this] { BtnCloseClick(); });
}

void TFormAbout::BtnCloseClick() {
    hideScreen();
    set_.FormStart->showScreen();
}

} // namespace vlr16
