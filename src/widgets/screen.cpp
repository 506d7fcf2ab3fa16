/*
 * Builds frameless top-level windows around a client widget and keeps them inside the display. A
 * form fills and sizes the client area, then calls fitToClient(), which records the designed size;
 * showScreen() needs that size, because placing compares it with the display's available area.
 * When the design does not fit, placeOnScreen() takes the reduced rectangle from fittedPlace() and
 * passes the loss on to the client area, its background and its scrolling children. Their designed
 * rectangles are kept as properties, so that a later placement starts from the design again.
 */
#include "widgets/screen.h"

#include "widgets/dialogs.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace vlr16 {

Screen::Screen(const QString& name, int borderWidth)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), border_(borderWidth) {
    setObjectName(name);
    setWindowTitle(applicationTitle());
    setAccessibleName(name);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->move(border_, border_);
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels, not points, keeps the text in step with a layout made in pixels, whatever
    // the display's DPI. The child widgets inherit the font.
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

void centreOnDesktop(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
    const QSize outer = window->frameGeometry().size();
    const int x = std::max(0, (desktop.width() - outer.width()) / 2);
    const int y = std::max(0, (desktop.height() - outer.height()) / 2);
    window->move(desktop.left() + x, desktop.top() + y);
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

void Screen::placeOnScreen(QPoint wanted) {
    // The lookup is one pixel inside the window, so that a frame hanging off the corner at (-1,
    // -1) still finds the display that holds (0, 0).
    const QScreen* screen = QGuiApplication::screenAt(wanted + QPoint(1, 1));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect place = fittedPlace(wanted, designedSize_, available);
    const QSize cut = designedSize_ - place.size();
    if (size() != place.size()) {
        // The window, its client area and the background shrink; so does whatever scrolls
        // (the theory text), keeping its top and left where they are.
        setFixedSize(place.size());
        const QSize client = place.size() - QSize(2 * border_, 2 * border_);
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
            // Only an area that reaches the last row left visible is shortened: with a client 768
            // high and a cut of 40, one whose bottom() is 727 or more loses 40 pixels.
            if (designed.bottom() >= designedClient.height() - cut.height() - 1)
                g.setHeight(std::max(1, designed.height() - cut.height()));
            if (designed.right() >= designedClient.width() - cut.width() - 1)
                g.setWidth(std::max(1, designed.width() - cut.width()));
            child->setGeometry(g);
        }
    }
    move(place.topLeft());
}

void Screen::showScreen() {
    if (fixedPlace_) {
        placeOnScreen(*fixedPlace_);
    } else if (!placed_) {
        centreOnDesktop(this);
        placeOnScreen(pos());
    }
    placed_ = true;
    show();
    activateWindow();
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
