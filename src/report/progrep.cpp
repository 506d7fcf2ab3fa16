/*
 * Joins the report component to the job that prints into it. The job gets a callback that reads
 * the language flag and four edit fields whenever it is called, and NRepVLR is a plain pointer to
 * the job's component.
 */
#include "report/progrep.h"

#include "entry/progstud.h"
#include "report/labreportjob.h"
#include "report/reportcomponent.h"
#include "screens/progpr.h"
#include "shell/screenset.h"
#include "widgets/components.h"

#include <QApplication>

namespace vlr16 {

TFormRep::TFormRep(ScreenSet& set)
    : set_(set), job_(std::make_unique<LabReportJob>([this] {
          return ScreenValues{set_.languageFlag(), set_.FormStud->CHEdit1->text(),
                              set_.FormStud->CHEdit2->text(), set_.FormStud->CHEdit3->text(),
                              set_.FormVLRP->CHEdit5->text()};
      })) {
    setObjectName(QStringLiteral("FormRep"));
    NRepVLR = &job_->component();
}

// Defined here because deleting through job_ needs the complete LabReportJob.
TFormRep::~TFormRep() = default;

void TFormRep::NRepVLRPrint() {
    job_->print(*NRepVLR);
}

void TFormRep::previewModal() {
    NRepVLR->previewModal(QApplication::activeWindow());
}

} // namespace vlr16
