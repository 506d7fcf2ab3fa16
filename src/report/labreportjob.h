#pragma once
// One lab report, built from the lab state's values: the print handler that fills the
// document and places its bands, and the report component that pages, previews and prints it.
#include "report/engine/labreport.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vlr16 {

class ReportComponent;

// The values the report takes from the lab state when it is built.
struct ReportValues {
    QString language; // the language code ("ru", "kk")
    QString group;
    QString surname;
    QString name;
    QString resistance;
};

class LabReportJob {
public:
    explicit LabReportJob(std::function<ReportValues()> readValues);
    ~LabReportJob();
    LabReportJob(const LabReportJob&) = delete;
    LabReportJob& operator=(const LabReportJob&) = delete;

    ReportComponent& component() { return *component_; }
    report::LabReport& document() { return *document_; }

    // Builds the pages and shows them in the modal preview. Returns normally when the
    // preview closes or the build was cancelled; throws a Failure when the build failed.
    void previewModal(QWidget* parent);

    // The print handler: the language's texts, the date, the student's data, the
    // resistance, both charts read anew (G1.bmp, then P1.bmp), then the seventeen placements.
    void print(ReportComponent& report);

    // The name proposed for the report as a PDF file: <surname>_<group>_ЛР16.pdf, with every
    // character that cannot stand in a file name replaced by "_".
    static QString pdfFileName(const QString& surname, const QString& group);

    // Reads a Windows bitmap; a missing or unreadable one throws a Failure naming the file.
    static QImage loadBitmap(const QString& path);

private:
    std::function<ReportValues()> readValues_;
    std::unique_ptr<report::LabReport> document_;
    std::unique_ptr<ReportComponent> component_;
};

} // namespace vlr16
