#include "widgets/screen.h"

#include "widgets/dialogs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScroller>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace vlr16 {

Screen::Screen(const QString& name, int borderWidth)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), border_(borderWidth) {
    setObjectName(name);
    setWindowTitle(applicationTitle());
    setAccessibleName(name);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->move(border_, border_);
    client_->installEventFilter(this); // Escape from any control that leaves it
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
}

void Screen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(applicationTitle());
    QWidget::changeEvent(event);
}

void Screen::fitToClient() {
    designedSize_ = client_->size() + QSize(2 * border_, 2 * border_);
    setFixedSize(designedSize_);
}

QSize Screen::clientSize() const {
    return client_->size();
}

QPoint desktopCentred(QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
    const int x = std::max(0, (desktop.width() - outer.width()) / 2);
    const int y = std::max(0, (desktop.height() - outer.height()) / 2);
    return {desktop.left() + x, desktop.top() + y};
}

void centreOnDesktop(QWidget* window) {
    window->move(desktopCentred(window->frameGeometry().size()));
}

QRect fittedPlace(QPoint wanted, QSize size, const QRect& available) {
    QRect place(wanted, size);
    if (available.isEmpty() || available.contains(place))
        return place;
    place.setWidth(std::min(size.width(), available.width()));
    place.setHeight(std::min(size.height(), available.height()));
    // QRect's right() is left + width - 1, hence the + 1. An 800 x 600 window wanted at (300, 200)
    // in a 1024 x 728 area starting at (0, 0) goes to (224, 128).
    place.moveLeft(
        std::max(available.left(), std::min(wanted.x(), available.right() + 1 - place.width())));
    place.moveTop(
        std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - place.height())));
    return place;
}

ScreenFit fitScreen(QSize designed, QSize room) {
    if (designed.isEmpty() || room.isEmpty() ||
        (designed.width() <= room.width() && designed.height() <= room.height()))
        return {1.0, false, designed};
    const double scale = std::min(double(room.width()) / designed.width(),
                                  double(room.height()) / designed.height());
    if (scale < kSmallestLegibleScale) {
        const QSize whole(int(std::ceil(designed.width() * kSmallestLegibleScale)),
                          int(std::ceil(designed.height() * kSmallestLegibleScale)));
        return {kSmallestLegibleScale, true, whole.boundedTo(room)};
    }
    // Each side rounded down, so that the scaled screen never passes the room's edge.
    const QSize shown(std::min(room.width(), int(std::floor(designed.width() * scale + 1e-9))),
                      std::min(room.height(), int(std::floor(designed.height() * scale + 1e-9))));
    return {scale, false, shown};
}

namespace {

QWidget* firstTabStop(QWidget* area) {
    for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(area) && w->isEnabled())
            return w;
    return nullptr;
}

} // namespace

bool Screen::hasScrollingContent() const {
    for (auto* child : client_->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            return true;
    return false;
}

void Screen::placeOnDisplay() {
    const QPoint wanted = fixedPlace_.value_or(placed_ ? pos() : desktopCentred(designedSize_));
    const QScreen* screen = QGuiApplication::screenAt(wanted + QPoint(1, 1));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    place(screen ? screen->availableGeometry() : QRect(), placed_);
}

void Screen::fitInto(const QRect& available) {
    place(available, false);
}

void Screen::place(const QRect& available, bool keepPlace) {
    // A screen shown again at its own size keeps the place it had; a screen placed anew (on
    // its first showing, or refitted to a changed display) stands at the desktop's centre.
    const QPoint centre = keepPlace && !view_ ? pos() : desktopCentred(designedSize_);
    placed_ = true;
    const QSize frame(2 * border_, 2 * border_);
    const bool fits = available.isEmpty() || (designedSize_.width() <= available.width() &&
                                              designedSize_.height() <= available.height());
    // A screen whose text scrolls stays at its own scale while only its height is short: the
    // text gets shorter and keeps its size.
    if (fits || (hasScrollingContent() && designedSize_.width() <= available.width())) {
        showAtOwnSize();
        const QRect place = fittedPlace(fixedPlace_.value_or(centre), designedSize_, available);
        if (size() != place.size())
            shortenTo(place.size());
        move(place.topLeft());
        return;
    }
    const ScreenFit fit = fitScreen(designedSize_ - frame, available.size() - frame);
    showScaled(fit, available.size() - frame);
    // A scaled screen stands at the centre of the available area.
    const QPoint centred = available.center() - QPoint(width() / 2, height() / 2);
    move(fittedPlace(fixedPlace_.value_or(centred), size(), available).topLeft());
}

void Screen::shortenTo(QSize size) {
    // The window, its client area and the background shrink; so does whatever scrolls
    // (the theory text), keeping its top and left where they are.
    const QSize cut = designedSize_ - size;
    setFixedSize(size);
    const QSize client = size - QSize(2 * border_, 2 * border_);
    const QSize designedClient = designedSize_ - QSize(2 * border_, 2 * border_);
    client_->resize(client);
    for (auto* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect designed = child->property("designedGeometry").isValid()
                                   ? child->property("designedGeometry").toRect()
                                   : child->geometry();
        if (designed == QRect(QPoint(), designedClient)) { // the background
            child->setProperty("designedGeometry", designed);
            child->resize(client);
            continue;
        }
        if (!qobject_cast<QAbstractScrollArea*>(child))
            continue;
        child->setProperty("designedGeometry", designed);
        QRect g = designed;
        if (designed.bottom() >= designedClient.height() - cut.height() - 1)
            g.setHeight(std::max(1, designed.height() - cut.height()));
        if (designed.right() >= designedClient.width() - cut.width() - 1)
            g.setWidth(std::max(1, designed.width() - cut.width()));
        child->setGeometry(g);
    }
}

void Screen::showScaled(const ScreenFit& fit, QSize room) {
    if (size() != designedSize_ && !view_)
        shortenTo(designedSize_); // a shortened screen first gets its designed size back
    if (!view_) {
        // The client area moves into a graphics scene, whose view draws it at the scale: the
        // painter is scaled, so texts, lines and pictures are drawn at their scaled size.
        QWidget* focused = client_->focusWidget();
        view_ = new QGraphicsView(this);
        view_->setObjectName(QStringLiteral("scaledView"));
        view_->setFrameShape(QFrame::NoFrame);
        view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                              QPainter::SmoothPixmapTransform);
        view_->setBackgroundBrush(palette().color(QPalette::Button));
        auto* scene = new QGraphicsScene(view_);
        view_->setScene(scene);
        // A graphics proxy takes only a window; as the screen's own, the client area is still
        // found among the screen's children.
        client_->setParent(this, Qt::Window | Qt::FramelessWindowHint);
        client_->move(0, 0);
        proxy_ = scene->addWidget(client_);
        scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(client_->size())));
        view_->show();
        view_->setFocus(Qt::OtherFocusReason);
        proxy_->setFocus(Qt::OtherFocusReason);
        // The control that had the focus keeps it; on a first showing, the first tab stop
        // takes it, as a window's activation gives it.
        if (!focused)
            focused = firstTabStop(client_);
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        qApp->installEventFilter(this); // keeps the focused control in view while it scrolls
        // A finger drags the screen where it scrolls (a tap still works a control).
        QScroller::grabGesture(view_->viewport(), QScroller::TouchGesture);
    }
    fit_ = fit;
    // A side that scrolls has its scroll bar, for which the other side makes room where the
    // display has it.
    const QSize content(int(std::ceil(client_->width() * fit.scale)),
                        int(std::ceil(client_->height() * fit.scale)));
    const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    const bool down = fit.scrolls && content.height() > room.height();
    const bool across = fit.scrolls && content.width() + (down ? bar : 0) > room.width();
    QSize shown = fit.shown;
    if (down)
        shown.setWidth(std::min(room.width(), content.width() + bar));
    if (across)
        shown.setHeight(std::min(room.height(), content.height() + (down ? 0 : bar)));
    view_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setTransform(QTransform::fromScale(fit.scale, fit.scale));
    view_->setGeometry(QRect(QPoint(border_, border_), shown));
    setFixedSize(shown + QSize(2 * border_, 2 * border_));
}

void Screen::showAtOwnSize() {
    fit_ = ScreenFit{1.0, false, designedSize_ - QSize(2 * border_, 2 * border_)};
    if (!view_)
        return;
    qApp->removeEventFilter(this);
    QWidget* focused = client_->focusWidget();
    proxy_->setWidget(nullptr); // hands the client area back, unowned
    client_->setParent(this, Qt::Widget);
    client_->move(border_, border_);
    client_->show();
    delete view_; // with its scene and proxy
    view_ = nullptr;
    proxy_ = nullptr;
    setFixedSize(designedSize_);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void Screen::followDisplay() {
    // A screen refits when it is moved to another display, and when its display's available
    // area changes (a resolution or scaling changed, a browser window resized or turned).
    if (followsDisplay_ || !windowHandle())
        return;
    followsDisplay_ = true;
    watchDisplay(windowHandle()->screen());
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* display) {
        watchDisplay(display);
        refit();
    });
}

void Screen::watchDisplay(QScreen* display) {
    disconnect(displayWatch_);
    if (display)
        displayWatch_ = connect(display, &QScreen::availableGeometryChanged, this, &Screen::refit);
}

void Screen::refit() {
    if (isVisible() && windowHandle() && windowHandle()->screen())
        place(windowHandle()->screen()->availableGeometry(), false);
}

void Screen::showScreen() {
    // Placed at every showing: the display may have changed while the screen was hidden.
    placeOnDisplay();
    show();
    followDisplay();
    activateWindow();
}

QRect Screen::shownRect(const QWidget* control) const {
    if (!view_ || !client_->isAncestorOf(control))
        return {control->mapToGlobal(QPoint(0, 0)), control->size()};
    const QRect inClient(control->mapTo(client_, QPoint(0, 0)), control->size());
    const QRect inView = view_->mapFromScene(QRectF(inClient)).boundingRect();
    return {view_->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
}

void Screen::setBackButton(QAbstractButton* button) {
    backButton_ = button;
}

bool Screen::goBack() {
    if (!backButton_ || !backButton_->isVisible() || !backButton_->isEnabled())
        return false;
    backButton_->click();
    return true;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && goBack())
        return;
    QWidget::keyPressEvent(event);
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    // A key that no control took reaches the client area last: Escape works the back button
    // (a text field takes Escape itself and keeps it).
    if (watched == client_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && goBack())
            return true;
    }
    // While the screen scrolls, the control that takes the focus is scrolled into view.
    if (view_ && fit_.scrolls && event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget != client_ && client_->isAncestorOf(widget)) {
            const QRect box(widget->mapTo(client_, QPoint(0, 0)), widget->size());
            view_->ensureVisible(QRectF(box), 8, 8);
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* shownWindow(QWidget* widget) {
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget())
        if (proxy->scene() && !proxy->scene()->views().isEmpty())
            return proxy->scene()->views().constFirst()->window();
    return window;
}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void Screen::hideScreen() {
    hide();
}

void Screen::paintEvent(QPaintEvent*) {
    if (border_ <= 0)
        return;
    QPainter p(this);
    // The fill covers the whole window; the client area lies over all but the border, which is
    // what remains as the frame.
    p.fillRect(rect(), palette().color(QPalette::Button));
}

} // namespace vlr16
