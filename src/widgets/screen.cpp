#include "widgets/screen.h"

#include "widgets/dialogs.h"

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
    font.setPixelSize(11);
    setFont(font);
}

void Screen::fitToClient() {
    setFixedSize(client_->size() + QSize(2 * border_, 2 * border_));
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

void Screen::showScreen() {
    if (fixedPlace_)
        move(*fixedPlace_);
    else if (!placed_)
        centreOnDesktop(this);
    placed_ = true;
    show();
    activateWindow();
}

void Screen::hideScreen() {
    hide();
}

void Screen::paintEvent(QPaintEvent*) {
    if (border_ <= 0)
        return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
}

} // namespace vlr16
