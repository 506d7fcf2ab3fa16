#include "chart/chart.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vlr16 {

namespace {

constexpr int bevelWidth = 2;  // raised outer and lowered inner bevel, one pixel each
constexpr int titleMargin = 4; // above and below the title
constexpr int tickLength = 4;
constexpr int labelGap = 2; // between a tick and its label

int percentOf(int length, int percent) {
    return (length * percent + 50) / 100;
}

QColor systemColour(QPalette::ColorRole role, const QColor& fallback) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Active, role);
    return fallback;
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); empty when it lies outside.
std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::make_pair(QPointF(a.x() + t0 * dx, a.y() + t0 * dy),
                          QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

// A one-pixel line between two pixels. On a device with more than one device pixel per
// pixel it is drawn in device pixels: every line equally thick (the whole number of device
// pixels a pixel spans at least), each starting on the grid where its pixel starts, and a
// slanted line as even steps of that thickness.
void line(QPainter& p, int x1, int y1, int x2, int y2) {
    const QTransform t = p.deviceTransform();
    const bool oneToOne = t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
                          t.dy() == std::round(t.dy());
    if (oneToOne || t.type() > QTransform::TxScale || !t.isInvertible()) {
        p.drawLine(x1, y1, x2, y2);
        return;
    }
    const int width = std::max(1, int(std::floor(std::min(t.m11(), t.m22()))));
    const auto deviceX = [&](int x) { return int(std::lround(x * t.m11() + t.dx())); };
    const auto deviceY = [&](int y) { return int(std::lround(y * t.m22() + t.dy())); };
    const QColor colour = p.pen().color();
    p.save();
    p.setWorldTransform(t.inverted() * p.worldTransform()); // device pixels from here on
    if (x1 == x2 || y1 == y2) {
        const int left = deviceX(std::min(x1, x2)), right = deviceX(std::max(x1, x2)) + width;
        const int top = deviceY(std::min(y1, y2)), bottom = deviceY(std::max(y1, y2)) + width;
        p.fillRect(QRect(left, top, right - left, bottom - top), colour);
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        const double centre = width / 2.0; // the pen covers the pixel and those after it
        p.drawLine(QPointF(deviceX(x1) + centre, deviceY(y1) + centre),
                   QPointF(deviceX(x2) + centre, deviceY(y2) + centre));
    }
    p.restore();
}

} // namespace

QPointF ChartGeometry::map(double x, double y) const {
    // Values far outside an axis are held a million ranges away: the picture is the
    // same, and the pixel coordinates stay finite.
    constexpr double far = 1e6;
    const double bx =
        std::clamp((x - bottom.minimum) / (bottom.maximum - bottom.minimum), -far, far);
    const double ly = std::clamp((y - left.minimum) / (left.maximum - left.minimum), -far, far);
    return {plot.left() + bx * (plot.width() - 1) + 0.5,
            plot.bottom() - ly * (plot.height() - 1) + 0.5};
}

Chart::Chart()
    : panel_(systemColour(QPalette::Light, Qt::white)),
      shadow_(systemColour(QPalette::Dark, QColor(128, 128, 128))),
      separator_(QLocale::system().decimalPoint().isEmpty()
                     ? QChar(u'.')
                     : QLocale::system().decimalPoint().at(0)) {}

void Chart::setTitle(const QString& title) {
    title_ = title;
    title_.replace(u'\r', u' ').replace(u'\n', u' ');
}

QFont Chart::titleFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QFont Chart::labelFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    return f;
}

ChartGeometry Chart::geometry(QSize size) const {
    ChartGeometry g;
    g.bottom = bottomAxis();
    g.left = leftAxis();
    const int w = std::max(size.width(), 0), h = std::max(size.height(), 0);
    g.panel = QRect(0, 0, w, h);

    const QFontMetrics titleMetrics(titleFont());
    g.title = QRect(bevelWidth, bevelWidth + titleMargin, std::max(w - 2 * bevelWidth, 0),
                    titleMetrics.height());

    const QFontMetrics labels(labelFont());
    const int areaLeft = bevelWidth + percentOf(w, 3);
    const int areaRight = w - 1 - bevelWidth - percentOf(w, 3);
    const int areaTop = g.title.bottom() + 1 + titleMargin + labels.height() / 2;
    const int areaBottom = h - 1 - bevelWidth - percentOf(h, 4);
    g.depth =
        percentOf(std::max(std::min(areaRight - areaLeft, areaBottom - areaTop), 0), depthPercent);

    const int plotTop = areaTop + g.depth;
    const int plotBottom = areaBottom - labels.height() - tickLength - labelGap;
    g.leftStep = axisLabelStep(g.left, leftIncrement_, plotBottom - plotTop, labels.height() + 1);
    g.leftValues = axisLabelValues(g.left, g.leftStep);
    int labelWidth = 0;
    for (double v : g.leftValues) {
        g.leftTexts << axisLabelText(v, g.leftStep, separator_);
        labelWidth = std::max(labelWidth, labels.horizontalAdvance(g.leftTexts.back()));
    }
    const int plotLeft = areaLeft + labelWidth + labelGap + tickLength;
    const int plotRight = areaRight - g.depth;
    // A chart too small for its frame keeps a one-pixel plot area (nothing to see).
    g.plot = QRect(QPoint(plotLeft, plotTop),
                   QPoint(std::max(plotRight, plotLeft + 1), std::max(plotBottom, plotTop + 1)));
    g.backWall = g.plot.translated(g.depth, -g.depth);
    return g;
}

QImage Chart::image(QSize size) const {
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dots per inch
    img.setDotsPerMeterY(3780);
    img.fill(panel_);
    QPainter painter(&img);
    render(painter, size);
    return img;
}

void Chart::render(QPainter& p, QSize size) const {
    const ChartGeometry g = geometry(size);
    const int w = g.panel.width(), h = g.panel.height();
    if (w <= 0 || h <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setClipRect(g.panel);
    p.fillRect(g.panel, panel_);

    // Outer bevel raised, inner bevel lowered.
    const auto bevel = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const int l = inset, t = inset, r = w - 1 - inset, b = h - 1 - inset;
        if (r < l || b < t)
            return;
        p.setPen(QPen(topLeft, 1));
        line(p, l, t, r, t);
        line(p, l, t, l, b);
        p.setPen(QPen(bottomRight, 1));
        line(p, l, b, r, b);
        line(p, r, t, r, b);
    };
    bevel(0, panel_, shadow_);
    bevel(1, shadow_, panel_);

    p.setFont(titleFont());
    p.setPen(titleColour());
    p.drawText(g.title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title_);

    const QRect& f = g.plot;
    const QRect& bw = g.backWall;
    const int d = g.depth;

    // Grid on the back wall, then the frame: the back wall is only outlined.
    p.setPen(QPen(gridColour(), 1));
    for (double v : g.leftValues) {
        const int y = static_cast<int>(std::floor(g.map(0, v).y())) - d;
        line(p, bw.left(), y, bw.right(), y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frameColour(), 1));
    line(p, bw.left(), bw.top(), bw.right(), bw.top());
    line(p, bw.right(), bw.top(), bw.right(), bw.bottom());
    line(p, bw.left(), bw.top(), bw.left(), bw.bottom());
    line(p, bw.left(), bw.bottom(), bw.right(), bw.bottom());
    // Left wall and floor edges.
    line(p, f.left(), f.top(), bw.left(), bw.top());
    line(p, f.left(), f.bottom(), bw.left(), bw.bottom());
    line(p, f.right(), f.bottom(), bw.right(), bw.bottom());
    // The axes at the front.
    line(p, f.left(), f.top(), f.left(), f.bottom());
    line(p, f.left(), f.bottom(), f.right(), f.bottom());

    // Left axis: ticks and numbers.
    p.setFont(labelFont());
    const QFontMetrics fm(labelFont());
    for (std::size_t i = 0; i < g.leftValues.size(); ++i) {
        const int y = static_cast<int>(std::floor(g.map(0, g.leftValues[i]).y()));
        line(p, f.left() - tickLength, y, f.left() - 1, y);
        const QRect box(0, y - fm.height() / 2, f.left() - tickLength - labelGap, fm.height());
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, g.leftTexts[i]);
    }
    // Bottom axis: each point's label under it.
    for (const ChartPoint& pt : series_.points()) {
        if (!(pt.x >= g.bottom.minimum && pt.x <= g.bottom.maximum))
            continue;
        const int x = static_cast<int>(std::floor(g.map(pt.x, 0).x()));
        line(p, x, f.bottom() + 1, x, f.bottom() + tickLength);
        const int tw = fm.horizontalAdvance(pt.label);
        p.drawText(QRect(x - tw / 2 - 1, f.bottom() + tickLength + labelGap, tw + 2, fm.height()),
                   Qt::AlignCenter | Qt::TextSingleLine, pt.label);
    }

    // The line, cut at the plot area. Segments are first cut to a slightly larger
    // rectangle in exact arithmetic so that far-off values never reach the rasterizer.
    p.setClipRect(f);
    QPen pen(lineColour(), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QRectF outer =
        QRectF(f).adjusted(-2.0 * lineWidth, -2.0 * lineWidth, 2.0 * lineWidth, 2.0 * lineWidth);
    const auto& pts = series_.points();
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const ChartPoint& a = pts[i - 1];
        const ChartPoint& b = pts[i];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
            !std::isfinite(b.y))
            continue;
        const auto cut = clipSegment(g.map(a.x, a.y), g.map(b.x, b.y), outer);
        if (cut)
            p.drawLine(cut->first, cut->second);
    }
    p.restore();
}

} // namespace vlr16
