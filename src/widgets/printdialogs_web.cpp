#include "widgets/printdialogs.h"

namespace vlr16 {

// A browser has no printers, and no file dialog of Qt's: the report is printed from the
// browser's own PDF viewer and saved as the browser's download (report/reportoutput_web.cpp),
// and these are never asked for.
bool showPrinterSetupDialog(QWidget*, QPrinter&) {
    return false;
}

bool showPrintDialog(QWidget*, QPrinter&, int) {
    return false;
}

bool systemHasPrinter() {
    return false;
}

QString showSaveFileDialog(QWidget*, const QString&, const QString&, const QString&,
                           const QString&) {
    return {};
}

} // namespace vlr16
