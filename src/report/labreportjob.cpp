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
    // At most this many bytes of UTF-8 for each part, so that the whole name stays within the
    // 255 bytes that every file system takes.
    const auto part = [](const QString& typed, qsizetype mostBytes) {
        QString s;
        for (const QChar c : typed.trimmed()) {
            if (c.category() == QChar::Other_Format) // bidirectional controls, invisible marks
                continue;
            s += c.category() == QChar::Other_Control || c.isSurrogate() ||
                         QStringLiteral("/\\:*?\"<>|").contains(c)
                     ? QChar(u'_')
                     : c;
        }
        while (s.startsWith(u'.')) // no hidden file, no "..": the name stays in its folder
            s[0] = u'_';
        s.truncate(mostBytes); // a character takes at least one byte
        while (s.toUtf8().size() > mostBytes)
            s.chop(1);
        return s;
    };
    //: The lab's short name at the end of the proposed PDF file's name.
    const QString lab = part(tr("ЛР16"), 15);
    const qsizetype mostBytesOfPart = (255 - 2 - 4 - lab.toUtf8().size()) / 2; // "_", "_", ".pdf"
    return QStringLiteral("%1_%2_%3.pdf")
        .arg(part(surname, mostBytesOfPart), part(group, mostBytesOfPart), lab);
}

void LabReportJob::print(ReportComponent& report) {
    const Student& student = state_.student;
    // The print job's title, in the language the report is built in.
    report.documentName = tr("Отчет о проделанной лабораторной работе");
    report.pdfFileName = pdfFileName(student.surname, student.group);
    report::LabReport& doc = *document_;
    doc.setTexts();
    doc.setData({QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                 student.group, student.surname, student.name, state_.resistance()});
    const QImage filterG = loadBitmap(dataFilePath(QStringLiteral("G1.bmp")));
    doc.filterGChart().setImage(filterG);
    const QImage filterP = loadBitmap(dataFilePath(QStringLiteral("P1.bmp")));
    doc.filterPChart().setImage(filterP);

    for (const report::Band* band : doc.bandOrder())
        report.addBand(*band);
}

} // namespace vlr16
