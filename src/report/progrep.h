#pragma once
// The holder of the report document (never shown itself).
#include <QObject>
#include <memory>

namespace vlr16 {

class ScreenSet;
class LabReportJob;
class ReportComponent;

class TFormRep : public QObject {
    Q_OBJECT
public:
    explicit TFormRep(ScreenSet& set);
    ~TFormRep() override;

    // Builds the pages and shows them in the modal preview. Returns normally when the
    // preview closes or the build was cancelled; throws a Failure when the build failed.
    void previewModal();

    // The report component (its print handler is NRepVLRPrint) and the document.
    ReportComponent* NRepVLR;
    LabReportJob& job() { return *job_; }
    void NRepVLRPrint();

private:
    ScreenSet& set_;
    std::unique_ptr<LabReportJob> job_;
};

} // namespace vlr16
