#include "report/previewwindow.h"

#include "report/reportcomponent.h"
#include "report/reportoutput.h"
#include "widgets/dialogs.h"
#include "widgets/screen.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace vlr16 {

PageView::PageView(ReportComponent& report, QWidget* parent)
    : QWidget(parent), report_(report), surround_(Qt::gray) {
    setObjectName(QStringLiteral("PageView"));
    setAccessibleName(QStringLiteral("Page"));
}

void PageView::setPageRect(const QRect& rect, const QColor& surround) {
    pageRect_ = rect;
    surround_ = surround;
    update();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), surround_);
    if (page_ < 0 || page_ >= report_.pageCount() || pageRect_.isEmpty())
        return;
    painter.fillRect(pageRect_, Qt::white);
    report_.pages().page(page_).replay(painter, QRectF(pageRect_));
}

QToolButton* PreviewWindow::addButton(const QString& name, const QString& hint, int standardIcon) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    return button;
}

PreviewWindow::PreviewWindow(ReportComponent& report, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      report_(report) {
    setObjectName(QStringLiteral("fmNormalPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setModal(true);
    setSizeGripEnabled(true);

    btnFirst =
        addButton(QStringLiteral("btnFirst"), tr("На первый лист"), QStyle::SP_MediaSkipBackward);
    btnPrior = addButton(QStringLiteral("btnPrior"), tr("На предыдущий лист"),
                         QStyle::SP_MediaSeekBackward);
    btnNext =
        addButton(QStringLiteral("btnNext"), tr("На следующий лист"), QStyle::SP_MediaSeekForward);
    btnLast =
        addButton(QStringLiteral("btnLast"), tr("На последний лист"), QStyle::SP_MediaSkipForward);
    btnZoom = addButton(QStringLiteral("btnZoom"), tr("Масштабирование"),
                        QStyle::SP_FileDialogContentsView);
    btnSetup = addButton(QStringLiteral("btnSetup"), tr("Настройка печати"),
                         QStyle::SP_FileDialogDetailedView);
    btnPrint =
        addButton(QStringLiteral("btnPrint"), tr("Печатать все"), QStyle::SP_DialogSaveButton);
    btnPdf = addButton(QStringLiteral("btnPdf"), tr("Сохранить в PDF"), QStyle::SP_FileIcon);
    btnPdf->setIcon(QIcon::fromTheme(QStringLiteral("application-pdf"), btnPdf->icon()));
    btnPdf->setText(QStringLiteral("PDF")); // a page icon alone says little
    btnPdf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnExit = addButton(QStringLiteral("btnExit"), tr("Выход"), QStyle::SP_DialogCloseButton);
    if (!reportoutput::hasPrinterSetup())
        btnSetup->hide();
    btnStretch = addButton(QStringLiteral("btnStretch"), tr("Распахнуть окно по вертикали"),
                           QStyle::SP_TitleBarMaxButton);

    zoomMenu = new QMenu(this);
    auto* zooms = new QActionGroup(this);
    zooms->setExclusive(true);
    actByHeight = zoomMenu->addAction(QStringLiteral("By &Height"));
    actByWidth = zoomMenu->addAction(QStringLiteral("By &Width"));
    actAsIs = zoomMenu->addAction(QStringLiteral("&As Is"));
    for (QAction* action : {actByHeight, actByWidth, actAsIs}) {
        action->setCheckable(true);
        zooms->addAction(action);
    }
    actByHeight->setChecked(true);
    btnZoom->setMenu(zoomMenu);
    btnZoom->setPopupMode(QToolButton::InstantPopup);
    connect(actByHeight, &QAction::triggered, this, [this] { setZoom(Zoom::ByHeight); });
    connect(actByWidth, &QAction::triggered, this, [this] { setZoom(Zoom::ByWidth); });
    connect(actAsIs, &QAction::triggered, this, [this] { setZoom(Zoom::AsIs); });

    pageLabel = new QLabel(this);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    pageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(2, 2, 2, 2);
    toolbar->setSpacing(1);
    for (QToolButton* button :
         {btnFirst, btnPrior, btnNext, btnLast, btnZoom, btnSetup, btnPrint, btnPdf, btnExit})
        toolbar->addWidget(button);
    toolbar->addWidget(pageLabel, 1);
    toolbar->addWidget(btnStretch);

    area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("pageArea"));
    area->setWidgetResizable(false);
    area->setFrameShape(QFrame::NoFrame);
    view = new PageView(report_, area);
    area->setWidget(view);
    area->viewport()->installEventFilter(this);

    actPrintPage = new QAction(QStringLiteral("&Print Page"), view);
    view->addAction(actPrintPage);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(toolbar);
    layout->addWidget(area, 1);

    connect(btnFirst, &QToolButton::clicked, this, [this] { firstClick(); });
    connect(btnPrior, &QToolButton::clicked, this, [this] { priorClick(); });
    connect(btnNext, &QToolButton::clicked, this, [this] { nextClick(); });
    connect(btnLast, &QToolButton::clicked, this, [this] { lastClick(); });
    connect(btnSetup, &QToolButton::clicked, this, [this] { setupClick(); });
    connect(btnPrint, &QToolButton::clicked, this, [this] { printClick(); });
    connect(btnPdf, &QToolButton::clicked, this, [this] { pdfClick(); });
    connect(btnExit, &QToolButton::clicked, this, &QDialog::reject);
    connect(btnStretch, &QToolButton::clicked, this, [this] { stretchClick(); });
    connect(actPrintPage, &QAction::triggered, this, [this] { printPageClick(); });

    resize(761, 620);
    updateControls();
    refit();
}

void PreviewWindow::showPage(int index) {
    const int count = report_.pageCount();
    const int page = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    if (page != current_) { // a new page is shown from its top
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
    current_ = page;
    view->setPage(current_);
    updateControls();
}

void PreviewWindow::firstClick() {
    showPage(0);
}
void PreviewWindow::priorClick() {
    showPage(current_ - 1);
}
void PreviewWindow::nextClick() {
    showPage(current_ + 1);
}
void PreviewWindow::lastClick() {
    showPage(report_.pageCount() - 1);
}

void PreviewWindow::setZoom(Zoom zoom) {
    zoom_ = zoom;
    actByHeight->setChecked(zoom == Zoom::ByHeight);
    actByWidth->setChecked(zoom == Zoom::ByWidth);
    actAsIs->setChecked(zoom == Zoom::AsIs);
    refit();
}

void PreviewWindow::updateControls() {
    const int count = report_.pageCount();
    const bool any = count > 0;
    btnFirst->setEnabled(any && current_ != 0);
    btnPrior->setEnabled(any && current_ != 0);
    btnNext->setEnabled(any && current_ != count - 1);
    btnLast->setEnabled(any && current_ != count - 1);
    btnZoom->setEnabled(any);
    btnPdf->setEnabled(any);
    actPrintPage->setEnabled(any);
    const QString text = any ? QStringLiteral("Page %1 from %2   ").arg(current_ + 1).arg(count)
                             : QStringLiteral("No data to print");
    pageLabel->setText(text);
    pageLabel->setAccessibleName(text);
}

void PreviewWindow::refit() {
    if (fitting_)
        return;
    fitting_ = true;
    const QSize page = report_.pageCount() > 0 ? report_.pages().pageSize() : report_.pageSize();
    const double ratio = page.isEmpty() ? 1.0 : double(page.width()) / page.height();
    switch (zoom_) {
    case Zoom::ByHeight: {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QSize client = area->viewport()->size();
        const int h = client.height();
        const int w = static_cast<int>(std::lround(h * ratio));
        view->resize(std::max(client.width(), w), h);
        view->setPageRect(QRect((view->width() - w) / 2, 0, w, h), Qt::gray);
        break;
    }
    case Zoom::ByWidth: {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const int strip = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        for (int pass = 0; pass < 2; ++pass) { // once more when a scroll bar has gone
            const int w = area->viewport()->width();
            const int h = static_cast<int>(std::lround(w / ratio));
            view->resize(w, h + strip);
            view->setPageRect(QRect(0, 0, w, h), Qt::white);
            if (area->viewport()->width() <= w)
                break;
        }
        break;
    }
    case Zoom::AsIs: {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const QSize client = area->viewport()->size();
        view->resize(std::max(client.width(), page.width()),
                     std::max(client.height(), page.height()));
        view->setPageRect(QRect((view->width() - page.width()) / 2,
                                (view->height() - page.height()) / 2, page.width(), page.height()),
                          Qt::gray);
        break;
    }
    }
    fitting_ = false;
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_)
        return;
    centred_ = true; // centred on the desktop, frame included, when first shown
    // On a display smaller than the window it takes the display's available area, its page
    // zoomed to the height it has.
    if (const QScreen* display = screen()) {
        const QRect available = display->availableGeometry();
        const QSize frame = frameGeometry().size() - size();
        const QSize most = available.size() - frame;
        if (width() > most.width() || height() > most.height())
            resize(size().boundedTo(most));
        centreOnDesktop(this);
        move(fittedPlace(pos(), frameGeometry().size(), available).topLeft());
        return;
    }
    centreOnDesktop(this);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area->viewport() && event->type() == QEvent::Resize)
        refit();
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::setupClick() {
    bool confirmed = false;
    guarded(
        [&] {
            confirmed = reportoutput::setUpPrinter(report_, this);
            if (confirmed)
                report_.rebuild();
        },
        this);
    if (confirmed) {
        showPage(0);
        refit();
    }
}

void PreviewWindow::printClick() {
    guarded(
        [&] {
            if (reportoutput::printChosenPages(report_, current_, this))
                accept();
        },
        this);
}

void PreviewWindow::pdfClick() {
    guarded([&] { reportoutput::savePdf(report_, this); }, this);
}

void PreviewWindow::printPageClick() {
    guarded([&] { reportoutput::printPage(report_, current_, this); }, this);
}

void PreviewWindow::stretchClick() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    setGeometry(inner.left(), work.top() + (inner.top() - frame.top()), inner.width(),
                work.height() - (frame.height() - inner.height()));
}

} // namespace vlr16
