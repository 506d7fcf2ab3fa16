/*
 * Displays a rich-text file picked by the language flag and read anew on every showing, so a
 * changed language takes effect the next time the screen opens. The headings take a separate path:
 * setCaptions sets them, first in the constructor and again from the lab menu just before
 * showScreen. Leaving by BtnP returns to FormVLR and unlocks its practical button.
 */
#include "screens/progvlrt.h"

#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/language.h"
#include "richtext/richtextviewer.h"
#include "screens/progvlr.h"
#include "shell/labtexts.h"
#include "shell/screenset.h"
#include "widgets/components.h"

#include <QDir>

namespace vlr16 {

TFormVLRT::TFormVLRT(ScreenSet& set)
    : Screen(QStringLiteral("FormVLRT"), QSize(489, 865), 0), set_(set) {
    setFixedPlace({364, 75});
    QWidget* c = client();
    CHL1 = new HeaderLabel(c, QStringLiteral("CHL1"), {8, 8}, 19, colours::blue);
    CHLZ100 = new HeaderLabel(c, QStringLiteral("CHLZ100"), {96, 32}, 21, colours::red,
                              QStringLiteral("ЭЛЕКТРОБЕЗОПАСНОСТЬ"));
    CHLK = new HeaderLabel(c, QStringLiteral("CHLK"), {24, 56}, 19, colours::blue);
    CHLT = new HeaderLabel(c, QStringLiteral("CHLT"), {40, 80}, 19, colours::blue);
    BtnP = new FlatButton(c, QStringLiteral("BtnP"), FlatButton::Kind::Arrow, {440, 6});
    BtnP->setGlyph(Art::BackArrow);
    BtnP->setHint(QStringLiteral("Назад"));
    // CHLZ is placed relative to P1, so it lands at 10 + 88 = 98 and 32 + 1 = 33 of the client
    // area, over CHLZ100, whose caption setCaptions leaves alone.
    P1 = new Panel(c, QStringLiteral("P1"), {10, 32, 423, 25});
    CHLZ = new HeaderLabel(P1, QStringLiteral("CHLZ"), {88, 1}, 21, colours::red);
    CHRE1 = new RichTextViewer(c, QStringLiteral("CHRE1"), {8, 104, 473, 753});
    // Must follow the creation of CHRE1, which setCaptions uses as well as the labels.
    setCaptions(QStringLiteral("1"));
    BtnP->setAction([this] { BtnPClick(); });
}

void TFormVLRT::setCaptions(const QString& flag) {
    labtexts::setHeaders(flag, CHL1, CHLZ, CHLK, CHLT, labtexts::theoryPart(flag));
    // Taken from CHLT after setHeaders has filled it, so the viewer's accessible name follows the
    // language.
    CHRE1->setAccessibleName(CHLT->caption());
}

void TFormVLRT::onShow() {
    P1->setFocus(Qt::OtherFocusReason); // no caret in the text
    const QString path = dataFilePath(byLanguage(set_.languageFlag(), QStringLiteral("LR6TRus.RTF"),
                                                 QStringLiteral("LR6TKaz.RTF")));
    const QByteArray bytes = readWholeFile(path, kMaxTheoryBytes);
    if (!CHRE1->loadRtf(bytes))
        throw Failure(QStringLiteral("The file \"%1\" is not a rich-text (RTF) file")
                          .arg(QDir::toNativeSeparators(path)));
}

void TFormVLRT::BtnPClick() {
    hideScreen();
    set_.FormVLR->showScreen();
    set_.FormVLR->BtnPr->setEnabled(true);
}

} // namespace vlr16
