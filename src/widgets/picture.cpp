/*
 * Draws a picture at the widget's present size and, once an action is set, runs it on a click.
 */
#include "widgets/picture.h"

#include "widgets/dialogs.h"
#include "widgets/focusmark.h"

#include <QKeyEvent>
#include <QPainter>

namespace vlr16 {

Picture::Picture(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus); // until it has an action
    // Using the setter gives the default picture its accessible name too.
    setArt(art_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Looked up at each click, so a later setAction() takes effect without connecting again.
        if (action_)
            guarded(action_, window());
    });
}

void Picture::setArt(Art art) {
    art_ = art;
    setAccessibleName(artDescription(art));
    update();
}

void Picture::setAction(std::function<void()> action) {
    action_ = std::move(action);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    watchFocusMarks();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, renderArt(art_, size(), devicePixelRatioF()));
    if (showsFocusMark(this))
        drawFocusMark(p, rect());
}

void Picture::keyPressEvent(QKeyEvent* event) {
    // Keys that clickedByKey() declines go on to the base button.
    if (!clickedByKey(this, event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace vlr16
