#pragma once
// The bench player: an interactive, animated bench in a fixed area of a screen. It is given
// a zoom rectangle once and told on every showing to load the bench description; the
// student works it with the mouse, or with the arrow keys and Space while it has the focus.
// It takes neither Enter nor Esc. It animates only while something moves and it is visible.
#include "bench/benchmodel.h"
#include "bench/benchscene.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

class QAbstractButton;

namespace vlr16::bench {

class BenchReadout;

class BenchView : public QWidget {
    Q_OBJECT
    // The stage rectangle shown whole in the area (show-all).
    Q_PROPERTY(QRectF zoomRect READ zoomRect WRITE setZoomRect)
public:
    static constexpr double kMaxFrameGap = 0.1; // seconds of model time per frame at most
    static constexpr int kFrameMilliseconds = 16;

    explicit BenchView(QWidget* parent = nullptr);
    BenchView(QWidget* parent, const QString& name, const QRect& geometry);

    // Shows the stage rectangle (left, top, right, bottom) whole in the area (show-all).
    void zoomToRect(int left, int top, int right, int bottom);
    QRectF zoomRect() const { return zoom_; }
    void setZoomRect(const QRectF& rect);
    QTransform stageToWidget() const;

    // Loads the bench description and starts the bench anew; a failure throws
    // vlr16::Failure with the error text and leaves the bench as it was.
    void loadMovie(const QString& path);

    const BenchModel& model() const { return model_; }
    void operate(Control control);

    // Takes the bench's markings, units and accessible names from the installed translation;
    // a language change does this by itself.
    void retranslate();
    const BenchWords& words() const { return words_; }

    // The accessible child standing for a control or a readout (also used by tests).
    QAbstractButton* controlButton(Control control) const;
    QWidget* stopwatchReadout() const;
    QWidget* voltmeterReadout() const;
    Control focusedControl() const { return focused_; }

    bool isAnimating() const { return timer_.isActive(); }
    // Advances the bench by one frame of the given length (the timer's work; tests call it
    // to run frames without waiting).
    void frame(double seconds);

    // Draws the current frame into a painter whose device is `size` big.
    void render(QPainter& p, const QSize& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tick();
    void wake();
    void startIfMoving();
    void changed();
    void updateReadouts();
    void placeChildren();
    FrameOptions frameOptions() const;
    void invalidateStaticLayer();

    BenchModel model_;
    QRectF zoom_ = kSceneFrame;
    QTimer timer_;
    QElapsedTimer frameClock_;
    QElapsedTimer idleClock_;
    Control focused_ = Control::Mains1;
    BenchWords words_;
    std::vector<std::pair<Control, QAbstractButton*>> buttons_;
    BenchReadout* stopwatch_;
    BenchReadout* voltmeter_;
    // The static layer drawn once and reused while only the readouts change.
    mutable QPixmap staticLayer_;
    mutable quint64 staticLayerKey_ = 0;
    mutable bool staticLayerValid_ = false;
};

} // namespace vlr16::bench
