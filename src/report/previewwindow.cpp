/*
 * Shows the report's pages in a modal window and passes the reader's print, PDF and printer setup
 * commands to reportoutput. Leafing goes through showPage, which clamps the index, hands it to the
 * PageView and brings the buttons and the label in line. Sizes go through refit, which turns the
 * zoom and the viewport's size into a size for the view and a page rectangle within it. The view
 * keeps no copy of the pages: at each paint it replays one from the ReportComponent, which both
 * classes hold by reference.
 */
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
    setObjectName(QStringLiteral("pageView"));
    setAccessibleName(QStringLiteral("Page"));
}

// The rectangle is in the view's own coordinates, so refit resizes the view before it calls this.
void PageView::setPageRect(const QRect& rect, const QColor& surround) {
    pageRect_ = rect;
    surround_ = surround;
    update();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), surround_);
    // A rebuild can leave fewer pages than page_ counts on, and the rectangle is empty until the
    // first refit; then only the surround is painted.
    if (page_ < 0 || page_ >= report_.pageCount() || pageRect_.isEmpty())
        return;
    painter.fillRect(pageRect_, Qt::white);
    report_.pages().page(page_).replay(painter, QRectF(pageRect_));
}

// The hint is also the accessible name, as a button with an icon alone has no text to read out.
// standardIcon must be a QStyle::StandardPixmap value, for it is cast unchecked.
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
    setObjectName(QStringLiteral("reportPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setModal(true);
    setSizeGripEnabled(true);

    firstPageButton_ = addButton(QStringLiteral("firstPageButton"), tr("На первый лист"),
                                 QStyle::SP_MediaSkipBackward);
    previousPageButton_ = addButton(QStringLiteral("previousPageButton"), tr("На предыдущий лист"),
                                    QStyle::SP_MediaSeekBackward);
    nextPageButton_ = addButton(QStringLiteral("nextPageButton"), tr("На следующий лист"),
                                QStyle::SP_MediaSeekForward);
    lastPageButton_ = addButton(QStringLiteral("lastPageButton"), tr("На последний лист"),
                                QStyle::SP_MediaSkipForward);
    zoomButton_ = addButton(QStringLiteral("zoomButton"), tr("Масштабирование"),
                            QStyle::SP_FileDialogContentsView);
    printerSetupButton_ = addButton(QStringLiteral("printerSetupButton"), tr("Настройка печати"),
                                    QStyle::SP_FileDialogDetailedView);
    printButton_ =
        addButton(QStringLiteral("printButton"), tr("Печатать все"), QStyle::SP_DialogSaveButton);
    savePdfButton_ =
        addButton(QStringLiteral("savePdfButton"), tr("Сохранить в PDF"), QStyle::SP_FileIcon);
    // The standard icon set by addButton stays as the fallback where the icon theme has no
    // application-pdf.
    savePdfButton_->setIcon(
        QIcon::fromTheme(QStringLiteral("application-pdf"), savePdfButton_->icon()));
    savePdfButton_->setText(QStringLiteral("PDF")); // a page icon alone says little
    savePdfButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    exitButton_ =
        addButton(QStringLiteral("exitButton"), tr("Выход"), QStyle::SP_DialogCloseButton);
    if (!reportoutput::hasPrinterSetup())
        printerSetupButton_->hide();
    stretchButton_ = addButton(QStringLiteral("stretchButton"), tr("Распахнуть окно по вертикали"),
                               QStyle::SP_TitleBarMaxButton);

    zoomMenu_ = new QMenu(this);
    zoomMenu_->setObjectName(QStringLiteral("zoomMenu"));
    auto* zooms = new QActionGroup(this);
    zooms->setExclusive(true);
    const struct {
        QAction** action;
        const char* name;
        const char* text;
        Zoom zoom;
    } zoomChoices[] = {{&zoomByHeightAction_, "zoomByHeightAction", "By &Height", Zoom::ByHeight},
                       {&zoomByWidthAction_, "zoomByWidthAction", "By &Width", Zoom::ByWidth},
                       {&zoomAsIsAction_, "zoomAsIsAction", "&As Is", Zoom::AsIs}};
    for (const auto& choice : zoomChoices) {
        QAction* action = zoomMenu_->addAction(QString::fromLatin1(choice.text));
        action->setObjectName(QString::fromLatin1(choice.name));
        action->setCheckable(true);
        zooms->addAction(action);
        // The zoom is copied into the lambda because the table ends with the constructor. Only
        // triggered is connected, which setChecked does not emit, so setZoom can set the check
        // marks without being called again.
        connect(action, &QAction::triggered, this, [this, zoom = choice.zoom] { setZoom(zoom); });
        *choice.action = action;
    }
    zoomByHeightAction_->setChecked(true);
    zoomButton_->setMenu(zoomMenu_);
    zoomButton_->setPopupMode(QToolButton::InstantPopup);

    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(2, 2, 2, 2);
    toolbar->setSpacing(1);
    for (QToolButton* button :
         {firstPageButton_, previousPageButton_, nextPageButton_, lastPageButton_, zoomButton_,
          printerSetupButton_, printButton_, savePdfButton_, exitButton_})
        toolbar->addWidget(button);
    toolbar->addWidget(pageLabel_, 1);
    toolbar->addWidget(stretchButton_);

    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    // refit sets the view's size; a resizable widget would be stretched by the scroll area
    // instead.
    pageArea_->setWidgetResizable(false);
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageView_ = new PageView(report_, pageArea_);
    pageArea_->setWidget(pageView_);
    // Installed once pageView_ is set, since a viewport resize leads through eventFilter to refit,
    // which uses it.
    pageArea_->viewport()->installEventFilter(this);

    printPageAction_ = new QAction(QStringLiteral("&Print Page"), pageView_);
    printPageAction_->setObjectName(QStringLiteral("printPageAction"));
    pageView_->addAction(printPageAction_);
    pageView_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(toolbar);
    layout->addWidget(pageArea_, 1);

    connect(firstPageButton_, &QToolButton::clicked, this, [this] { showFirstPage(); });
    connect(previousPageButton_, &QToolButton::clicked, this, [this] { showPreviousPage(); });
    connect(nextPageButton_, &QToolButton::clicked, this, [this] { showNextPage(); });
    connect(lastPageButton_, &QToolButton::clicked, this, [this] { showLastPage(); });
    connect(printerSetupButton_, &QToolButton::clicked, this, [this] { setUpPrinter(); });
    connect(printButton_, &QToolButton::clicked, this, [this] { printChosenPages(); });
    connect(savePdfButton_, &QToolButton::clicked, this, [this] { savePdf(); });
    connect(exitButton_, &QToolButton::clicked, this, &QDialog::reject);
    connect(stretchButton_, &QToolButton::clicked, this, [this] { stretchToWorkAreaHeight(); });
    connect(printPageAction_, &QAction::triggered, this, [this] { printShownPage(); });

    resize(761, 620);
    updateControls();
    refit();
}

// Takes any index, so the callers need not check their bounds: with 3 pages, next from index 2
// asks for 3 and gets 2. Without pages the index is 0, kept apart from the clamp, whose upper
// bound would be -1, below its lower one, which std::clamp does not allow.
void PreviewWindow::showPage(int index) {
    const int count = report_.pageCount();
    const int page = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    if (page != current_) { // a new page is shown from its top
        pageArea_->verticalScrollBar()->setValue(0);
        pageArea_->horizontalScrollBar()->setValue(0);
    }
    current_ = page;
    pageView_->setPage(current_);
    updateControls();
}

void PreviewWindow::showFirstPage() {
    showPage(0);
}
void PreviewWindow::showPreviousPage() {
    showPage(current_ - 1);
}
void PreviewWindow::showNextPage() {
    showPage(current_ + 1);
}
void PreviewWindow::showLastPage() {
    showPage(report_.pageCount() - 1);
}

void PreviewWindow::setZoom(Zoom zoom) {
    zoom_ = zoom;
    zoomByHeightAction_->setChecked(zoom == Zoom::ByHeight);
    zoomByWidthAction_->setChecked(zoom == Zoom::ByWidth);
    zoomAsIsAction_->setChecked(zoom == Zoom::AsIs);
    refit();
}

// Depends on current_ and the page count, so it must run after either changes. With one page
// current_ is both first and last, and all four leafing buttons are off.
void PreviewWindow::updateControls() {
    const int count = report_.pageCount();
    const bool any = count > 0;
    firstPageButton_->setEnabled(any && current_ != 0);
    previousPageButton_->setEnabled(any && current_ != 0);
    nextPageButton_->setEnabled(any && current_ != count - 1);
    lastPageButton_->setEnabled(any && current_ != count - 1);
    zoomButton_->setEnabled(any);
    savePdfButton_->setEnabled(any);
    printPageAction_->setEnabled(any);
    const QString text = any ? QStringLiteral("Page %1 from %2   ").arg(current_ + 1).arg(count)
                             : QStringLiteral("No data to print");
    pageLabel_->setText(text);
    pageLabel_->setAccessibleName(text);
}

// Setting scroll bar policies and resizing the view can resize the viewport, whose event comes
// back here through eventFilter; fitting_ ends that inner call at once.
void PreviewWindow::refit() {
    if (fitting_)
        return;
    fitting_ = true;
    // Built pages give their own size; before any exist the component's page size stands in. An
    // empty size gets the ratio 1, which avoids a division by zero.
    const QSize page = report_.pageCount() > 0 ? report_.pages().pageSize() : report_.pageSize();
    const double ratio = page.isEmpty() ? 1.0 : double(page.width()) / page.height();
    switch (zoom_) {
    case Zoom::ByHeight: {
        // The policies come first, since a visible scroll bar takes room from the viewport
        // measured next.
        pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QSize client = pageArea_->viewport()->size();
        const int h = client.height();
        // A page of 794 by 1123 has the ratio 0.707; in a viewport of 761 by 560 it becomes 396 by
        // 560, the view stays 761 wide, and the page starts at x = 182 with gray on both sides.
        const int w = static_cast<int>(std::lround(h * ratio));
        pageView_->resize(std::max(client.width(), w), h);
        pageView_->setPageRect(QRect((pageView_->width() - w) / 2, 0, w, h), Qt::gray);
        break;
    }
    case Zoom::ByWidth: {
        pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The view is made longer than the page by a scroll bar's thickness, and the surround is
        // white here, so the page seems to run on into that strip.
        const int strip = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pageArea_);
        for (int pass = 0; pass < 2; ++pass) { // once more when a scroll bar has gone
            const int w = pageArea_->viewport()->width();
            const int h = static_cast<int>(std::lround(w / ratio));
            pageView_->resize(w, h + strip);
            pageView_->setPageRect(QRect(0, 0, w, h), Qt::white);
            if (pageArea_->viewport()->width() <= w)
                break;
        }
        break;
    }
    case Zoom::AsIs: {
        pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const QSize client = pageArea_->viewport()->size();
        // The view is made no smaller than the viewport or the page: a smaller page is centred,
        // and along a side where the page is larger the offset is 0 and scrolling reaches the
        // rest.
        pageView_->resize(std::max(client.width(), page.width()),
                          std::max(client.height(), page.height()));
        pageView_->setPageRect(QRect((pageView_->width() - page.width()) / 2,
                                     (pageView_->height() - page.height()) / 2, page.width(),
                                     page.height()),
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
        // What the title bar and borders add to the inner size; resize() counts without them, so
        // they are taken off the available area. With 1024 by 600 available and a frame of 0 by
        // 30, 761 by 620 becomes 761 by 570.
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

// The viewport is watched rather than the window, since scroll bars change its size too. The event
// is passed on, not consumed.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pageArea_->viewport() && event->type() == QEvent::Resize)
        refit();
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::setUpPrinter() {
    // Declared outside the lambda and set before the rebuild, so the code below knows of a
    // confirmed setup once guarded returns.
    bool confirmed = false;
    guarded(
        [&] {
            confirmed = reportoutput::setUpPrinter(report_, this);
            if (confirmed)
                report_.rebuild();
        },
        this);
    if (confirmed) {
        // Called even when page 0 is already on view: the new pages need a repaint, and their
        // count new button states and a new label. refit follows because the setup may change the
        // page size.
        showPage(0);
        refit();
    }
}

void PreviewWindow::printChosenPages() {
    guarded(
        [&] {
            // A true result closes the preview as accepted; otherwise it stays open.
            if (reportoutput::printChosenPages(report_, current_, this))
                accept();
        },
        this);
}

void PreviewWindow::savePdf() {
    guarded([&] { reportoutput::savePdf(report_, this); }, this);
}

void PreviewWindow::printShownPage() {
    guarded([&] { reportoutput::printPage(report_, current_, this); }, this);
}

void PreviewWindow::stretchToWorkAreaHeight() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // setGeometry takes the rectangle inside the frame. For a work area from 0 with a height of
    // 1040, a title bar of 30 and 38 of frame height in all, the inside starts at 30 and is 1002
    // high, so the frame fills the area's height exactly.
    setGeometry(inner.left(), work.top() + (inner.top() - frame.top()), inner.width(),
                work.height() - (frame.height() - inner.height()));
}

} // namespace vlr16
