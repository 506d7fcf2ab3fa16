#pragma once
// The flat button of the screens.
#include "widgets/art.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

namespace vlr16 {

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

} // namespace vlr16
