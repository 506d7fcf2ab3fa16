#pragma once
// The label of a wrapping text.
#include <QColor>
#include <QLabel>

namespace vlr16 {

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
