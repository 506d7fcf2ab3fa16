#pragma once
// The system's printer and file dialogs behind Dialogs, one implementation per platform
// (chosen in src/widgets/CMakeLists.txt): Qt's page setup, print and file dialogs on a desktop
// (printdialogs.cpp); none in a browser, which has no printers and takes a file as a download
// (printdialogs_web.cpp; report/reportoutput_web.cpp).

#include <QString>

class QPrinter;
class QWidget;

namespace vlr16 {

bool showPrinterSetupDialog(QWidget* parent, QPrinter& printer);
// Qt's print dialog on the system's printers only. Qt's own "Print to File (PDF)" is left
// out: the dialog opens the file named there itself to check it, before the program can
// judge it, and a pipe at that name would hold the program for good. "Сохранить в PDF"
// writes the same PDF the program's safe way.
bool showPrintDialog(QWidget* parent, QPrinter& printer, int pageCount);
// Whether the system has a printer; never in a browser.
bool systemHasPrinter();
// Qt's file dialog for saving, as Dialogs::saveFileName says; empty when cancelled, and always
// in a browser.
QString showSaveFileDialog(QWidget* parent, const QString& title, const QString& proposed,
                           const QString& filter, const QString& suffix);

} // namespace vlr16
