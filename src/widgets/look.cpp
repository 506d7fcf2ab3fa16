/*
 * Builds the header font and recolours a widget's text through its palette.
 */
#include "widgets/look.h"

#include <QPalette>
#include <QWidget>

namespace vlr16 {

QFont headerFont(int pixelHeight) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // Starting from the widget's present palette carries its other colour roles over.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace vlr16
