#include "report/labreportjob.h"

#include "core/datafolder.h"
#include "core/failure.h"
#include "core/files.h"
#include "report/engine/bitmapimage.h"
#include "report/reportcomponent.h"

#include <QDate>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace vlr16 {

LabReportJob::LabReportJob(const LabState& state)
    : state_(state),
      document_(std::make_unique<report::LabReport>(ReportComponent::screenPpi().height())),
      component_(std::make_unique<ReportComponent>()) {
    component_->buildDocument = [this](ReportComponent& report) { buildDocument(report); };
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

namespace {

// What a character of a typed text is in a file name.
enum class InName { Kept, Dropped, Replaced };

InName inName(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format: // bidirectional controls, invisible marks
        return InName::Dropped;
    case QChar::Other_Control:
    case QChar::Other_Surrogate:     // half of a character
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return InName::Replaced;
    default:
        break;
    }
    // Beyond the first plane (emoji and the like), and what no file name may hold.
    if (c > 0xFFFF || QStringView(u"/\\:*?\"<>|").contains(QChar(char16_t(c))))
        return InName::Replaced;
    return InName::Kept;
}

// A typed text as a part of a file name, one character as the reader sees it (a grapheme) at
// a time: a character that holds anything a name should not becomes one "_", one made only
// of invisible marks goes, and the part stops before a character that would pass mostBytes
// of UTF-8.
QString namePart(const QString& typed, qsizetype mostBytes) {
    const QString text = typed.trimmed();
    QString part;
    qsizetype bytes = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1;
         start = end, end = graphemes.toNextBoundary()) {
        QString kept;
        bool replaced = false;
        for (qsizetype i = start; i < end; ++i) {
            // A surrogate without its other half stays a surrogate, and is replaced.
            char32_t c = text[i].unicode();
            if (text[i].isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            switch (inName(c)) {
            case InName::Kept:
                kept += QString::fromUcs4(&c, 1);
                break;
            case InName::Replaced:
                replaced = true;
                break;
            case InName::Dropped:
                break;
            }
        }
        const QString character = replaced ? QStringLiteral("_") : kept;
        const qsizetype size = character.toUtf8().size();
        if (bytes + size > mostBytes)
            break;
        part += character;
        bytes += size;
    }
    while (part.startsWith(u'.')) // no hidden file, no "..": the name stays in its folder
        part[0] = u'_';
    return part;
}

} // namespace

QString LabReportJob::pdfFileName(const Student& student) {
    // At most this many bytes of UTF-8 for each part, so that the whole name stays within the
    // 255 bytes that every file system takes.
    //: The lab's short name at the end of the proposed PDF file's name.
    const QString lab = namePart(tr("ЛР16"), 15);
    const qsizetype mostBytesOfPart = (255 - 2 - 4 - lab.toUtf8().size()) / 2; // "_", "_", ".pdf"
    return QStringLiteral("%1_%2_%3.pdf")
        .arg(namePart(student.surname, mostBytesOfPart), namePart(student.group, mostBytesOfPart),
             lab);
}

void LabReportJob::buildDocument(ReportComponent& report) {
    const Student& student = state_.student;
    // The print job's title, in the language the report is built in.
    report.documentName = tr("Отчет о проделанной лабораторной работе");
    report.pdfFileName = pdfFileName(student);
    report::LabReport& doc = *document_;
    doc.setTexts();
    doc.setData({.date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                 .group = student.group,
                 .surname = student.surname,
                 .name = student.name,
                 .resistance = state_.resistance()});
    const QImage filterG = loadBitmap(dataFilePath(QStringLiteral("G1.bmp")));
    doc.filterGChart().setImage(filterG);
    const QImage filterP = loadBitmap(dataFilePath(QStringLiteral("P1.bmp")));
    doc.filterPChart().setImage(filterP);

    for (const report::Band* band : doc.bandOrder())
        report.addBand(*band);
}

} // namespace vlr16
