#pragma once
// The screens' background.
#include <QWidget>

namespace vlr16 {

// Vertical gradient, lime at the top to yellow at the bottom, one colour per row.
class GradientBackground : public QWidget {
    Q_OBJECT
public:
    explicit GradientBackground(QWidget* parent = nullptr);
    static QColor rowColour(int y, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vlr16
