#include "report/engine/labreport.h"

#include "report/engine/pagegeometry.h"
#include "report/engine/pages.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vlr16::report {

const std::vector<LabelText>& labelTexts() {
    // Russian is the source; the other languages are the translation's context "LabReport".
    // The formula's symbols and indices are translated as well (Kazakh keeps the Russian ones).
    static const std::vector<LabelText> texts{
        {"NormalLabel1", QT_TRANSLATE_NOOP("LabReport", "Лабораторная работа № 16.")},
        {"NormalLabel2",
         QT_TRANSLATE_NOOP("LabReport", "Снятие статистических зарядов с конденсатора.")},
        {"NormalLabel3", QT_TRANSLATE_NOOP("LabReport", "Лабораторную работу выполнил студент.")},
        {"NormalLabel4", QT_TRANSLATE_NOOP("LabReport", "Группа")},
        {"NormalLabel5", QT_TRANSLATE_NOOP("LabReport", "Фамилия   Имя")},
        {"NormalLabel6", QT_TRANSLATE_NOOP("LabReport", "ЦЕЛЬ РАБОТЫ.")},
        {"NormalLabel7",
         QT_TRANSLATE_NOOP("LabReport",
                           "           Изучение причин, влияющих на сохранение остаточного зарядат "
                           "эффективность действия различных цепей, устраняющих остаточные заряды "
                           "на конденсаторах большой ёмкости.")},
        {"NormalLabel8",
         QT_TRANSLATE_NOOP("LabReport",
                           "           Рассчитать по формуле оптимальное сопротивление    "
                           "разрядного резистора:                   ")},
        {"NormalLabel9", QT_TRANSLATE_NOOP("LabReport", "Rраз=t/2.3*Cф*lg(Uост/Uдоп)")},
        {"NormalLabel10", QT_TRANSLATE_NOOP("LabReport", "Rраз=")},
        {"NormalLabel11", QT_TRANSLATE_NOOP("LabReport", "Таблица значений t разряда.")},
        {"NormalLabel12", QT_TRANSLATE_NOOP("LabReport", "Цепь разряда.")},
        {"NormalLabel13", QT_TRANSLATE_NOOP("LabReport", "U ост KB")},
        {"NormalLabel14", QT_TRANSLATE_NOOP("LabReport", "t разряда")},
        {"NormalLabel15", QT_TRANSLATE_NOOP("LabReport", "П - фильтр")},
        {"NormalLabel16", QT_TRANSLATE_NOOP("LabReport", "Г - фильтр")},
        {"NormalLabel17", QT_TRANSLATE_NOOP("LabReport", "U доп B")},
        {"NormalLabel27",
         QT_TRANSLATE_NOOP("LabReport", "График зависимости t разряда от положения переключателя "
                                        "S2      (Г - образный фильтр)")},
        {"NormalLabel28",
         QT_TRANSLATE_NOOP("LabReport", "График зависимости t разряда от положения переключателя "
                                        "S2      (П - образный фильтр)")},
        {"NormalLabel29", QT_TRANSLATE_NOOP("LabReport", "Отчет по лабораторной работе.")},
    };
    return texts;
}

namespace {

const QString timesNewRoman = QStringLiteral("Times New Roman");
const QString arial = QStringLiteral("Arial");

struct LabelRow {
    const char* name;
    int x, y, w, h;
    bool autosize;
    bool wrap;
    unsigned frames;
    const char16_t* text; // the design text
};

} // namespace

LabReport::LabReport(int ppi) : ppi_(ppi > 0 ? ppi : 96) {
    bands_.reserve(8);
    const auto s = [this](int v) { return scaleToPpi(v, ppi_); };
    const QFont labelFont = pixelFont(timesNewRoman, s(19), true);
    const QFont bandFont = pixelFont(arial, s(13), false);

    const auto addBand = [&](const char* name, int w, int h, std::initializer_list<LabelRow> rows) {
        Band& band = bands_.emplace_back(QString::fromLatin1(name), QSize(s(w), s(h)));
        for (const LabelRow& r : rows) {
            Label::Design d;
            d.name = QString::fromLatin1(r.name);
            d.pos = QPoint(s(r.x), s(r.y));
            d.size = QSize(s(r.w), s(r.h));
            d.autosize = r.autosize;
            d.wordWrap = r.wrap;
            d.frames = r.frames;
            d.font = labelFont;
            d.text = QString::fromUtf16(r.text);
            band.addLabel(std::move(d));
        }
        return &band;
    };
    constexpr unsigned L = FrameLeft, T = FrameTop, R = FrameRight, B = FrameBottom;

    Band* data =
        addBand("BandData", 593, 33, {{"NLData", 440, 4, 129, 25, true, false, 0, u"NLData"}});
    Label& date = *data->label(QStringLiteral("NLData"));
    date = Label({date.name(), date.box().topLeft(), date.box().size(), true, false, NoFrame,
                  bandFont, date.text()});

    addBand("BandLR", 609, 57,
            {{"NormalLabel1", 112, 8, 242, 22, true, false, 0, u"NormalLabel1"},
             {"NormalLabel2", 32, 32, 423, 22, true, false, 0, u"NormalLabel2"}});

    Band* stud =
        addBand("BandStud", 609, 457,
                {{"NormalLabel3", 32, 8, 362, 22, true, false, 0, u"NormalLabel3"},
                 {"NormalLabel4", 8, 32, 63, 22, true, false, 0, u"NormalLabel4"},
                 {"NLGr", 96, 32, 63, 22, true, false, 0, u"NLGr"},
                 {"NormalLabel5", 8, 56, 135, 22, true, false, 0, u"NormalLabel5"},
                 {"NLFIOStud", 168, 56, 63, 22, true, false, 0, u"NLFIOStud"},
                 {"NormalLabel6", 160, 80, 158, 24, true, false, 0, u"NormalLabel6"},
                 {"NormalLabel7", 8, 112, 593, 65, false, true, 0, u"NormalLabel7"},
                 {"NormalLabel8", 8, 178, 425, 47, false, true, 0, u"NormalLabel8"},
                 {"NormalLabel9", 64, 232, 253, 22, true, false, 0, u"NormalLabel9"},
                 {"NormalLabel10", 352, 232, 53, 22, true, false, 0, u"NormalLabel10"},
                 {"NLRaz", 408, 232, 63, 22, true, false, 0, u"NLRaz"},
                 {"NormalLabel11", 144, 256, 247, 22, true, false, 0, u"NormalLabel11"},
                 // The table of discharge times.
                 {"NormalLabel12", 32, 288, 153, 49, false, true, L | T, u"NormalLabel12"},
                 {"NormalLabel13", 184, 288, 65, 49, false, true, L | T, u"NormalLabel13"},
                 {"NormalLabel14", 312, 288, 209, 22, false, false, T | R, u"NormalLabel14"},
                 {"NormalLabel15", 416, 310, 105, 26, false, false, L | T | R, u"NormalLabel15"},
                 {"NormalLabel16", 312, 310, 103, 22, false, false, T, u"NormalLabel16"},
                 {"NormalLabel17", 248, 288, 65, 49, false, true, L | T | R, u"NormalLabel17"},
                 {"NormalLabel18", 32, 336, 153, 22, false, false, L | T, u"1"},
                 {"NLUO", 184, 336, 65, 66, false, true, L | T | B, u""},
                 {"NormalLabel20", 32, 358, 152, 22, false, false, L | T, u"2"},
                 {"NormalLabel21", 32, 380, 152, 22, false, false, L | T | B, u"3"},
                 {"NLUD", 248, 336, 65, 66, false, true, L | T | B, u""},
                 {"NormalLabel19", 312, 336, 103, 22, false, false, L | T, u""},
                 {"NormalLabel22", 416, 336, 105, 22, false, false, L | T | R, u""},
                 {"NormalLabel23", 312, 358, 103, 22, false, false, L | T, u""},
                 {"NormalLabel24", 416, 358, 105, 22, false, false, L | T | R, u""},
                 {"NormalLabel25", 312, 380, 103, 22, false, false, L | T | B, u""},
                 {"NormalLabel26", 416, 380, 105, 22, false, false, L | T | R | B, u""},
                 {"NormalLabel27", 32, 408, 553, 49, false, true, 0, u"NormalLabel27"}});
    Label& purposeHeading = *stud->label(QStringLiteral("NormalLabel6"));
    purposeHeading =
        Label({purposeHeading.name(), purposeHeading.box().topLeft(), purposeHeading.box().size(),
               true, false, NoFrame, pixelFont(timesNewRoman, s(21), true), purposeHeading.text()});

    for (const auto& [caption, field] :
         {std::pair{"NormalLabel4", "NLGr"}, std::pair{"NormalLabel5", "NLFIOStud"},
          std::pair{"NormalLabel10", "NLRaz"}}) {
        const QRect captionBox = stud->label(QString::fromLatin1(caption))->box();
        const QRect fieldBox = stud->label(QString::fromLatin1(field))->box();
        fieldsAfterCaptions_.push_back({QString::fromLatin1(caption), QString::fromLatin1(field),
                                        fieldBox.left(), fieldBox.left() - captionBox.right() - 1});
    }

    addBand("BandG1", 601, 537, {})
        ->addPicture(QStringLiteral("IG1"), QPoint(s(16), s(16)), QSize(s(569), s(505)));
    addBand("BandZG2", 609, 65,
            {{"NormalLabel28", 32, 16, 553, 49, false, true, 0, u"NormalLabel28"}});
    addBand("BandG2", 601, 537, {})
        ->addPicture(QStringLiteral("IG2"), QPoint(s(16), s(16)), QSize(s(569), s(505)));
    addBand("BandOt", 609, 41,
            {{"NormalLabel29", 72, 8, 441, 28, false, true, 0, u"NormalLabel29"}});
    addBand("BandL", 609, 41,
            {{"NormalLabel30", 24, 8, 561, 28, false, true, 0,
              u"___________________________________________________"}});
}

Band& LabReport::band(const QString& name) {
    for (Band& b : bands_)
        if (b.name() == name)
            return b;
    throw std::out_of_range("no band " + name.toStdString());
}

const Band& LabReport::band(const QString& name) const {
    return const_cast<LabReport*>(this)->band(name);
}

Label& LabReport::label(const QString& name) {
    for (Band& b : bands_)
        if (Label* l = b.label(name))
            return *l;
    throw std::out_of_range("no label " + name.toStdString());
}

Picture& LabReport::picture(const QString& name) {
    for (Band& b : bands_)
        if (Picture* p = b.picture(name))
            return *p;
    throw std::out_of_range("no picture " + name.toStdString());
}

void LabReport::setTexts() {
    for (const LabelText& t : labelTexts())
        label(QString::fromLatin1(t.label))
            .setText(QCoreApplication::translate("LabReport", t.russian));
    for (const FieldAfterCaption& f : fieldsAfterCaptions_)
        label(f.field).moveLeftEdge(
            std::max(f.designLeft, label(f.caption).box().right() + 1 + f.gap));
}

QString LabReport::surnameAndName(const QString& surname, const QString& name) {
    return surname + QStringLiteral("    ") + name;
}

void LabReport::setData(const ReportData& data) {
    dateField().setText(data.date);
    groupField().setText(data.group);
    studentField().setText(surnameAndName(data.surname, data.name));
    resistanceField().setText(data.resistance);
}

Label& LabReport::dateField() {
    return label(QStringLiteral("NLData"));
}
Label& LabReport::groupField() {
    return label(QStringLiteral("NLGr"));
}
Label& LabReport::studentField() {
    return label(QStringLiteral("NLFIOStud"));
}
Label& LabReport::resistanceField() {
    return label(QStringLiteral("NLRaz"));
}
Label& LabReport::residualVoltageCell() {
    return label(QStringLiteral("NLUO"));
}
Label& LabReport::permissibleVoltageCell() {
    return label(QStringLiteral("NLUD"));
}

Label& LabReport::dischargeTimeCell(Filter filter, int position) {
    // The Г column under "Г - фильтр", the П column under "П - фильтр"; a row per position.
    static const char* const cells[2][3] = {{"NormalLabel19", "NormalLabel23", "NormalLabel25"},
                                            {"NormalLabel22", "NormalLabel24", "NormalLabel26"}};
    const int column = filter == Filter::G ? 0 : 1;
    return label(QString::fromLatin1(cells[column][std::clamp(position, 1, 3) - 1]));
}

void LabReport::setCharts(const QImage& filterG, const QImage& filterP) {
    picture(QStringLiteral("IG1")).setImage(filterG);
    picture(QStringLiteral("IG2")).setImage(filterP);
}

std::vector<const Band*> LabReport::bandOrder() const {
    std::vector<const Band*> order;
    for (const char* name :
         {"BandData", "BandLR", "BandStud", "BandG1", "BandZG2", "BandG2", "BandOt"})
        order.push_back(&band(QString::fromLatin1(name)));
    order.insert(order.end(), 10, &band(QStringLiteral("BandL")));
    return order;
}

void LabReport::placeBands(Pages& pages) const {
    for (const Band* b : bandOrder())
        pages.addBand(*b);
}

} // namespace vlr16::report
