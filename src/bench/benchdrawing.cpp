#include "bench/benchdrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace vlr16::bench {

QFont font(int pixels, bool bold, bool mono) {
    QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(mono ? QFont::Monospace : QFont::SansSerif);
    return f;
}

void panel(QPainter& p, const QRectF& r, const QString& title) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kPanel.lighter(108));
    g.setColorAt(1, kPanel.darker(106));
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    if (!title.isEmpty()) {
        p.setPen(kInk);
        p.setFont(font(11));
        p.drawText(QRectF(r.left(), r.top() + 3, r.width(), 14), Qt::AlignCenter, title);
    }
}

void displayFace(QPainter& p, const QRectF& r, const QString& text, bool lit) {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(18, 18, 18));
    p.drawRoundedRect(r, 4, 4);
    if (lit) {
        p.setPen(kDigits);
        p.setFont(font(int(r.height() * 0.55), true, true));
        p.drawText(r.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void displayCaption(QPainter& p, const QRectF& r, const QString& caption) {
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(r.left(), r.bottom() + 1, r.width(), 13), Qt::AlignCenter, caption);
}

void lamp(QPainter& p, QPointF c, bool on) {
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(on ? kLampOn : kLampOff);
    p.drawEllipse(c, 5, 5);
}

void rocker(QPainter& p, const QRectF& r, const QString& label, bool on) {
    p.setPen(QPen(kPanelEdge, 1.5));
    p.setBrush(on ? QColor(70, 70, 78) : QColor(40, 40, 46));
    p.drawRoundedRect(r.adjusted(0, 0, 0, -14), 4, 4);
    p.setPen(Qt::white);
    p.setFont(font(12));
    p.drawText(r.adjusted(0, 0, -14, -14), Qt::AlignCenter,
               on ? QStringLiteral("I") : QStringLiteral("O"));
    lamp(p, QPointF(r.right() - 10, r.top() + 10), on);
    p.setPen(kInk);
    p.setFont(font(10));
    p.drawText(QRectF(r.left() - 6, r.bottom() - 13, r.width() + 12, 13), Qt::AlignCenter, label);
}

void lever(QPainter& p, const QRectF& r, const QString& label, bool on, const BenchWords& words) {
    const QRectF base(r.center().x() - 12, r.top() + 18, 24, 24);
    p.setPen(QPen(kPanelEdge, 1.5));
    p.setBrush(QColor(170, 170, 176));
    p.drawEllipse(base);
    const QPointF pivot = base.center();
    const QPointF tip = pivot + QPointF(0, on ? -17 : 17);
    p.setPen(QPen(QColor(40, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QRectF(r.left(), r.top(), r.width(), 14), Qt::AlignCenter, label);
    p.setFont(font(9, false));
    p.drawText(QRectF(r.left(), r.bottom() - 12, r.width(), 12), Qt::AlignCenter,
               on ? words.leverOn : words.leverOff);
}

void pushButton(QPainter& p, const QRectF& r, const QString& label, const QColor& face, bool down,
                const QColor& text) {
    const QRectF f = down ? r.adjusted(2, 2, -1, -1) : r;
    QRadialGradient g(f.center() - QPointF(f.width() / 6, f.height() / 6), f.width() * 0.7);
    g.setColorAt(0, face.lighter(down ? 105 : 135));
    g.setColorAt(1, face.darker(down ? 130 : 110));
    p.setPen(QPen(face.darker(170), 2));
    p.setBrush(g);
    p.drawRoundedRect(f, 8, 8);
    p.setPen(text);
    p.setFont(font(11));
    p.drawText(f, Qt::AlignCenter, label);
}

void plate(QPainter& p, const QRectF& r, const QString& text) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(236, 238, 240));
    g.setColorAt(0.5, QColor(196, 200, 206));
    g.setColorAt(1, QColor(226, 228, 232));
    p.setPen(QPen(QColor(110, 114, 120), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    for (QPointF c : {r.topLeft() + QPointF(7, 7), r.topRight() + QPointF(-7, 7),
                      r.bottomLeft() + QPointF(7, -7), r.bottomRight() + QPointF(-7, -7)})
        p.drawEllipse(c, 2, 2);
    p.setPen(kInk);
    p.setFont(font(17));
    p.drawText(r, Qt::AlignCenter, text);
}

void glow(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(QColor(255, 230, 0, 60));
    p.drawRoundedRect(r.adjusted(-5, -5, 5, 5), 8, 8);
}

} // namespace vlr16::bench
