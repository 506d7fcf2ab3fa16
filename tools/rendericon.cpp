// Renders an SVG picture into a square PNG icon of the given size, on a transparent ground.
// The package's menu icons are made this way from the program's emblem at build time.
// Usage: vlr16_rendericon <picture.svg> <size> <icon.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool sized = false;
    const int size = args.size() == 4 ? args[2].toInt(&sized) : 0;
    if (!sized || size < 16 || size > 1024) {
        std::fputs("usage: vlr16_rendericon <picture.svg> <size 16..1024> <icon.png>\n", stderr);
        return 2;
    }
    QSvgRenderer picture(args[1]);
    if (!picture.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    picture.setAspectRatioMode(Qt::KeepAspectRatio);
    picture.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!icon.save(args[3], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
