#include "widgets/textfield.h"

#include "widgets/dialogs.h"

#include <QKeyEvent>

namespace vlr16 {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
}

TextField::TextField(QWidget* parent, const QString& name, const QRect& geometry)
    : TextField(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    QChar ch;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ch = QChar(13);
    else if (event->key() == Qt::Key_Escape)
        ch = QChar(27);
    else if (!event->text().isEmpty())
        ch = event->text().front();
    if (ch.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar original = ch;
    if (handler_)
        guarded([&] { handler_(ch); }, window());
    if (ch.isNull() || original == QChar(13) || original == QChar(27)) {
        // Cancelled, or Enter and Esc, which mean nothing to the text box itself.
        event->accept();
        return;
    }
    if (ch != original) {
        insert(QString(ch));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The focus coming back with its window or from a closed menu finds the text as it was
    // left; the focus moving in from another control selects the whole text (also when the
    // program gave the field the focus while its window was inactive, and it arrives now).
    const bool back = event->reason() == Qt::PopupFocusReason ||
                      (event->reason() == Qt::ActiveWindowFocusReason && leftWithWindow_);
    leftWithWindow_ = false;
    if (!back)
        selectAll();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    leftWithWindow_ = event->reason() == Qt::ActiveWindowFocusReason;
    QLineEdit::focusOutEvent(event);
}

} // namespace vlr16
