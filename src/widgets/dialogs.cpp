#include "widgets/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace vlr16 {

namespace {

class SystemDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    void error(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool printerSetup(QWidget* parent, QPrinter& printer) override {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    bool print(QWidget* parent, QPrinter& printer, int pageCount) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, pageCount);
        printer.setFromTo(1, pageCount);
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile);
        return dialog.exec() == QDialog::Accepted;
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter);
    }
};

Dialogs*& replacement() {
    static Dialogs* current = nullptr;
    return current;
}

} // namespace

Dialogs& dialogs() {
    static SystemDialogs system;
    return replacement() ? *replacement() : system;
}

void setDialogs(Dialogs* dialogs) {
    replacement() = dialogs;
}

QString applicationTitle() {
    // In the installed translation's language: the boxes' titles follow the student's choice.
    return QCoreApplication::translate("Dialogs", "Виртуальная лабораторная работа № 16");
}

void reportError(const QString& message, QWidget* parent) noexcept {
    try {
        dialogs().error(parent, withFullStop(message));
    } catch (...) {
        // Nothing may leave the central handler; an error box that cannot be shown is lost.
    }
}

} // namespace vlr16
