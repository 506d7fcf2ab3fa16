/*
 * Puts a Chart on screen as a widget: the setters here pass values on and request a repaint, while
 * edits to the series arrive through its change handler. Screen and exported image both come from
 * the chart's own drawing at the widget's current size, so no picture is cached. The accessible
 * name and description are refreshed along the way.
 */
#include "chart/chartwidget.h"

#include "chart/bitmapfile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace vlr16 {

namespace {

// Screen readers see a chart: its title as name and its points as description.
class AccessibleChart : public QAccessibleWidget {
public:
    explicit AccessibleChart(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}
};

QAccessibleInterface* chartFactory(const QString& className, QObject* object) {
    // The text must equal the class name with its namespace; otherwise null is returned and the
    // chart role is lost without an error.
    if (className == QLatin1String("vlr16::ChartWidget") && object && object->isWidgetType())
        return new AccessibleChart(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent, const QString& name, const QRect& geometry)
    : ChartWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so further widgets do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt no longer clears the background before painting, so render() has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.series().setChangeHandler([this] { seriesChanged(); });
    seriesChanged();
}

void ChartWidget::setTitle(const QString& title) {
    chart_.setTitle(title);
    setAccessibleName(chart_.title());
    update();
}

void ChartWidget::setLeftIncrement(double increment) {
    chart_.setLeftIncrement(increment);
    update();
}

void ChartWidget::seriesChanged() {
    QStringList points;
    // Both texts go into one arg() call, so a label containing "%2" is kept literally instead of
    // being filled with the number.
    for (const ChartPoint& p : chart_.series().points())
        points << QStringLiteral("%1: %2").arg(
            p.label, QString::number(p.y, 'g', 15).replace(u'.', chart_.decimalSeparator()));
    setAccessibleDescription(points.join(QStringLiteral("; ")));
    update();
}

QImage ChartWidget::grabChart() const {
    return chart_.image(size());
}

void ChartWidget::saveToBitmapFile(const QString& path) const {
    saveBitmapFile(path, grabChart());
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    chart_.render(painter, size());
}

} // namespace vlr16
