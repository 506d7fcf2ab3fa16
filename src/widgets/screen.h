#pragma once
// Base of every screen: a borderless window of a fixed client size with a 1-pixel
// frame in the window colour (0 on the theory screen), a gradient background over the
// whole client area, placed at the desktop's centre on its first showing and kept there.
// A screen that does not fit the display's available area is moved up and left into it,
// and shortened when it is still too large: its scrolling content gets shorter.
#include <QPoint>
#include <QWidget>
#include <optional>

namespace vlr16 {

class GradientBackground;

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
    Screen(const QString& name, QSize clientSize, int borderWidth = 1, QWidget* parent = nullptr);

    // Controls are children of the client area, at their layout positions.
    QWidget* client() const { return client_; }
    GradientBackground* background() const { return background_; }
    QSize clientSize() const;

    // A screen with a fixed place (the theory screen) is always shown there.
    void setFixedPlace(QPoint topLeft) { fixedPlace_ = topLeft; }

    // Navigation: show runs onShow() every time the screen goes from hidden to shown.
    void showScreen();
    void hideScreen();
    virtual void closeScreen() { hideScreen(); }

protected:
    // The screen's on-show handler; runs under the central error handler, and the
    // screen is shown even when it fails.
    virtual void onShow() {}
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Closing from outside (the window manager's close, Alt+F4) ends the program, as the
    // start screen's exit button does. Navigation only hides screens, which never closes them.
    void closeEvent(QCloseEvent* event) override;

private:
    void placeOnScreen(QPoint wanted);

    QWidget* client_;
    GradientBackground* background_;
    int border_;
    QSize designedSize_;
    bool placed_ = false;
    std::optional<QPoint> fixedPlace_;
};

} // namespace vlr16
