#pragma once
// Where the report's pages leave the program, one implementation per platform (chosen in
// src/report/CMakeLists.txt): on a desktop the printer, its setup and print dialogs and PDF
// files (reportoutput.cpp); in a browser, which has no printers, the PDF handed to the
// browser as a download or to its own PDF viewer, from which the student prints
// (reportoutput_web.cpp). The preview window's buttons call these inside guarded(): a
// failure throws.

class QWidget;

namespace vlr16 {

class ReportComponent;

namespace reportoutput {

// Whether there is a printer to set up (the preview shows its setup button then).
bool hasPrinterSetup();
// The printer setup; true when confirmed (the caller then builds the pages anew).
bool setUpPrinter(ReportComponent& report, QWidget* parent);
// Prints the pages the student chooses (currentPage counted from 0, for "current page").
// True when the pages went out (the preview closes then); false when the student cancelled.
bool printChosenPages(ReportComponent& report, int currentPage, QWidget* parent);
// Prints one page (counted from 0) at once.
void printPage(ReportComponent& report, int page, QWidget* parent);
// Saves the pages as a PDF file under the name the student confirms.
void savePdf(ReportComponent& report, QWidget* parent);

} // namespace reportoutput
} // namespace vlr16
