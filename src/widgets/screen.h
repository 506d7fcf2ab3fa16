#pragma once
// Base of every screen: a borderless window with a 1-pixel frame in the window colour (0 on
// the theory screen) around its client area, which the screen's form fills (the gradient
// background first), placed at the desktop's centre on its first showing and kept there.
// A screen that does not fit the display's available area is drawn smaller as a whole, to
// fit it (a screen whose text scrolls, the theory screen, is shortened instead while it is
// short of height only), and refitted when its display changes. Escape works its back button.
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QGraphicsProxyWidget;
class QGraphicsView;
class QScreen;

namespace vlr16 {

// Below this scale the smallest texts of the screens (the fields' 11 pixels, the bench's
// markings) would be drawn under 8 pixels high, too small to read: a screen scrolls instead.
inline constexpr double kSmallestLegibleScale = 0.75;

// How a client area of the designed size is shown in the available room: at its own size
// when it fits (scale 1); else scaled down as a whole, keeping its proportions, to the largest
// size that fits; below the smallest legible scale, at that scale, scrolling within the room.
// `shown` is the size it takes on the display.
struct ScreenFit {
    double scale = 1.0;
    bool scrolls = false;
    QSize shown;
};
ScreenFit fitScreen(QSize designed, QSize room);

// Where a window of the given outer size stands at the centre of the desktop (the area
// spanning all monitors), neither edge above or left of the desktop's own; and a window moved
// there, frame included.
QPoint desktopCentred(QSize outer);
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
    // The form's control of that name and class; a form without it is a fault of the build,
    // which stops the program at once with the control's name.
    template <class Control> Control* formControl(const QString& name) const {
        auto* control = client_->findChild<Control*>(name);
        if (!control)
            qFatal("The form of %s has no control %s", qPrintable(objectName()), qPrintable(name));
        return control;
    }
    QSize clientSize() const;

    // A screen with a fixed place (the theory screen) is always shown there.
    void setFixedPlace(QPoint topLeft) { fixedPlace_ = topLeft; }
    // The button that Escape works (the back button), unless the focus is in a text field.
    void setBackButton(QAbstractButton* button);

    // The scale the screen is drawn at (1 when it shows at its own size) and whether it
    // scrolls; the view that draws it scaled (none at its own size).
    double scale() const { return fit_.scale; }
    bool scrolls() const { return fit_.scrolls; }
    QGraphicsView* scaledView() const { return view_; }
    // Fits the screen into an available area of the display, as its showing does.
    void fitInto(const QRect& available);
    // Where one of the screen's controls stands on the display, at the screen's scale.
    QRect shownRect(const QWidget* control) const;

    void showScreen();
    void hideScreen();
    virtual void closeScreen() { hideScreen(); }

protected:
    // Fixes the window's size to the client area, as the form has sized it, and the frame.
    void fitToClient();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing from outside (the window manager's close, Alt+F4) ends the program, as the
    // start screen's exit button does. Navigation only hides screens, which never closes them.
    void closeEvent(QCloseEvent* event) override;
    // The window's title follows the language.
    void changeEvent(QEvent* event) override;

private:
    void placeOnDisplay();
    void place(const QRect& available, bool keepPlace);
    void shortenTo(QSize size);
    void showScaled(const ScreenFit& fit, QSize room);
    void showAtOwnSize();
    bool hasScrollingContent() const;
    void followDisplay();
    void watchDisplay(QScreen* display);
    void refit();
    bool goBack();

    QWidget* client_;
    int border_;
    QSize designedSize_;
    std::optional<QPoint> fixedPlace_;
    bool placed_ = false;
    QPointer<QAbstractButton> backButton_;
    ScreenFit fit_;
    QGraphicsView* view_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    bool followsDisplay_ = false;
    QMetaObject::Connection displayWatch_;
};

// The window that shows a widget: its own window, or, for a control of a screen drawn scaled,
// the screen that draws it (dialogs take it as their parent).
QWidget* shownWindow(QWidget* widget);

} // namespace vlr16
