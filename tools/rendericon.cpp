// Renders the program's SVG pictures into PNGs at build time, so that the program itself needs
// no SVG renderer (the Windows build has none):
//   vlr16_rendericon <picture.svg> <size> <icon.png>
//     a square icon of the package, the picture kept in proportion on a transparent ground;
//   vlr16_rendericon <picture.svg> <width>x<height> <percent> <picture.png>
//     the picture stretched over width x height logical pixels at a display scale of percent,
//     drawn as the program would draw it there (src/widgets/art.cpp).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: vlr16_rendericon <picture.svg> <size 16..1024> <icon.png>\n"
               "       vlr16_rendericon <picture.svg> <width>x<height> <percent> <picture.png>\n",
               stderr);
    return 2;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

int renderIcon(QSvgRenderer& picture, const QString& sizeText, const QString& path) {
    bool sized = false;
    const int size = sizeText.toInt(&sized);
    if (!sized || size < 16 || size > 1024)
        return usage();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    picture.setAspectRatioMode(Qt::KeepAspectRatio);
    picture.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return save(icon, path) ? 0 : 1;
}

int renderPicture(QSvgRenderer& picture, const QString& sizeText, const QString& percentText,
                  const QString& path) {
    const auto match =
        QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(sizeText);
    bool scaled = false;
    const int percent = percentText.toInt(&scaled);
    if (!match.hasMatch() || !scaled || percent < 25 || percent > 1600)
        return usage();
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const qreal ratio = percent / 100.0;
    // The same steps as the program's drawing at run time once did with the SVG: an image of
    // the rounded device size whose painter maps logical pixels to device pixels.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return usage();
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    picture.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    image.setDevicePixelRatio(1.0);
    return save(image, path) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5)
        return usage();
    QSvgRenderer picture(args[1]);
    if (!picture.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    return args.size() == 4 ? renderIcon(picture, args[2], args[3])
                            : renderPicture(picture, args[2], args[3], args[4]);
}
