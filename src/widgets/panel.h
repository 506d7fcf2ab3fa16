#pragma once
// The coloured strip of the forms.
#include "widgets/look.h"

#include <QColor>
#include <QWidget>

namespace vlr16 {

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

} // namespace vlr16
