#include "widgets/dialogs.h"

#include "widgets/printdialogs.h"
#include "widgets/screen.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace vlr16 {

namespace {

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
        return showSaveFileDialog(shownWindow(parent), title, proposed, filter, suffix);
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
