#include "widgets/windowtrace.h"

#include "widgets/screen.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>

namespace vlr16 {

namespace {

QJsonArray rectArray(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

class WindowTrace final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window is traced when it is shown, and again when it moves or changes its size
        // (a screen refitted to a resized or turned browser).
        const bool placed =
            event->type() == QEvent::Show ||
            ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
             watched->isWidgetType() && static_cast<QWidget*>(watched)->isVisible());
        if (placed && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A screen's client area drawn scaled is a window inside the screen's view: the
            // screen's own line gives its controls.
            if (widget->isWindow() && !widget->graphicsProxyWidget()) {
                // Once the window has its place and its children are laid out.
                QTimer::singleShot(0, widget, [widget] {
                    if (widget->isVisible())
                        qInfo("%s", windowTraceLine(*widget).constData());
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QByteArray windowTraceLine(const QWidget& window) {
    QJsonObject children;
    const auto* screen = qobject_cast<const Screen*>(&window);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty() || !child->isVisibleTo(child->window()) ||
            child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        children.insert(child->objectName(),
                        rectArray(screen ? screen->shownRect(child)
                                         : QRect(child->mapToGlobal(QPoint(0, 0)), child->size())));
    }
    QJsonObject line{{QStringLiteral("class"), window.metaObject()->className()},
                     {QStringLiteral("name"), window.objectName()},
                     {QStringLiteral("title"), window.windowTitle()},
                     {QStringLiteral("geometry"), rectArray(window.geometry())},
                     {QStringLiteral("frame"), rectArray(window.frameGeometry())},
                     {QStringLiteral("widgets"), children}};
    // A message box's text.
    if (const QVariant text = window.property("text"); text.typeId() == QMetaType::QString)
        line.insert(QStringLiteral("text"), text.toString());
    return "vlr16-window " + QJsonDocument(line).toJson(QJsonDocument::Compact);
}

void installWindowTraceIfAsked() {
    // Being set is enough, whatever the variable's value. The application owns the filter, which
    // lives as long as it does.
    if (qEnvironmentVariableIsSet("VLR16_TRACE_WINDOWS"))
        qApp->installEventFilter(new WindowTrace(qApp));
}

} // namespace vlr16
