#pragma once
// The bevels of the forms.
#include <QFrame>

namespace vlr16 {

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

} // namespace vlr16
