#pragma once
// One small dialog interface for every box and system dialog the program shows,
// and the central default error handler. Tests replace the dialogs with a recorder.
#include "core/failure.h"

#include <QString>
#include <exception>
#include <utility>

class QWidget;
class QPrinter;

namespace vlr16 {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box with an OK button (the program's own four messages).
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The error box: the application's title, an error icon, the text as given.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A question box with the buttons Yes and No; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // The system's printer setup dialog; true when confirmed.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // The system's print dialog offering pages 1..pageCount with range selection, on the
    // system's printers only (no print to a file: "Сохранить в PDF" makes the file); true
    // when confirmed (the chosen range is then in printer.fromPage()/toPage()).
    virtual bool print(QWidget* parent, QPrinter& printer, int pageCount) = 0;
    // Whether the system has a printer to print on (the system's answer unless replaced).
    virtual bool hasPrinter();
    // The system's file dialog for saving, opened at the proposed path and showing the
    // files the filter names ("PDF (*.pdf)"); a name typed without an extension gets the
    // suffix ("pdf") before the dialog asks whether to replace a file of that name. A name
    // longer than file systems take, counted with the suffix that the dialog or the program
    // adds to it, keeps the dialog open and is said there. The chosen path, or empty when
    // cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter, const QString& suffix) = 0;
};

Dialogs& dialogs();
// The system's own dialogs, whatever replaces them.
Dialogs& systemDialogs();
// Replaces the dialogs (tests); nullptr restores the system's own.
void setDialogs(Dialogs* replacement);

QString applicationTitle();

// The message that a typed file name is longer than file systems take.
QString fileNameTooLongMessage();
// Whether to replace the file at the path, in the words of the system's file dialog.
QString replaceFileQuestion(const QString& path);

// The central default handler: shows the message in the error box, with the full stop rule.
void reportError(const QString& message, QWidget* parent = nullptr) noexcept;

// Runs one event handler. A failure ends it at the failing step and reaches the
// central handler; nothing is thrown past this point, so nothing crosses Qt's event loop.
// Returns true when the handler ran to its end.
template <class F> bool guarded(F&& handler, QWidget* parent = nullptr) noexcept {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const Failure& e) {
        reportError(e.message(), parent);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()), parent);
    } catch (...) {
        reportError(QStringLiteral("Unknown error"), parent);
    }
    return false;
}

} // namespace vlr16
