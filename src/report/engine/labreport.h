#pragma once
// The report of laboratory work No. 16: its eight bands with their labels and pictures,
// their texts in the installed translation's language and the placing of the bands on pages.
// Every band, label and picture is reached by what it holds; where each stands, how it frames
// and which font it takes is the design table in labreport.cpp.
#include "core/s2positions.h"
#include "report/engine/band.h"

#include <QImage>
#include <QString>
#include <array>
#include <deque>
#include <vector>

namespace vlr16::report {

class LabReport;
class Pages;

// One label's text in the source language, Russian (UTF-8).
struct LabelText {
    Label& (LabReport::*label)();
    const char* russian;
};
// The twenty labels the report sets on every build, in the order it sets them.
const std::vector<LabelText>& labelTexts();

// The values the report is filled with; built by name ({.date = ..., .group = ...}), never by
// position, so a field stands beside those the report shows it with. Every field has its
// default, so a construction names only what it sets.
struct ReportData {
    QString date{};
    QString group{};
    QString surname{};
    QString name{};
    QString resistance{};
};

class LabReport {
public:
    // Positions, sizes and font heights are the design's at 96 pixels per inch, scaled to ppi.
    explicit LabReport(int ppi = 96);
    LabReport(const LabReport&) = delete;
    LabReport& operator=(const LabReport&) = delete;

    int ppi() const { return ppi_; }

    // Sets the twenty language-dependent labels in the language of the installed translation
    // (Russian without one). A caption longer than its designed box pushes the field after it
    // on its line to the right, keeping the designed gap between them.
    void setTexts();
    // Sets the date, the group, "surname    name" and the resistance.
    void setData(const ReportData& data);
    void setCharts(const QImage& filterG, const QImage& filterP);

    // The bands in the order they are printed: the date, the title, the student, the Г chart,
    // the П chart's caption, the П chart, the report's heading, then the ruled line ten times.
    std::vector<const Band*> bandOrder() const;
    void placeBands(Pages& pages) const;

    static QString surnameAndName(const QString& surname, const QString& name);

    enum class Filter { G, P };

    // The bands by what they hold.
    const Band& dateBand() const { return *dateBand_; }
    const Band& titleBand() const { return *titleBand_; }
    const Band& studentBand() const { return *studentBand_; }
    const Band& filterGChartBand() const { return *filterGChartBand_; }
    const Band& filterPCaptionBand() const { return *filterPCaptionBand_; }
    const Band& filterPChartBand() const { return *filterPChartBand_; }
    const Band& reportHeadingBand() const { return *reportHeadingBand_; }
    const Band& ruledLineBand() const { return *ruledLineBand_; }

    // The labels and pictures by what they hold, band by band.
    Label& dateField() { return *dateField_; }

    Label& titleLabel() { return *titleLabel_; } // "Laboratory work No. 16."
    Label& topicLabel() { return *topicLabel_; }

    Label& performedByLabel() { return *performedByLabel_; } // "... performed by the student."
    Label& groupCaption() { return *groupCaption_; }
    Label& groupField() { return *groupField_; }
    Label& studentCaption() { return *studentCaption_; }
    Label& studentField() { return *studentField_; } // "surname    name"
    Label& purposeHeading() { return *purposeHeading_; }
    Label& purposeLabel() { return *purposeLabel_; }
    Label& taskLabel() { return *taskLabel_; } // compute the discharge resistor
    Label& formulaLabel() { return *formulaLabel_; }
    Label& resistanceCaption() { return *resistanceCaption_; } // "Rраз="
    Label& resistanceField() { return *resistanceField_; }
    Label& tableHeading() { return *tableHeading_; }
    // The table of discharge times: its headers, its cells, and under it the Г chart's caption.
    Label& circuitHeader() { return *circuitHeader_; } // over the row numbers
    Label& residualVoltageHeader() { return *residualVoltageHeader_; }
    Label& permissibleVoltageHeader() { return *permissibleVoltageHeader_; }
    Label& dischargeTimeHeader() { return *dischargeTimeHeader_; } // over both time columns
    Label& filterGHeader() { return *filterGHeader_; }
    Label& filterPHeader() { return *filterPHeader_; }
    Label& rowNumberCell(int position); // "1", "2", …: position 1..kS2PositionCount of S2
    Label& residualVoltageCell() { return *residualVoltageCell_; }       // spans every row
    Label& permissibleVoltageCell() { return *permissibleVoltageCell_; } // spans every row
    Label& dischargeTimeCell(Filter filter, int position);
    Label& filterGCaption() { return *filterGCaption_; }

    Picture& filterGChart() { return *filterGChart_; }
    Label& filterPCaption() { return *filterPCaption_; }
    Picture& filterPChart() { return *filterPChart_; }
    Label& reportHeading() { return *reportHeading_; }
    Label& ruledLine() { return *ruledLine_; }

private:
    struct Design; // the design table, in labreport.cpp

    // A field written after its caption on one line, with the field's designed left edge.
    struct FieldAfterCaption {
        const Label* caption;
        Label* field;
        int designLeft;
        int gap;
    };

    int ppi_;
    std::deque<Band> bands_; // stable references
    std::vector<FieldAfterCaption> fieldsAfterCaptions_;

    Band* dateBand_ = nullptr;
    Band* titleBand_ = nullptr;
    Band* studentBand_ = nullptr;
    Band* filterGChartBand_ = nullptr;
    Band* filterPCaptionBand_ = nullptr;
    Band* filterPChartBand_ = nullptr;
    Band* reportHeadingBand_ = nullptr;
    Band* ruledLineBand_ = nullptr;

    Label* dateField_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* topicLabel_ = nullptr;
    Label* performedByLabel_ = nullptr;
    Label* groupCaption_ = nullptr;
    Label* groupField_ = nullptr;
    Label* studentCaption_ = nullptr;
    Label* studentField_ = nullptr;
    Label* purposeHeading_ = nullptr;
    Label* purposeLabel_ = nullptr;
    Label* taskLabel_ = nullptr;
    Label* formulaLabel_ = nullptr;
    Label* resistanceCaption_ = nullptr;
    Label* resistanceField_ = nullptr;
    Label* tableHeading_ = nullptr;
    Label* circuitHeader_ = nullptr;
    Label* residualVoltageHeader_ = nullptr;
    Label* permissibleVoltageHeader_ = nullptr;
    Label* dischargeTimeHeader_ = nullptr;
    Label* filterGHeader_ = nullptr;
    Label* filterPHeader_ = nullptr;
    Label* residualVoltageCell_ = nullptr;
    Label* permissibleVoltageCell_ = nullptr;
    // A cell per position of S2, the first position's first: the row numbers and the two
    // columns of times.
    using PositionCells = std::array<Label*, kS2PositionCount>;
    PositionCells rowNumberCells_{};
    PositionCells filterGTimeCells_{};
    PositionCells filterPTimeCells_{};
    Label* filterGCaption_ = nullptr;
    Picture* filterGChart_ = nullptr;
    Label* filterPCaption_ = nullptr;
    Picture* filterPChart_ = nullptr;
    Label* reportHeading_ = nullptr;
    Label* ruledLine_ = nullptr;
};

} // namespace vlr16::report
