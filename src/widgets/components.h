#pragma once
// The common look's components: gradient background, header label, flat button,
// text field, lime panel, stretched picture and bevel.
#include "widgets/art.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace vlr16 {

// The colours of the form data.
namespace colours {
inline const QColor yellow{255, 255, 0};
inline const QColor lime{0, 255, 0};
inline const QColor aqua{0, 255, 255};
inline const QColor blue{0, 0, 255};
inline const QColor red{255, 0, 0};
inline const QColor gray{128, 128, 128};
inline const QColor paleBlue{240, 251, 255};
} // namespace colours

// Vertical gradient, lime at the top to yellow at the bottom, one colour per row.
class GradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit GradientBackground(QWidget* parent = nullptr);
    static QColor rowColour(int y, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Times New Roman bold at a pixel character height, antialiased, transparent; its box
// is exactly its text's size and keeps its left and top edges when the caption changes.
class HeaderLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit HeaderLabel(QWidget* parent = nullptr);
    HeaderLabel(QWidget* parent, const QString& name, QPoint pos, int pixelHeight,
                const QColor& colour, const QString& caption = {});
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    int pixelHeight() const { return font().pixelSize(); }
    void setPixelHeight(int pixelHeight);
    QColor colour() const { return palette().color(QPalette::WindowText); }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Times New Roman bold of a pixel character height.
QFont headerFont(int pixelHeight);

// The flat button: two colour ramps, inner line, rounded outline, glyph or caption. Tab
// reaches it (a click leaves the focus where it was), Return or space works it, and it shows
// the focus mark while the keyboard is at work.
class FlatButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(vlr16::Art glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(QString hint READ toolTip WRITE setHint)
    Q_PROPERTY(QString caption READ text WRITE setCaption)
public:
    // The arrow (41 x 30), the corner button (25 x 23) and the menu button (473 x 35) differ
    // in their colours and the menu button's font; the form gives the size.
    enum class Kind { Arrow, Corner, Menu };
    Q_ENUM(Kind)
    enum class Look { Normal, Hot, Pressed, Disabled };

    explicit FlatButton(QWidget* parent = nullptr);
    FlatButton(QWidget* parent, const QString& name, Kind kind, QPoint pos);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    Art glyph() const { return glyph_.value_or(Art::Emblem); }
    bool hasGlyph() const { return glyph_.has_value(); }
    void setGlyph(Art art);
    void setHint(const QString& hint); // tooltip and accessible name
    void setCaption(const QString& caption);
    // The click action; runs under the central error handler.
    void setAction(std::function<void()> action);

    Look look() const;
    // Where a glyph of the given size stands: (W - w) div 2, (H - h) div 2, one more when pressed.
    static QPoint glyphOrigin(QSize button, QSize glyph, bool pressed);
    // A caption shortened at its end until it fits the strip from x = 4 to x = W - 4.
    static QString fittedCaption(const QFontMetrics& metrics, QString caption, int buttonWidth);
    // Draws the button as it shows in the given look (also used for tests). The face,
    // inner line and outline are laid on the device's pixel grid: each of the button's
    // pixels becomes a whole block of device pixels at any device pixel ratio.
    void paintLook(QPainter& p, Look look) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The ramps, the inner line and the outline at one device pixel per button pixel.
    QImage faceImage(Look look) const;

    Kind kind_ = Kind::Arrow;
    QColor light_, hot_, down_;
    std::optional<Art> glyph_;
    std::function<void()> action_;
    bool hover_ = false;
    bool held_ = false;
};

// Single-line text field: whole text selected when the focus moves in from another control
// (not when its window is re-activated or a menu closes), colour unchanged; every typed
// character goes to the key-press handler first (Enter as 13, Esc as 27); a handler that
// sets the character to 0 cancels it. Tab moves the focus without calling the handler.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    TextField(QWidget* parent, const QString& name, const QRect& geometry);
    // The handler runs under the central error handler.
    void setKeyPressHandler(std::function<void(QChar&)> handler) { handler_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void(QChar&)> handler_;
    bool leftWithWindow_ = false; // the focus went away with the window
};

// A flat lime strip (banner) or a hidden focus target; takes the focus only when told.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
public:
    explicit Panel(QWidget* parent = nullptr);
    Panel(QWidget* parent, const QString& name, const QRect& geometry,
          const QColor& colour = colours::lime);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    // Tab from the panel goes where Tab from `previous` would (the panel is no tab stop).
    void followInTabOrder(QWidget* previous);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = colours::lime;
};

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

// The toolkit's lowered bevel: an etched frame or a sunken box.
class Bevel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
public:
    enum class Shape { EtchedFrame, SunkenBox };
    Q_ENUM(Shape)
    explicit Bevel(QWidget* parent = nullptr);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);

private:
    Shape shape_ = Shape::SunkenBox;
};

// A transparent label in Times New Roman bold of a pixel height, its text wrapping in its
// fixed box (or on one line where the form turns wrapping off).
class PlainLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    int pixelHeight() const { return font().pixelSize(); }
    void setPixelHeight(int pixelHeight);
    QColor colour() const { return palette().color(QPalette::WindowText); }
    void setColour(const QColor& colour);
};

} // namespace vlr16
