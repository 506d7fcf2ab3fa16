/*
 * Shows how far building or printing has come and records a wish to cancel. The busy caller
 * reports pages through buildingPage or printingPage and has to call letMessagesThrough in
 * between, as clicks and repaints wait until events are processed.
 */
#include "report/progresswindow.h"
#include "widgets/screen.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace vlr16 {

ProgressWindow::ProgressWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("reportProgress"));
    setWindowTitle(tr("Идет подготовка страниц, подождите пожалуйста"));
    // Application-modal: while pages are built or printed no other window reacts.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(449, 96);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(8, 8, 433, 18);
    bar_->setAccessibleName(QStringLiteral("Progress"));

    label_ = new QLabel(tr("Страница: "), this);
    label_->setObjectName(QStringLiteral("pageLabel"));
    label_->setGeometry(8, 36, 320, 20);

    cancelButton_ = new QPushButton(tr("Отменить"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(344, 60, 97, 28);
    // Only sets a flag, and stops nothing by itself.
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel_ = true; });
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_)
        return;
    centred_ = true; // centred on the desktop, frame included, when first shown
    centreOnDesktop(this);
}

// Whether the value is even or odd carries the direction: even values rise 0, 10 up to 90, then
// 100 is capped to 99; odd values fall 89, 79 down to 9, then -1 is raised to 0 and the rise
// begins again.
int ProgressWindow::swing(int position) {
    return position % 2 == 0 ? std::min(position + 10, 99) : std::max(position - 10, 0);
}

void ProgressWindow::buildingPage(int pagesSoFar) {
    label_->setText(QStringLiteral("Page %1").arg(pagesSoFar));
    bar_->setValue(swing(bar_->value()));
}

void ProgressWindow::printingPage(int number, int count) {
    setWindowTitle(QStringLiteral("Printing is in progress, please wait"));
    label_->setText(QStringLiteral("Page %1 from %2").arg(number).arg(count));
    // Whole percent, rounded down: page 2 of 3 gives 66. A count of 0 gives 0 instead of a
    // division by zero.
    bar_->setValue(count > 0 ? number * 100 / count : 0);
}

void ProgressWindow::letMessagesThrough() {
    QCoreApplication::processEvents();
}

} // namespace vlr16
