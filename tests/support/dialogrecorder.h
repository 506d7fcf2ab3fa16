/*
 * Tests construct a recorder, run the code that opens dialogs, then read the public lists and
 * counters. The overrides open no window: they note what they were asked and return at once, with
 * a preset flag or the result of a function the test supplied.
 */
#pragma once
// Replaces the program's dialogs for one test: records every message and error box and
// answers the print dialogs as told.
#include "widgets/dialogs.h"

#include <QPrinter>
#include <QStringList>
#include <functional>

namespace vlr16::testing {

class DialogRecorder : public Dialogs {
public:
    DialogRecorder() { setDialogs(this); }
    // Registers null, not whichever recorder was there before, so two recorders must not overlap
    // in lifetime.
    ~DialogRecorder() override { setDialogs(nullptr); }

    void message(QWidget*, const QString& text) override { messages << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    bool question(QWidget*, const QString& text) override {
        questions << text;
        return answer;
    }
    bool printerSetup(QWidget*, QPrinter& printer) override {
        ++printerSetups;
        // Calling an empty std::function throws, so an unset handler counts as a refusal.
        if (onPrinterSetup)
            return onPrinterSetup(printer);
        return false;
    }
    bool print(QWidget*, QPrinter& printer, int pageCount) override {
        ++prints;
        // Overwritten by each call; only `prints` tells a count of 0 from no call.
        lastPageCount = pageCount;
        if (onPrint)
            return onPrint(printer);
        return false;
    }

    bool hasPrinter() override { return printerInstalled; }

    QString saveFileName(QWidget*, const QString& title, const QString& proposed,
                         const QString& filter, const QString& suffix) override {
        // The four lists grow together, so the same index in each belongs to one call.
        saveTitles << title;
        proposedFiles << proposed;
        saveFilters << filter;
        saveSuffixes << suffix;
        return onSaveFileName ? onSaveFileName(proposed) : QString();
    }

    QStringList messages;
    QStringList errors;
    QStringList questions;
    bool answer = false; // to every question
    int printerSetups = 0;
    int prints = 0;
    int lastPageCount = 0;
    // Handlers get the caller's own printer by reference and can change its settings before
    // answering.
    std::function<bool(QPrinter&)> onPrinterSetup;
    std::function<bool(QPrinter&)> onPrint;
    bool printerInstalled = true; // the system's printers, as the print button finds them
    QStringList saveTitles;
    QStringList proposedFiles;
    QStringList saveFilters;
    QStringList saveSuffixes;
    std::function<QString(const QString&)> onSaveFileName; // none: cancelled
};

} // namespace vlr16::testing
