#pragma once
// The progress window shown while the report's pages are built or printed.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vlr16 {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow();

    // A new page was started while building: "Page N", the bar swings by 10.
    void buildingPage(int pagesSoFar);
    // Page number (from 1) of count is being printed.
    void printingPage(int number, int count);

    bool cancelRequested() const { return cancel_; }

    // Lets pending window messages through (so "Отменить" can be pressed).
    static void letMessagesThrough();

    // The next position of the swinging bar: up by 10 from an even position (at most 99),
    // down by 10 from an odd one (at least 0).
    static int swing(int position);

public slots:
    void reject() override {} // no closing by Esc; only "Отменить" stops the work

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
    QProgressBar* bar_;
    QLabel* label_;
    QPushButton* cancelButton_;
    bool cancel_ = false;
};

} // namespace vlr16
