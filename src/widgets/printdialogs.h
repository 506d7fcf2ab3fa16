#pragma once
// The system's printer dialogs behind Dialogs, one implementation per platform (chosen in
// src/widgets/CMakeLists.txt): Qt's page setup and print dialogs on a desktop
// (printdialogs.cpp); none in a browser, which has no printers (printdialogs_web.cpp).

class QPrinter;
class QWidget;

namespace vlr16 {

bool showPrinterSetupDialog(QWidget* parent, QPrinter& printer);
bool showPrintDialog(QWidget* parent, QPrinter& printer, int pageCount);

} // namespace vlr16
