#pragma once
// Base of every screen: a borderless window with a 1-pixel frame in the window colour (0 on
// the theory screen) around its client area, which the screen's form fills (the gradient
// background first), placed at the desktop's centre on its first showing and kept there.
#include <QPoint>
#include <QWidget>
#include <optional>

namespace vlr16 {

// Moves a window, frame included, to the centre of the desktop (the area spanning all
// monitors), neither edge above or left of the desktop's own.
void centreOnDesktop(QWidget* window);

class Screen : public QWidget {
    Q_OBJECT
public:
    // A screen whose form is set up on client(); fitToClient() then sizes the window.
    explicit Screen(const QString& name, int borderWidth = 1);

    // The form's controls are children of the client area, at their layout positions.
    QWidget* client() const { return client_; }
    QSize clientSize() const;

    // A screen with a fixed place (the theory screen) is always shown there.
    void setFixedPlace(QPoint topLeft) { fixedPlace_ = topLeft; }

    void showScreen();
    void hideScreen();
    virtual void closeScreen() { hideScreen(); }

protected:
    // Fixes the window's size to the client area, as the form has sized it, and the frame.
    void fitToClient();

    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* client_;
    int border_;
    bool placed_ = false;
    std::optional<QPoint> fixedPlace_;
};

} // namespace vlr16
