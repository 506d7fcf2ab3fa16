#include "screens/progpr.h"

#include "core/language.h"
#include "screens/progvlrgr.h"
#include "shell/screenset.h"
#include "widgets/components.h"

namespace vlr16 {

TFormVLRP::TFormVLRP(ScreenSet& set)
    : Screen(QStringLiteral("FormVLRP"), QSize(1041, 673)), set_(set) {
    QWidget* c = client();
    P1 = new Panel(c, QStringLiteral("P1"), {264, 0, 553, 33});
    CHL1 = new HeaderLabel(P1, QStringLiteral("CHL1"), {47, 8}, 21, colours::blue);
    CHLZ = new HeaderLabel(c, QStringLiteral("CHLZ"), {96, 32}, 21, colours::red);
    CHLK = new HeaderLabel(c, QStringLiteral("CHLK"), {8, 56}, 19, colours::blue);
    CHLT = new HeaderLabel(c, QStringLiteral("CHLT"), {16, 80}, 19, colours::blue);
    BtnP = new FlatButton(c, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {992, 5});
    BtnP->setGlyph(Art::BackArrow);
    BtnP->setHint(QStringLiteral("Назад"));

    auto field = [c](const char* name, QRect r) {
        return new TextField(c, QString::fromLatin1(name), r);
    };
    CHEdit1 = field("CHEdit1", {80, 376, 41, 21});
    CHEdit2 = field("CHEdit2", {188, 376, 41, 21});
    CHEdit3 = field("CHEdit3", {256, 376, 41, 21});
    CHEdit4 = field("CHEdit4", {356, 376, 41, 21});
    CHEdit5 = field("CHEdit5", {300, 408, 101, 21});
    CHEdit6 = field("CHEdit6", {240, 512, 89, 21});
    CHEdit7 = field("CHEdit7", {240, 536, 89, 21});
    CHEdit8 = field("CHEdit8", {240, 560, 89, 21});
    CHEdit9 = field("CHEdit9", {344, 512, 89, 21});
    CHEdit10 = field("CHEdit10", {344, 536, 89, 21});
    CHEdit11 = field("CHEdit11", {344, 560, 89, 21});
    const auto all = fields();
    for (size_t i = 0; i + 1 < all.size(); ++i)
        setTabOrder(all[i], all[i + 1]);
    BtnP->setAction([this] { BtnPClick(); });
}

std::array<TextField*, 11> TFormVLRP::fields() const {
    return {CHEdit1, CHEdit2, CHEdit3, CHEdit4,  CHEdit5, CHEdit6,
            CHEdit7, CHEdit8, CHEdit9, CHEdit10, CHEdit11};
}

void TFormVLRP::onShow() {
    for (TextField* f : fields())
        f->clear();
    const QString flag = set_.languageFlag();
    CHL1->setCaption(byLanguage(flag, QStringLiteral("ВИРТУАЛЬНЫЕ ЛАБОРАТОРНЫЕ РАБОТЫ"),
                                QStringLiteral("ВИРТУАЛДЫ ЗЕРТХАНАЛЫЌ ЖЎМЫСТАР")));
    CHLZ->setCaption(byLanguage(flag, QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"),
                                QStringLiteral("ЭЛЕКТРЌАУІПСІЗДІГІ")));
    CHLK->setCaption(byLanguage(flag, QStringLiteral("Снятие статистических зарядов с конденсатора"),
                                QStringLiteral("Статикалыќ зарядтарды конденсатордан алу")));
    CHLT->setCaption(byLanguage(flag, QStringLiteral("Практическая часть лабораторной работы"),
                                QStringLiteral("Зертханалыќ жўмыстыѕ тјжірибелік бґлімі")));
}

void TFormVLRP::BtnPClick() {
    set_.FormGr->showScreen();
    hideScreen();
}

} // namespace vlr16
