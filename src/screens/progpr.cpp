/*
 * Builds the practical form in code and runs its measurement fields. The constructor creates the
 * widgets once, leaving language-dependent texts empty; each showing loads the bench, empties the
 * fields and then writes those texts and moves the legend for the chosen language. Enter in a
 * field passes all eleven texts to enterKey, whose outcome decides on a message, a computed
 * resistance and the next focus. The fields() array ties these paths together: its order is the
 * field numbering that enterKey works with.
 */
#include "screens/progpr.h"

#include "bench/benchdescription.h"
#include "bench/benchview.h"
#include "core/datafolder.h"
#include "core/language.h"
#include "entry/logic/measurement.h"
#include "screens/progvlrgr.h"
#include "shell/labtexts.h"
#include "shell/screenset.h"
#include "widgets/components.h"
#include "widgets/dialogs.h"

#include <QLabel>

namespace vlr16 {

namespace {

// A plain transparent label: Times New Roman bold, blue, its text wrapping in a fixed box.
QLabel* plainLabel(QWidget* parent, const char* name, const QRect& box, int pixelHeight,
                   const QString& text = {}) {
    // The label belongs to its Qt parent, which deletes it, so callers keep plain pointers and
    // must not delete them.
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(headerFont(pixelHeight));
    // palette() gives a copy to edit; the colour takes effect only when the copy is set back.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colours::blue);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(box);
    l->setText(text);
    return l;
}

// Label6 sizes itself to its text and keeps its left and top edges.
void autoSize(QLabel* l) {
    // The width is measured from the text and font the label has now, so this must run after
    // setText. It takes one line for granted, which is why word wrap is switched off for Label6.
    l->resize(l->fontMetrics().horizontalAdvance(l->text()) + 1, 19);
}

} // namespace

// Order matters here: the fields must exist before the tab order and key handlers are set, and the
// bench view before FormCreate uses it. Labels built without a text get theirs in
// setTextsAndLayout, so they stay blank until the first successful showing.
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

    // Shares the parent and the blue colour among the header labels. Leaving out the text marks a
    // label whose caption depends on the language.
    auto header = [c](const char* name, QPoint pos, int height, const QString& text = {}) {
        return new HeaderLabel(c, QString::fromLatin1(name), pos, height, colours::blue, text);
    };
    // Instructions.
    CHLabel1 = header("CHLabel1", {16, 112}, 16);
    CHLabel2 = header("CHLabel2", {16, 136}, 16);
    CHLabel3 = header("CHLabel3", {16, 160}, 16);
    CHLabel4 = header("CHLabel4", {16, 184}, 16);
    CHLabel5 = header("CHLabel5", {16, 208}, 16);
    CHLabel6 = header("CHLabel6", {16, 232}, 16);
    CHLabel7 = header("CHLabel7", {16, 256}, 16);
    CHLabel8 = header("CHLabel8", {16, 280}, 16);
    CHLabel9 = header("CHLabel9", {16, 304}, 16);
    CHLabel10 = header("CHLabel10", {16, 328}, 16);
    CHLabel11 = header("CHLabel11", {56, 352}, 17);
    CHLabel14 = header("CHLabel14", {16, 440}, 16);
    Label2 = plainLabel(c, "Label2", {16, 592, 425, 65}, 16);

    // The entry rows: the four inputs, then the formula and the resistance.
    CHLabel12 = header("CHLabel12", {24, 376}, 17, QStringLiteral("U"));
    CHLabel13 = header("CHLabel13", {40, 376}, 17, QStringLiteral("ост ="));
    CHLabel16 = header("CHLabel16", {128, 376}, 17, QStringLiteral("U"));
    CHLabel17 = header("CHLabel17", {144, 376}, 17, QStringLiteral("доп ="));
    CHLabel20 = header("CHLabel20", {234, 376}, 17, QStringLiteral(" t="));
    CHLabel18 = header("CHLabel18", {312, 376}, 17, QStringLiteral("C"));
    CHLabel19 = header("CHLabel19", {328, 376}, 17, QStringLiteral("ф ="));
    CHLabel21 = header("CHLabel21", {22, 408}, 17, QStringLiteral(" R"));
    CHLabel22 = header("CHLabel22", {40, 408}, 17, QStringLiteral("раз = t/2.3*"));
    CHLabel23 = header("CHLabel23", {128, 408}, 17, QStringLiteral("C"));
    CHLabel24 = header("CHLabel24", {144, 408}, 17, QStringLiteral("ф * lg "));
    CHLabel25 = header("CHLabel25", {190, 408}, 17, QStringLiteral("U"));
    CHLabel26 = header("CHLabel26", {204, 408}, 17, QStringLiteral("ост/"));
    CHLabel28 = header("CHLabel28", {236, 408}, 17, QStringLiteral("U"));
    CHLabel29 = header("CHLabel29", {252, 408}, 17, QStringLiteral("доп ="));

    // The table of discharge times.
    Label1 = plainLabel(c, "Label1", {40, 464, 153, 41}, 17);
    CHLabel31 = header("CHLabel31", {280, 464}, 17, QStringLiteral(" t разряда, С"));
    CHLabel32 = header("CHLabel32", {240, 488}, 17);
    CHLabel33 = header("CHLabel33", {336, 488}, 17);
    // The row numbers share their y values with the time fields: 512, 536 and 560 are positions 1,
    // 2 and 3 of S2. Move a number and its two fields together.
    CHLabel15 = header("CHLabel15", {88, 512}, 21, QStringLiteral("1"));
    CHLabel27 = header("CHLabel27", {88, 536}, 21, QStringLiteral("2"));
    CHLabel30 = header("CHLabel30", {88, 560}, 21, QStringLiteral("3"));

    // The visible caption of an input is split over several labels, so the field carries the whole
    // name itself for assistive tools: "Uост" for CHEdit1, where the screen has "U" and "ост =".
    auto field = [c](const char* name, QRect r, const QString& caption) {
        auto* f = new TextField(c, QString::fromLatin1(name), r);
        f->setAccessibleName(caption);
        return f;
    };
    CHEdit1 = field("CHEdit1", {80, 376, 41, 21}, QStringLiteral("Uост"));
    CHEdit2 = field("CHEdit2", {188, 376, 41, 21}, QStringLiteral("Uдоп"));
    CHEdit3 = field("CHEdit3", {256, 376, 41, 21}, QStringLiteral("t"));
    CHEdit4 = field("CHEdit4", {356, 376, 41, 21}, QStringLiteral("Cф"));
    CHEdit5 = field("CHEdit5", {300, 408, 101, 21}, QStringLiteral("Rраз"));
    // Fields 6 to 8 are the Г filter's column at x = 240, fields 9 to 11 the П filter's at x =
    // 344. The numbering runs down one column and then down the other, and Tab follows it.
    CHEdit6 = field("CHEdit6", {240, 512, 89, 21}, QStringLiteral("t разряда, Г, 1"));
    CHEdit7 = field("CHEdit7", {240, 536, 89, 21}, QStringLiteral("t разряда, Г, 2"));
    CHEdit8 = field("CHEdit8", {240, 560, 89, 21}, QStringLiteral("t разряда, Г, 3"));
    CHEdit9 = field("CHEdit9", {344, 512, 89, 21}, QStringLiteral("t разряда, П, 1"));
    CHEdit10 = field("CHEdit10", {344, 536, 89, 21}, QStringLiteral("t разряда, П, 2"));
    CHEdit11 = field("CHEdit11", {344, 560, 89, 21}, QStringLiteral("t разряда, П, 3"));

    // The right half: the description, the bench and the legend.
    Label3 = plainLabel(c, "Label3", {472, 40, 561, 81}, 16);
    FPL = new bench::BenchView(c, QStringLiteral("FPL"), {464, 128, 569, 385});

    // Starts with no width because its text is not known yet; autoSize gives it one after each
    // change of text.
    Label6 = plainLabel(c, "Label6", {456, 528, 0, 19}, 16);
    Label6->setWordWrap(false);
    // The legend's formula, cut into symbol and index labels like the one beside the fields. These
    // x positions are the Russian ones; setTextsAndLayout sets them again on each showing, so a
    // lasting change of position belongs in its table as well.
    Label4 = plainLabel(c, "Label4", {640, 528, 17, 25}, 16, QStringLiteral(" R"));
    Label7 = plainLabel(c, "Label7", {656, 528, 89, 25}, 16, QStringLiteral("раз = t/2.3*"));
    Label8 = plainLabel(c, "Label8", {736, 528, 17, 25}, 16, QStringLiteral("C"));
    Label5 = plainLabel(c, "Label5", {752, 528, 49, 25}, 16, QStringLiteral("ф * lg "));
    Label9 = plainLabel(c, "Label9", {800, 528, 17, 25}, 16, QStringLiteral("U"));
    Label10 = plainLabel(c, "Label10", {812, 528, 33, 25}, 16, QStringLiteral("ост/"));
    Label12 = plainLabel(c, "Label12", {840, 528, 17, 25}, 16, QStringLiteral("U"));
    Label11 = plainLabel(c, "Label11", {852, 528, 33, 25}, 16, QStringLiteral("доп"));
    Label13 = plainLabel(c, "Label13", {912, 528, 121, 25}, 16, QStringLiteral("сопротивление "));
    Label15 = plainLabel(c, "Label15", {456, 548, 169, 25}, 16);
    Label18 = plainLabel(c, "Label18", {608, 548, 17, 25}, 16, QStringLiteral(" R"));
    Label19 = plainLabel(c, "Label19", {624, 548, 25, 25}, 16, QStringLiteral("раз."));
    Label20 = plainLabel(c, "Label20", {664, 548, 377, 25}, 16);
    Label14 = plainLabel(c, "Label14", {456, 570, 465, 25}, 16);
    Label16 = plainLabel(c, "Label16", {456, 588, 337, 25}, 17);
    Label21 = plainLabel(c, "Label21", {456, 608, 17, 25}, 16, QStringLiteral("U"));
    Label17 = plainLabel(c, "Label17", {472, 608, 545, 25}, 16);
    Label22 = plainLabel(c, "Label22", {456, 624, 17, 25}, 16, QStringLiteral("U"));
    Label23 = plainLabel(c, "Label23", {472, 624, 545, 25}, 16);
    Label25 = plainLabel(c, "Label25", {456, 640, 17, 25}, 16, QStringLiteral("C"));
    Label26 = plainLabel(c, "Label26", {472, 640, 17, 25}, 16, QStringLiteral("ф "));
    Label24 = plainLabel(c, "Label24", {488, 640, 481, 25}, 16);

    // Tab order: CHEdit1..CHEdit11, then the bench; P1 is no tab stop.
    const auto all = fields();
    // Links neighbours in pairs: with eleven fields i runs from 0 to 9, and the last pair is
    // CHEdit10 and CHEdit11. The bench is attached separately because it is not in the array.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        setTabOrder(all[i], all[i + 1]);
    setTabOrder(CHEdit11, FPL);

    // Field numbers start at 1 and array indexes at 0, hence i - 1. The resistance field gets no
    // handler, as its value comes out of the calculation. The handler captures i by value because
    // it runs long after the loop has ended.
    for (int i = 1; i <= 11; ++i)
        if (i != kResistanceField)
            all[size_t(i - 1)]->setKeyPressHandler(
                [this, i](QChar& key) { CHEditKeyPress(i, key); });
    BtnP->setAction([this] { BtnPClick(); });
    guarded([this] { FormCreate(); }, this);
}

// The position in this array is the field's number less one. The tab order, the texts given to
// enterKey and the focus it asks for all rely on that, so swapping two entries would feed one
// quantity into another's place without any compile error.
std::array<TextField*, 11> TFormVLRP::fields() const {
    return {CHEdit1, CHEdit2, CHEdit3, CHEdit4,  CHEdit5, CHEdit6,
            CHEdit7, CHEdit8, CHEdit9, CHEdit10, CHEdit11};
}

// Sets the part of the bench that is in view. It works on FPL, so it can run only after the
// constructor has created the view.
void TFormVLRP::FormCreate() {
    FPL->zoomToRect(254, 135, 684, 555);
}

void TFormVLRP::onShow() {
    // The bench gets its language before the description is loaded.
    FPL->setLanguage(set_.languageFlag());
    // A bench that fails to load ends the showing here: the fields and texts stay as they were.
    FPL->loadMovie(dataFilePath(bench::descriptionFileName()));
    // Values from an earlier showing are dropped, but only once loadMovie has returned normally.
    for (TextField* f : fields())
        f->clear();
    const QString flag = set_.languageFlag();
    setTextsAndLayout(flag);
}

// Writes every text that depends on the language and then arranges the legend. It sets absolute
// values throughout, so it can run on each showing and switch between the languages in either
// direction without leftovers. byLanguage takes the Russian text first and the Kazakh one second;
// a new language-dependent label needs its line here, or it keeps whatever it had.
void TFormVLRP::setTextsAndLayout(const QString& flag) {
    labtexts::setHeaders(flag, CHL1, CHLZ, CHLK, CHLT, labtexts::practicalPart(flag));
    Label3->setText(byLanguage(
        flag,
        QStringLiteral("Данная модель проведения опыта по снятию статистических зарядов с "
                       "конденсатора наглядно демонстрирует проведение всех операций с "
                       "лабораторным стендом и имитирует поведение электротехнических и "
                       "измерительных приборов стенда при выполнении данной работы"),
        QStringLiteral("Конденсатордан статикалыќ ќуаттарды алу бойынша тјжірибе жїргізудіѕ "
                       "аталєан їлгісі аталєан жўмысты орындау кезінде зертханалыќ стендпен барлыќ "
                       "операцияларды кґрнекі кґрсетеді жјне стендтіѕ электротехникалыќ жјне "
                       "ґлшегіш аспаптарыныѕ јректјн ќайталайды.")));
    CHLabel1->setCaption(
        byLanguage(flag, QStringLiteral("1. Включить кнопку СЕТЬ1 универсального блока."),
                   QStringLiteral("1. Јмбебап блоктыѕ торап 1 білтесін ќосыѕыз")));
    CHLabel2->setCaption(
        byLanguage(flag, QStringLiteral("2. Нажать кнопку сброс секундомера."),
                   QStringLiteral("2. Секундомердіѕ нґлге келтіру білтесін басыѕыз")));
    CHLabel3->setCaption(byLanguage(flag, QStringLiteral("3. Включить кнопку СЕТЬ2 стенда."),
                                    QStringLiteral("3. Стендтіѕ торап 2 білтесін ќосыѕыз")));
    CHLabel4->setCaption(
        byLanguage(flag, QStringLiteral("4. Переключатель S2 установить в положение 1."),
                   QStringLiteral("4. S2 ауыстырып ќосќышын 1 кїйіне келтіріѕіз")));
    CHLabel5->setCaption(
        byLanguage(flag, QStringLiteral("5. Включить переключатель S1. (Г образный фильтр)"),
                   QStringLiteral("5. S 1 ауыстырып ќосќышын ќосыѕыз (Г пішінді сїзгіш)")));
    CHLabel6->setCaption(byLanguage(flag, QStringLiteral("6. Нажать кнопку СБРОС."),
                                    QStringLiteral("6. Тастау білтесін басыѕыз")));
    CHLabel7->setCaption(
        byLanguage(flag, QStringLiteral("7. Снять показания секундомера и вольтметра."),
                   QStringLiteral("7. Секунодмер жјне вольтметр кґрсеткіштерін алыѕыз")));
    CHLabel8->setCaption(
        byLanguage(flag, QStringLiteral("8. Проделать то же самое для положений 2 и 3 для S2."),
                   QStringLiteral("8. Осыныѕ бјрін S2 їшін 2 жјне 3 кїйлеріне ќайталаѕыз")));
    CHLabel9->setCaption(
        byLanguage(flag, QStringLiteral("9. Включить переключатель S3. (П образный фильтр)"),
                   QStringLiteral("9. S3 ауыстырып ќосќышын ќосыѕыз (П пішінді сїзгіш)")));
    CHLabel10->setCaption(byLanguage(
        flag, QStringLiteral("10. Проделать все с п4. для П-образного фильтра."),
        QStringLiteral("10. 4 пункттен бастап П-пішінді  сїзгіш їшін барлыєын ќайталаѕыз")));
    CHLabel11->setCaption(byLanguage(flag, QStringLiteral("Введите значения переменных"),
                                     QStringLiteral("Ґзгермелі мјндерді еѕгізіѕіз")));
    CHLabel14->setCaption(byLanguage(flag,
                                     QStringLiteral("11. Полученные данные занести в таблицу."),
                                     QStringLiteral("11. Алынєан мјліметтерді кестеге еѕгізіѕіз")));
    Label1->setText(byLanguage(flag, QStringLiteral("Положение переключателя S2."),
                               QStringLiteral("S2 ауыстырып ќосќышыныѕ кїйі")));
    CHLabel32->setCaption(
        byLanguage(flag, QStringLiteral("Г - фильтр"), QStringLiteral("Г-сїзгіші")));
    CHLabel33->setCaption(
        byLanguage(flag, QStringLiteral("П - фильтр"), QStringLiteral("П-сїзгіші")));
    Label2->setText(byLanguage(
        flag,
        QStringLiteral("12. По данным из таблицы построить графики зависимости t времени разряда "
                       "от положения переключателя S2 для Г и П образных фильтров."),
        QStringLiteral(
            "12. Кестедегі мјліметтер бойынша Г жјне П пішінді сїзгіштер їшін разряд уаќытыныѕ S2 "
            "ауыстырып  ќосќышын кїйлеріне тјуелділігі  графигин  тўрєызыѕыз.")));
    // The two languages build the sentence differently. In Russian these words introduce the
    // formula to their right; in Kazakh they continue the sentence after it, so this label changes
    // sides in the table of places below.
    Label6->setText(byLanguage(flag, QStringLiteral("Рассчитать по формуле"),
                               QStringLiteral("формула бойынша Rраз разрядты резистор")));
    Label15->setText(byLanguage(flag, QStringLiteral("разрядного резистора R"),
                                QStringLiteral("кедергісін есептеѕіз.")));
    Label20->setText(byLanguage(flag,
                                QStringLiteral("Данные для расчета используются в соответствии"),
                                QStringLiteral("Есептеуге керекті мјліметтер кестемен сјйкес")));
    Label14->setText(
        byLanguage(flag, QStringLiteral("с таблицей. В нашем случае это следующие величины."),
                   QStringLiteral("ќолданылады.")));
    Label16->setText(byLanguage(flag, QStringLiteral("t<= требуемое время разряда ~ 3 сек."),
                                QStringLiteral("t< = разрядтыѕ ќажетті уаќыты 3 сек.")));
    Label17->setText(byLanguage(
        flag, QStringLiteral("ост - остаточное напряжение на конденсаторе фильтра (без питания)."),
        QStringLiteral("- сїзгі конденсаторындаєы ќалдыќ кернеу (ќоректенусіз).")));
    Label23->setText(
        byLanguage(flag, QStringLiteral("доп - допустимое напряжение на конденсаторе фильтра В."),
                   QStringLiteral("В сїзгісі конденсаторында шекті кернеу.")));
    Label24->setText(byLanguage(flag, QStringLiteral("- ёмкость конденсатора фильтра Ф."),
                                QStringLiteral("Ф сїзгісі конденсаторыныѕ сыйымдылыєы.")));
    // Has to follow the new text of Label6, whose length differs between the languages; the old
    // width would cut off a longer text.
    autoSize(Label6);

    const bool kazakh = isKazakh(flag);
    // A label with its left edge in each language; the top edge is common to both and therefore
    // not stored.
    struct Place {
        QLabel* label;
        int russian;
        int kazakh;
    };
    // In Russian Label6 opens the row at 456 and the formula starts with Label4 at 640. In Kazakh
    // the formula comes first, from Label4 at 456 to Label11 at 660, and Label6 follows at 690.
    // Label20 moves too, from 655 to 605, because the words before it in its row are partly
    // hidden. Only x changes: each label keeps its own y.
    for (const Place& p :
         {Place{Label4, 640, 456}, Place{Label7, 656, 476}, Place{Label8, 736, 555},
          Place{Label5, 752, 565}, Place{Label9, 800, 605}, Place{Label10, 812, 615},
          Place{Label12, 840, 648}, Place{Label11, 852, 660}, Place{Label6, 456, 690},
          Place{Label20, 655, 605}})
        p.label->move(kazakh ? p.kazakh : p.russian, p.label->y());
    // These words belong to the Russian sentence around the formula; the Kazakh wording already
    // has them in Label6 and Label15. Both cases are set, so they return when the language changes
    // back.
    for (QLabel* l : {Label13, Label18, Label19})
        l->setVisible(!kazakh);
}

// Handles Enter only; any other key returns at once with key unchanged, so typing goes on as
// usual.
void TFormVLRP::CHEditKeyPress(int field, QChar& key) {
    if (key != QChar(13))
        return;
    // Cleared before anything is checked, so the Enter is used up even when enterKey has no
    // outcome or reports an error.
    key = QChar(0); // the Enter is consumed
    const auto all = fields();
    // The whole form is collected, not just the field in hand, because the resistance is worked
    // out from several inputs. The texts are passed as typed, together with the system's decimal
    // separator, and enterKey does the judging.
    EntryTexts texts;
    for (size_t i = 0; i < all.size(); ++i)
        texts[i] = all[i]->text();
    const std::optional<EnterOutcome> outcome = enterKey(field, texts, systemDecimalSeparator());
    if (!outcome)
        return;
    TextField* self = all[size_t(field - 1)];
    // A message stops the chain: no resistance is written and the focus goes back to the same
    // field, whose text is left for the student to correct.
    if (!outcome->message.isEmpty()) {
        dialogs().message(this, outcome->message);
        self->setFocus();
        return;
    }
    // Without a computed resistance in the outcome, CHEdit5 keeps its present text.
    if (outcome->resistance)
        CHEdit5->setText(*outcome->resistance);
    // The focus is a field number, so 6 selects all[5], which is CHEdit6. A number outside 1 to
    // 11, such as 0, names no field and takes the focus out of the entry fields to the title
    // panel.
    if (outcome->focus >= 1 && outcome->focus <= int(all.size()))
        all[size_t(outcome->focus - 1)]->setFocus();
    else
        P1->setFocus();
}

void TFormVLRP::BtnPClick() {
    // The graph form is shown before this one is hidden, so there is no moment with neither on the
    // screen.
    set_.FormGr->showScreen();
    hideScreen();
}

} // namespace vlr16
