#pragma once
// Base of every screen: a borderless window of a fixed client size with a 1-pixel
// frame in the window colour (0 on the theory screen), a gradient background over the
// whole client area, placed at the desktop's centre on its first showing and kept there.
#include <QPoint>
#include <QWidget>
#include <optional>

namespace vlr16 {

class GradientBackground;

// Moves a window, frame included, to the centre of the desktop (the area spanning all
// monitors), neither edge above or left of the desktop's own.
void centreOnDesktop(QWidget* window);

class Screen : public QWidget {
    Q_OBJECT
public:
    // A screen whose form is set up on client(); fitToClient() then sizes the window.
    explicit Screen(const QString& name, int borderWidth = 1);
    Screen(const QString& name, QSize clientSize, int borderWidth = 1);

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
    // Fixes the window's size to the client area, as the form has sized it, and the frame.
    void fitToClient();

    // The screen's on-show handler; runs under the central error handler, and the
    // screen is shown even when it fails.
    virtual void onShow() {}
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* client_;
    GradientBackground* background_ = nullptr;
    int border_;
    bool placed_ = false;
    std::optional<QPoint> fixedPlace_;
};

} // namespace vlr16
