#pragma once
// The focus mark of the controls that the keyboard reaches (flat buttons, pictures that act):
// shown on the focused control only while the student works by keyboard, so that a mouse or a
// finger never sees it. Keyboard work begins with a key that moves or works the focus (Tab,
// Shift+Tab, an arrow, Return, Enter, space, Escape) outside a text field, and ends with the
// next press of a mouse button or touch of the screen.
class QAbstractButton;
class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace vlr16 {

// Starts watching the keyboard and the mouse (once per application; every control that draws
// the mark calls it).
void watchFocusMarks();

// Whether the widget draws its focus mark now: it has the focus, the keyboard is at work.
bool showsFocusMark(const QWidget* widget);

// The mark: a dotted black frame just inside the given rectangle.
void drawFocusMark(QPainter& painter, const QRect& rect);

// Return and Enter work a focused control as a click does (space does in QAbstractButton):
// whether the key was one of them, taken.
bool clickedByKey(QAbstractButton* button, QKeyEvent* event);

} // namespace vlr16
