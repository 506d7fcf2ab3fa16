#pragma once
// The report of laboratory work No. 16: its eight bands with their labels and pictures,
// their texts in the installed translation's language and the placing of the bands on pages.
#include "report/engine/band.h"

#include <QImage>
#include <QString>
#include <vector>

namespace vlr16::report {

class Pages;

// One label's text in the source language, Russian (UTF-8).
struct LabelText {
    const char* label;
    const char* russian;
};
// The twenty labels the report sets on every build, in the order it sets them.
const std::vector<LabelText>& labelTexts();

// The values the report is filled with.
struct ReportData {
    QString date;
    QString group;
    QString surname;
    QString name;
    QString resistance;
};

class LabReport {
public:
    // Positions, sizes and font heights are the design's at 96 pixels per inch, scaled to ppi.
    explicit LabReport(int ppi = 96);

    int ppi() const { return ppi_; }
    const std::vector<Band>& bands() const { return bands_; }
    Band& band(const QString& name);
    const Band& band(const QString& name) const;
    Label& label(const QString& name);
    Picture& picture(const QString& name);

    // Sets the twenty language-dependent labels in the language of the installed translation
    // (Russian without one). A caption longer than its designed box pushes the field after it
    // on its line to the right, keeping the designed gap between them.
    void setTexts();
    // Sets the date, the group, "surname    name" and the resistance.
    void setData(const ReportData& data);
    void setCharts(const QImage& filterG, const QImage& filterP);

    // The fields and the table's cells by what they hold.
    enum class Filter { G, P };
    Label& dateField();
    Label& groupField();
    Label& studentField(); // "surname    name"
    Label& resistanceField();
    Label& residualVoltageCell();
    Label& permissibleVoltageCell();
    Label& dischargeTimeCell(Filter filter, int position); // position 1..3 of switch S2

    // The bands in the order they are printed: BandData, BandLR, BandStud, BandG1, BandZG2,
    // BandG2, BandOt, then BandL ten times.
    std::vector<const Band*> bandOrder() const;
    void placeBands(Pages& pages) const;

    static QString surnameAndName(const QString& surname, const QString& name);

private:
    // A field written after its caption on one line, with the field's designed left edge.
    struct FieldAfterCaption {
        QString caption;
        QString field;
        int designLeft;
        int gap;
    };

    int ppi_;
    std::vector<Band> bands_;
    std::vector<FieldAfterCaption> fieldsAfterCaptions_;
};

} // namespace vlr16::report
