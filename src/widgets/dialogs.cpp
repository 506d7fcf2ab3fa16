#include "widgets/dialogs.h"

#include "widgets/printdialogs.h"
#include "widgets/screen.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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

class SystemDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                        shownWindow(parent));
        box.exec();
    }
    void error(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                        shownWindow(parent));
        box.exec();
    }
    bool question(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                        QMessageBox::Yes | QMessageBox::No, shownWindow(parent));
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    bool printerSetup(QWidget* parent, QPrinter& printer) override {
        return showPrinterSetupDialog(shownWindow(parent), printer);
    }
    bool print(QWidget* parent, QPrinter& printer, int pageCount) override {
        return showPrintDialog(shownWindow(parent), printer, pageCount);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter, const QString& suffix) override {
        SaveFileDialog dialog(shownWindow(parent), title, proposed, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(proposed);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }
};

Dialogs*& replacement() {
    static Dialogs* current = nullptr;
    return current;
}

} // namespace

bool Dialogs::hasPrinter() {
    return systemHasPrinter();
}

Dialogs& systemDialogs() {
    static SystemDialogs system;
    return system;
}

Dialogs& dialogs() {
    return replacement() ? *replacement() : systemDialogs();
}

void setDialogs(Dialogs* dialogs) {
    replacement() = dialogs;
}

QString applicationTitle() {
    // In the installed translation's language: the boxes' titles follow the student's choice.
    return QCoreApplication::translate("Dialogs", "Виртуальная лабораторная работа № 16");
}

QString fileNameTooLongMessage() {
    return QCoreApplication::translate("Dialogs", "Имя файла слишком длинное");
}

QString replaceFileQuestion(const QString& path) {
    // The words of Qt's own file dialog, in the language of Qt's installed translation (not
    // a text of the program's own translations, hence not a literal here).
    static const char* const question = "%1 already exists.\nDo you want to replace it?";
    return QCoreApplication::translate("QFileDialog", question).arg(QFileInfo(path).fileName());
}

void reportError(const QString& message, QWidget* parent) noexcept {
    try {
        dialogs().error(parent, withFullStop(message));
    } catch (...) {
        // Nothing may leave the central handler; an error box that cannot be shown is lost.
    }
}

} // namespace vlr16
