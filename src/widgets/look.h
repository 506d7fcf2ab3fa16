#pragma once
// The common look: the colours of the forms and their header font.
#include <QColor>
#include <QFont>

class QWidget;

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

// Times New Roman bold of a pixel character height.
QFont headerFont(int pixelHeight);

// Sets the colour a widget draws its text in.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace vlr16
