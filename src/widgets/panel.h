#pragma once
// The coloured strip of the forms.
#include "widgets/look.h"

#include <QColor>
#include <QWidget>

namespace vlr16 {

// A flat strip of colour, lime unless the form says otherwise (the banners); it never takes
// the focus.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
public:
    explicit Panel(QWidget* parent = nullptr) : QWidget(parent) {}
    Panel(QWidget* parent, const QString& name, const QRect& geometry,
          const QColor& colour = colours::lime);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = colours::lime;
};

} // namespace vlr16
