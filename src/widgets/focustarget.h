#pragma once
// Where the focus rests when no field should show a caret.
#include <QWidget>

namespace vlr16 {

// An invisible control that takes the focus only when the program gives it (after the last
// field, or on a screen's showing), so that no caret shows. It is no tab stop and draws
// nothing, and a click passes through it to what lies below.
class FocusTarget : public QWidget {
    Q_OBJECT
public:
    explicit FocusTarget(QWidget* parent = nullptr);
    // Tab from the target goes where Tab from `previous` would.
    void followInTabOrder(QWidget* previous);
};

} // namespace vlr16
