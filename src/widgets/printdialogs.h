#pragma once
// The system's printer dialogs behind Dialogs, one implementation per platform (chosen in
// src/widgets/CMakeLists.txt): Qt's page setup and print dialogs on a desktop
// (printdialogs.cpp); none in a browser, which has no printers (printdialogs_web.cpp).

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

} // namespace vlr16
