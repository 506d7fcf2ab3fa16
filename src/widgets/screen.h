#pragma once
// Base of every screen: a borderless window with a 1-pixel frame in the window colour (0 on
// the theory screen) around its client area, which the screen's form fills (the gradient
// background first), placed at the desktop's centre on its first showing and kept there.
// A screen that does not fit the display's available area is moved up and left into it,
// and shortened when it is still too large: its scrolling content gets shorter.
#include <QPoint>
#include <QWidget>
#include <optional>

namespace vlr16 {

// Moves a window, frame included, to the centre of the desktop (the area spanning all
// monitors), neither edge above or left of the desktop's own.
void centreOnDesktop(QWidget* window);

// Where a window of the given size goes when it should stand at `wanted`: there when it
// fits the available area; otherwise moved up and left into it, and made smaller (never
// larger) when it is still too big.
QRect fittedPlace(QPoint wanted, QSize size, const QRect& available);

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
    // Closing from outside (the window manager's close, Alt+F4) ends the program, as the
    // start screen's exit button does. Navigation only hides screens, which never closes them.
    void closeEvent(QCloseEvent* event) override;
    // The window's title follows the language.
    void changeEvent(QEvent* event) override;

private:
    void placeOnScreen(QPoint wanted);

    QWidget* client_;
    int border_;
    QSize designedSize_;
    bool placed_ = false;
    std::optional<QPoint> fixedPlace_;
};

} // namespace vlr16
