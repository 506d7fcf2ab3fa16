#pragma once
// One lab report, built from the lab state's values: the print handler that fills the
// document and places its bands, and the report component that pages, previews and prints it.
#include "labflow/labstate.h"
#include "report/engine/labreport.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <memory>

class QWidget;

namespace vlr16 {

class ReportComponent;

class LabReportJob {
    Q_DECLARE_TR_FUNCTIONS(LabReportJob)

public:
    // The job reads the lab state's values each time it builds; the state outlives it.
    explicit LabReportJob(const LabState& state);
    ~LabReportJob();
    LabReportJob(const LabReportJob&) = delete;
    LabReportJob& operator=(const LabReportJob&) = delete;

    ReportComponent& component() { return *component_; }
    report::LabReport& document() { return *document_; }

    // Builds the pages and shows them in the modal preview. Returns normally when the
    // preview closes or the build was cancelled; throws a Failure when the build failed.
    void previewModal(QWidget* parent);

    // The name proposed for the report as a PDF file: <surname>_<group>_ЛР16.pdf, the lab's
    // short name in the installed translation's language, with every character that cannot
    // stand in a file name replaced by "_".
    static QString pdfFileName(const Student& student);

    // Reads a Windows bitmap; a missing or unreadable one throws a Failure naming the file.
    static QImage loadBitmap(const QString& path);

private:
    // The component's handler: the translated texts, the date, the student's data, the
    // resistance, both charts read anew (G1.bmp, then P1.bmp), then the seventeen placements.
    void buildDocument(ReportComponent& report);

    const LabState& state_;
    std::unique_ptr<report::LabReport> document_;
    std::unique_ptr<ReportComponent> component_;
};

} // namespace vlr16
