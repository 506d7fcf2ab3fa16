#include "report/engine/labreport.h"

#include "report/engine/pagegeometry.h"
#include "report/engine/pages.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>

namespace vlr16::report {

const std::vector<LabelText>& labelTexts() {
    // Russian is the source; the other languages are the translation's context "LabReport".
    // The formula's symbols and indices are translated as well (Kazakh keeps the Russian ones).
    static const std::vector<LabelText> texts{
        {&LabReport::titleLabel, QT_TRANSLATE_NOOP("LabReport", "Лабораторная работа № 16.")},
        {&LabReport::topicLabel,
         QT_TRANSLATE_NOOP("LabReport", "Снятие статистических зарядов с конденсатора.")},
        {&LabReport::performedByLabel,
         QT_TRANSLATE_NOOP("LabReport", "Лабораторную работу выполнил студент.")},
        {&LabReport::groupCaption, QT_TRANSLATE_NOOP("LabReport", "Группа")},
        {&LabReport::studentCaption, QT_TRANSLATE_NOOP("LabReport", "Фамилия   Имя")},
        {&LabReport::purposeHeading, QT_TRANSLATE_NOOP("LabReport", "ЦЕЛЬ РАБОТЫ.")},
        {&LabReport::purposeLabel,
         QT_TRANSLATE_NOOP("LabReport",
                           "           Изучение причин, влияющих на сохранение остаточного зарядат "
                           "эффективность действия различных цепей, устраняющих остаточные заряды "
                           "на конденсаторах большой ёмкости.")},
        {&LabReport::taskLabel,
         QT_TRANSLATE_NOOP("LabReport",
                           "           Рассчитать по формуле оптимальное сопротивление    "
                           "разрядного резистора:                   ")},
        {&LabReport::formulaLabel, QT_TRANSLATE_NOOP("LabReport", "Rраз=t/2.3*Cф*lg(Uост/Uдоп)")},
        {&LabReport::resistanceCaption, QT_TRANSLATE_NOOP("LabReport", "Rраз=")},
        {&LabReport::tableHeading, QT_TRANSLATE_NOOP("LabReport", "Таблица значений t разряда.")},
        {&LabReport::circuitHeader, QT_TRANSLATE_NOOP("LabReport", "Цепь разряда.")},
        {&LabReport::residualVoltageHeader, QT_TRANSLATE_NOOP("LabReport", "U ост KB")},
        {&LabReport::dischargeTimeHeader, QT_TRANSLATE_NOOP("LabReport", "t разряда")},
        {&LabReport::filterPHeader, QT_TRANSLATE_NOOP("LabReport", "П - фильтр")},
        {&LabReport::filterGHeader, QT_TRANSLATE_NOOP("LabReport", "Г - фильтр")},
        {&LabReport::permissibleVoltageHeader, QT_TRANSLATE_NOOP("LabReport", "U доп B")},
        {&LabReport::filterGCaption,
         QT_TRANSLATE_NOOP("LabReport", "График зависимости t разряда от положения переключателя "
                                        "S2      (Г - образный фильтр)")},
        {&LabReport::filterPCaption,
         QT_TRANSLATE_NOOP("LabReport", "График зависимости t разряда от положения переключателя "
                                        "S2      (П - образный фильтр)")},
        {&LabReport::reportHeading,
         QT_TRANSLATE_NOOP("LabReport", "Отчет по лабораторной работе.")},
    };
    return texts;
}

namespace {

// A font of the design: family, character height in pixels at 96 pixels per inch, weight.
struct FontDesign {
    const char16_t* family;
    int pixelHeight;
    bool bold;
};
// Every label's font; the purpose heading's, a size larger; the bands' own, which the date
// takes as it has none of its own.
constexpr FontDesign labelFont{u"Times New Roman", 19, true};
constexpr FontDesign headingFont{u"Times New Roman", 21, true};
constexpr FontDesign bandFont{u"Arial", 13, false};

// How a label's text meets its box.
enum Fit {
    Autosize, // the box takes the text's size whenever the text is set; one line
    OneLine,  // a fixed box; one line, cut off at the box's edges
    WordWrap, // a fixed box; broken between words, lines below the box cut off
};

// The frame edges, for the table below.
constexpr unsigned L = FrameLeft, T = FrameTop, R = FrameRight, B = FrameBottom;

// The ruled line: 51 underscores.
constexpr char16_t underscores[] = u"___________________________________________________";

// The row numbers the table prints, a numeral per position of S2.
constexpr const char16_t* numerals[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
static_assert(kS2PositionCount <= int(std::size(numerals)), "a numeral for each row");

// A label of the design; the table's cells name their column and position instead.
struct LabelRow {
    Label* LabReport::*label = nullptr;
    QRect box;
    Fit fit = OneLine;
    unsigned frames = NoFrame;
    FontDesign font = labelFont;
    const char16_t* text = u"";
    std::array<Label*, kS2PositionCount> LabReport::*cells = nullptr;
    int position = 0; // 1..kS2PositionCount, in `cells`
};
struct PictureRow { // an image stretched over the box
    Picture* LabReport::*picture = nullptr;
    QRect box;
};
struct BandRow {
    Band* LabReport::*band;
    const char* name;
    QSize size;
    std::span<const LabelRow> labels;
    PictureRow picture = {};
};

} // namespace

// The document as designed, in pixels at 96 per inch. Each band lists its labels in drawing
// order, each with its box (left, top inside the band; width, height), how its text fits, the
// edges it frames, its font and the text it prints until the report sets one; every band and
// label is white, its text and frame lines black. The bands come last, each with its size and
// its contents.
struct LabReport::Design {
    static constexpr LabelRow date[] = {
        {&LabReport::dateField_, {440, 4, 129, 25}, Autosize, NoFrame, bandFont},
    };
    static constexpr LabelRow title[] = {
        {&LabReport::titleLabel_, {112, 8, 242, 22}, Autosize},
        {&LabReport::topicLabel_, {32, 32, 423, 22}, Autosize},
    };
    // The table of discharge times: a header 48 pixels high over a row of 22 per position of
    // S2; the voltage cells span the rows. A grid line exists where one of its cells draws it.
    // The Г chart's caption stands under the table, and the band ends with it.
    static constexpr int tableRowsTop = 336;
    static constexpr int tableRowHeight = 22;
    static constexpr int tableRowsHeight = tableRowHeight * kS2PositionCount;
    static constexpr QRect filterGCaptionBox{32, tableRowsTop + tableRowsHeight + 6, 553, 49};
    static constexpr int studentHeight = filterGCaptionBox.bottom() + 1;
    static constexpr LabelRow studentHead[] = {
        {&LabReport::performedByLabel_, {32, 8, 362, 22}, Autosize},
        {&LabReport::groupCaption_, {8, 32, 63, 22}, Autosize},
        {&LabReport::groupField_, {96, 32, 63, 22}, Autosize},
        {&LabReport::studentCaption_, {8, 56, 135, 22}, Autosize},
        {&LabReport::studentField_, {168, 56, 63, 22}, Autosize},
        {&LabReport::purposeHeading_, {160, 80, 158, 24}, Autosize, NoFrame, headingFont},
        {&LabReport::purposeLabel_, {8, 112, 593, 65}, WordWrap},
        {&LabReport::taskLabel_, {8, 178, 425, 47}, WordWrap},
        {&LabReport::formulaLabel_, {64, 232, 253, 22}, Autosize},
        {&LabReport::resistanceCaption_, {352, 232, 53, 22}, Autosize},
        {&LabReport::resistanceField_, {408, 232, 63, 22}, Autosize},
        {&LabReport::tableHeading_, {144, 256, 247, 22}, Autosize},
        {&LabReport::circuitHeader_, {32, 288, 153, 49}, WordWrap, L | T},
        {&LabReport::residualVoltageHeader_, {184, 288, 65, 49}, WordWrap, L | T},
        {&LabReport::dischargeTimeHeader_, {312, 288, 209, 22}, OneLine, T | R},
        {&LabReport::filterPHeader_, {416, 310, 105, 26}, OneLine, L | T | R},
        {&LabReport::filterGHeader_, {312, 310, 103, 22}, OneLine, T},
        {&LabReport::permissibleVoltageHeader_, {248, 288, 65, 49}, WordWrap, L | T | R},
    };
    // The rows in drawing order: the first row's number, the residual voltage, the other
    // rows' numbers, the permissible voltage, then the times row by row; the last row closes
    // the table at its bottom. The first number cell reaches under the voltage's left line.
    static constexpr auto studentTable = [] {
        std::array<LabelRow, 2 + 3 * kS2PositionCount> rows{};
        std::size_t i = 0;
        const auto top = [](int position) {
            return tableRowsTop + tableRowHeight * (position - 1);
        };
        const auto closing = [](int position) { return position == kS2PositionCount ? B : 0u; };
        const auto numberCell = [&](int position) {
            return LabelRow{.box = {32, top(position), position == 1 ? 153 : 152, tableRowHeight},
                            .frames = L | T | closing(position),
                            .text = numerals[position - 1],
                            .cells = &LabReport::rowNumberCells_,
                            .position = position};
        };
        rows[i++] = numberCell(1);
        rows[i++] = {&LabReport::residualVoltageCell_,
                     {184, tableRowsTop, 65, tableRowsHeight},
                     WordWrap,
                     L | T | B};
        for (int position = 2; position <= kS2PositionCount; ++position)
            rows[i++] = numberCell(position);
        rows[i++] = {&LabReport::permissibleVoltageCell_,
                     {248, tableRowsTop, 65, tableRowsHeight},
                     WordWrap,
                     L | T | B};
        for (int position = 1; position <= kS2PositionCount; ++position) {
            rows[i++] = {.box = {312, top(position), 103, tableRowHeight},
                         .frames = L | T | closing(position),
                         .cells = &LabReport::filterGTimeCells_,
                         .position = position};
            rows[i++] = {.box = {416, top(position), 105, tableRowHeight},
                         .frames = L | T | R | closing(position),
                         .cells = &LabReport::filterPTimeCells_,
                         .position = position};
        }
        return rows;
    }();
    static constexpr LabelRow studentTail[] = {
        {&LabReport::filterGCaption_, filterGCaptionBox, WordWrap},
    };
    static constexpr auto student = [] {
        std::array<LabelRow, std::size(studentHead) + studentTable.size() + std::size(studentTail)>
            rows{};
        auto out = std::copy(std::begin(studentHead), std::end(studentHead), rows.begin());
        out = std::copy(studentTable.begin(), studentTable.end(), out);
        std::copy(std::begin(studentTail), std::end(studentTail), out);
        return rows;
    }();
    static constexpr LabelRow filterPCaption[] = {
        {&LabReport::filterPCaption_, {32, 16, 553, 49}, WordWrap},
    };
    static constexpr LabelRow reportHeading[] = {
        {&LabReport::reportHeading_, {72, 8, 441, 28}, WordWrap},
    };
    static constexpr LabelRow ruledLine[] = {
        {&LabReport::ruledLine_, {24, 8, 561, 28}, WordWrap, NoFrame, labelFont, underscores},
    };
    static constexpr PictureRow filterGChart{&LabReport::filterGChart_, {16, 16, 569, 505}};
    static constexpr PictureRow filterPChart{&LabReport::filterPChart_, {16, 16, 569, 505}};

    static constexpr BandRow bands[] = {
        {&LabReport::dateBand_, "dateBand", {593, 33}, date},
        {&LabReport::titleBand_, "titleBand", {609, 57}, title},
        {&LabReport::studentBand_, "studentBand", {609, studentHeight}, student},
        {&LabReport::filterGChartBand_, "filterGChartBand", {601, 537}, {}, filterGChart},
        {&LabReport::filterPCaptionBand_, "filterPCaptionBand", {609, 65}, filterPCaption},
        {&LabReport::filterPChartBand_, "filterPChartBand", {601, 537}, {}, filterPChart},
        {&LabReport::reportHeadingBand_, "reportHeadingBand", {609, 41}, reportHeading},
        {&LabReport::ruledLineBand_, "ruledLineBand", {609, 41}, ruledLine},
    };
};

LabReport::LabReport(int ppi) : ppi_(ppi > 0 ? ppi : 96) {
    const auto s = [this](int v) { return scaleToPpi(v, ppi_); };
    const auto place = [&](QRect box) { return QPoint(s(box.left()), s(box.top())); };
    const auto size = [&](QSize designed) {
        return QSize(s(designed.width()), s(designed.height()));
    };
    const auto font = [&](FontDesign f) {
        return pixelFont(QString::fromUtf16(f.family), s(f.pixelHeight), f.bold);
    };
    for (const BandRow& row : Design::bands) {
        Band& band = bands_.emplace_back(QString::fromLatin1(row.name), size(row.size));
        this->*row.band = &band;
        for (const LabelRow& l : row.labels)
            (l.cells ? (this->*l.cells)[std::size_t(l.position - 1)] : this->*l.label) =
                &band.addLabel({.pos = place(l.box),
                                .size = size(l.box.size()),
                                .autosize = l.fit == Autosize,
                                .wordWrap = l.fit == WordWrap,
                                .frames = l.frames,
                                .font = font(l.font),
                                .text = QString::fromUtf16(l.text)});
        if (const PictureRow& p = row.picture; p.picture)
            this->*p.picture = &band.addPicture(place(p.box), size(p.box.size()));
    }
    for (const auto& [caption, field] :
         {std::pair{groupCaption_, groupField_}, std::pair{studentCaption_, studentField_},
          std::pair{resistanceCaption_, resistanceField_}})
        fieldsAfterCaptions_.push_back({caption, field, field->box().left(),
                                        field->box().left() - caption->box().right() - 1});
}

void LabReport::setTexts() {
    for (const LabelText& t : labelTexts())
        (this->*t.label)().setText(QCoreApplication::translate("LabReport", t.russian));
    for (const FieldAfterCaption& f : fieldsAfterCaptions_)
        f.field->moveLeftEdge(std::max(f.designLeft, f.caption->box().right() + 1 + f.gap));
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

void LabReport::setCharts(const QImage& filterG, const QImage& filterP) {
    filterGChart().setImage(filterG);
    filterPChart().setImage(filterP);
}

// The design's table has a row for each position of S2.
Label& LabReport::rowNumberCell(int position) {
    return *rowNumberCells_[std::size_t(std::clamp(position, 1, kS2PositionCount) - 1)];
}

Label& LabReport::dischargeTimeCell(Filter filter, int position) {
    // The Г column under "Г - фильтр", the П column under "П - фильтр"; a row per position.
    const PositionCells& column = filter == Filter::G ? filterGTimeCells_ : filterPTimeCells_;
    return *column[std::size_t(std::clamp(position, 1, kS2PositionCount) - 1)];
}

std::vector<const Band*> LabReport::bandOrder() const {
    std::vector<const Band*> order{dateBand_,         titleBand_,          studentBand_,
                                   filterGChartBand_, filterPCaptionBand_, filterPChartBand_,
                                   reportHeadingBand_};
    order.insert(order.end(), 10, ruledLineBand_);
    return order;
}

void LabReport::placeBands(Pages& pages) const {
    for (const Band* b : bandOrder())
        pages.addBand(*b);
}

} // namespace vlr16::report
