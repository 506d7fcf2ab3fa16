#pragma once
// The pictures of the forms.
#include "widgets/art.h"

#include <QAbstractButton>

#include <functional>

namespace vlr16 {

// A picture stretched to its box, drawn from its vector source at the display's pixel ratio.
// A picture with an action reacts to a click like a button (and is one for screen readers);
// Tab reaches it, and Return or space works it.
class Picture : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(vlr16::Art art READ art WRITE setArt)
public:
    explicit Picture(QWidget* parent = nullptr);
    Art art() const { return art_; }
    void setArt(Art art);                         // also its accessible description
    void setAction(std::function<void()> action); // makes it react to a click

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Art art_ = Art::Emblem;
    std::function<void()> action_;
};

} // namespace vlr16
