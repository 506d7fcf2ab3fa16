#include "widgets/gradientbackground.h"

#include "widgets/look.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vlr16 {

GradientBackground::GradientBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor GradientBackground::rowColour(int y, int height) {
    // Yellow at the bottom, lime at the top; only red changes:
    // red = trunc(255 + (0 - 255) * t), t = (H - 1 - y) / (H - 1), which is 255 * y div (H - 1).
    if (height <= 1)
        return colours::lime;
    const int red = static_cast<int>((255LL * y) / (height - 1));
    return QColor(std::clamp(red, 0, 255), 255, 0);
}

void GradientBackground::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        p.fillRect(area.left(), y, area.width(), 1, rowColour(y, height()));
}

} // namespace vlr16
