#include "widgets/printdialogs.h"

namespace vlr16 {

// A browser has no printers: the report is printed from the browser's own PDF viewer
// (report/reportoutput.h), and these are never asked for.
bool showPrinterSetupDialog(QWidget*, QPrinter&) {
    return false;
}

bool showPrintDialog(QWidget*, QPrinter&, int) {
    return false;
}

bool systemHasPrinter() {
    return false;
}

} // namespace vlr16
