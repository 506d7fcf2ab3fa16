#pragma once
// The forms' texts.
#include <QColor>
#include <QLabel>

#include <functional>

namespace vlr16 {

// Text in Times New Roman bold at a pixel character height, antialiased, on a transparent
// background. A form gives it one of two kinds of text, by the property it sets:
// - a caption (`caption`): one line whose box is exactly its text, the advance and the
//   font's cell height, keeping its left and top edges when the caption or the height
//   changes; it is drawn on its baseline at the box's left edge;
// - a text (QLabel's `text`): it wraps in the fixed box the form gives, from its top left
//   (or stays on one line where the form turns wrapping off), and a new height leaves the
//   box as it is.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Label(QWidget* parent = nullptr);
    // A caption.
    Label(QWidget* parent, const QString& name, QPoint pos, int pixelHeight, const QColor& colour,
          const QString& caption = {});

    // Makes the label a caption and fits its box to it.
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    bool isCaption() const { return isCaption_; }
    int pixelHeight() const { return font().pixelSize(); }
    void setPixelHeight(int pixelHeight);
    QColor colour() const { return palette().color(QPalette::WindowText); }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isCaption_ = false;
};

// Sets the label a pixel smaller at a time while `fits` says it does not fit, down to the
// smallest pixel height at most.
void shrinkToFit(Label& label, int smallestPixelHeight,
                 const std::function<bool(const Label&)>& fits);

} // namespace vlr16
