#pragma once
// The one-line caption whose box is its text.
#include <QColor>
#include <QLabel>

namespace vlr16 {

// Times New Roman bold at a pixel character height, antialiased, transparent; its box
// is exactly its text's size and keeps its left and top edges when the caption changes.
class HeaderLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit HeaderLabel(QWidget* parent = nullptr);
    HeaderLabel(QWidget* parent, const QString& name, QPoint pos, int pixelHeight,
                const QColor& colour, const QString& caption = {});
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    int pixelHeight() const { return font().pixelSize(); }
    void setPixelHeight(int pixelHeight);
    QColor colour() const { return palette().color(QPalette::WindowText); }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vlr16
