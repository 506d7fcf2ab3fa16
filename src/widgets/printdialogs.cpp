#include "widgets/printdialogs.h"

#include "widgets/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vlr16 {

namespace {

// Qt's dialog for saving, which tells why it stays open when the typed name is longer than
// the folder's file system takes (Qt's own dialog stays open without a word). The name is
// judged as it will be written: Qt adds the default suffix only to a name without any
// extension, and the program adds it to every other name that lacks it (report/reportoutput.h).
class SaveFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QString path = selectedFiles().value(0);
        if (!path.isEmpty() &&
            nameAsWritten(QFileInfo(path).fileName()).toUtf8().size() > kMostNameBytes) {
            reportError(fileNameTooLongMessage(), this);
            return;
        }
        QFileDialog::accept();
    }

private:
    static constexpr qsizetype kMostNameBytes = 255; // what Linux and Windows file systems take

    QString nameAsWritten(const QString& name) const {
        const QString suffix = defaultSuffix();
        if (suffix.isEmpty() || name.endsWith(u'.' + suffix, Qt::CaseInsensitive))
            return name;
        return name + u'.' + suffix;
    }
};

} // namespace

bool showPrinterSetupDialog(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool showPrintDialog(QWidget* parent, QPrinter& printer, int pageCount) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    printer.setFromTo(1, pageCount);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}

bool systemHasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString showSaveFileDialog(QWidget* parent, const QString& title, const QString& proposed,
                           const QString& filter, const QString& suffix) {
    SaveFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace vlr16
