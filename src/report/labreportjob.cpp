#include "report/labreportjob.h"

#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "report/engine/bitmapimage.h"
#include "report/reportcomponent.h"

#include <QDate>
#include <QLocale>

namespace vlr16 {

LabReportJob::LabReportJob(const LabState& state)
    : state_(state),
      document_(std::make_unique<report::LabReport>(ReportComponent::screenPpi().height())),
      component_(std::make_unique<ReportComponent>()) {
    component_->documentName = tr("Отчет о проделанной лабораторной работе");
    component_->onPrint = [this](ReportComponent& report) { print(report); };
}

LabReportJob::~LabReportJob() = default;

void LabReportJob::previewModal(QWidget* parent) {
    component_->previewModal(parent);
}

QImage LabReportJob::loadBitmap(const QString& path) {
    const QImage image = report::decodeBitmap(readWholeFile(path));
    if (image.isNull())
        throw Failure(cannotOpenMessage(path, QStringLiteral("Bitmap image is not valid")));
    return image;
}

QString LabReportJob::pdfFileName(const QString& surname, const QString& group) {
    const auto part = [](QString s) {
        s = s.trimmed();
        for (QChar& c : s)
            if (c.category() == QChar::Other_Control || c.isSurrogate() ||
                QStringLiteral("/\\:*?\"<>|").contains(c))
                c = u'_';
        while (s.startsWith(u'.')) // no hidden file, no "..": the name stays in its folder
            s[0] = u'_';
        return s;
    };
    return QStringLiteral("%1_%2_ЛР16.pdf").arg(part(surname), part(group));
}

void LabReportJob::print(ReportComponent& report) {
    const Student& student = state_.student;
    report.pdfFileName = pdfFileName(student.surname, student.group);
    report::LabReport& doc = *document_;
    doc.setTexts();
    doc.setData({QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                 student.group, student.surname, student.name, state_.resistance()});
    const QImage filterG = loadBitmap(dataFilePath(QStringLiteral("G1.bmp")));
    doc.picture(QStringLiteral("IG1")).setImage(filterG);
    const QImage filterP = loadBitmap(dataFilePath(QStringLiteral("P1.bmp")));
    doc.picture(QStringLiteral("IG2")).setImage(filterP);

    for (const report::Band* band : doc.bandOrder())
        report.addBand(*band);
}

} // namespace vlr16
