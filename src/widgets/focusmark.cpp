/*
 * Decides when a focused control shows its mark, and draws it. One event filter on the application
 * watches key, mouse and touch events and keeps a single flag that showsFocusMark() reads; it
 * swallows none of them. watchFocusMarks() must have run first, otherwise no mark shows.
 */
#include "widgets/focusmark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPointer>

namespace vlr16 {

namespace {

class FocusMarkWatcher : public QObject {
public:
    using QObject::QObject;
    bool keyboardAtWork = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // The filter runs before the widget gets the key, so the flag is already set when Tab
            // moves the focus.
            if (!keyboardAtWork && movesOrWorksFocus(static_cast<QKeyEvent*>(event)->key(),
                                                     qobject_cast<QLineEdit*>(watched)))
                setKeyboardAtWork(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (keyboardAtWork)
                setKeyboardAtWork(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Tab moves the focus from anywhere; the other keys count outside a text field, where they
    // edit the text or run the field's Enter chain.
    static bool movesOrWorksFocus(int key, bool inTextField) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
        if (inTextField)
            return false;
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
        }
    }

    // Repainting the focused widget is enough, since no other can show the mark.
    void setKeyboardAtWork(bool atWork) {
        keyboardAtWork = atWork;
        if (QWidget* focused = QApplication::focusWidget())
            focused->update();
    }
};

// The watcher is a child of the application and is deleted with it; the QPointer then turns null,
// so a later application in the same process gets a new one.
QPointer<FocusMarkWatcher>& watcher() {
    static QPointer<FocusMarkWatcher> instance;
    return instance;
}

} // namespace

void watchFocusMarks() {
    if (watcher() || !qApp)
        return;
    watcher() = new FocusMarkWatcher(qApp);
    qApp->installEventFilter(watcher());
}

bool showsFocusMark(const QWidget* widget) {
    return widget->hasFocus() && watcher() && watcher()->keyboardAtWork;
}

void drawFocusMark(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel line covers one column and row more than the size given: 34 x 23 here fills a 35
    // x 24 rectangle exactly.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

bool clickedByKey(QAbstractButton* button, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // On a disabled button the key is still taken, but nothing is clicked.
    if (button->isEnabled())
        button->click();
    event->accept();
    return true;
}

} // namespace vlr16
