// Renders the program's SVG pictures into PNGs at build time, so that the program itself needs
// no SVG renderer (the Windows build has none):
//   vlr16_rendericon <picture.svg> <size> <icon.png>
//     a square icon of the package, the picture kept in proportion on a transparent ground;
//   vlr16_rendericon <picture.svg> <width>x<height> <percent> <picture.png>
//     the picture stretched over width x height logical pixels at a display scale of percent,
//     drawn as the program would draw it there (src/widgets/art.cpp);
//   vlr16_rendericon <picture.svg> ico <icon.ico>
//     the Windows program's icon: the square icon at 16, 20, 24, 32, 40, 48, 64 and 256 pixels
//     in one .ico (Qt's ico writer stores one image per file, so the file is written here).
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: vlr16_rendericon <picture.svg> <size 16..1024> <icon.png>\n"
               "       vlr16_rendericon <picture.svg> <width>x<height> <percent> <picture.png>\n"
               "       vlr16_rendericon <picture.svg> ico <icon.ico>\n",
               stderr);
    return 2;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage squareIcon(QSvgRenderer& picture, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    picture.setAspectRatioMode(Qt::KeepAspectRatio);
    picture.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return icon;
}

int renderIcon(QSvgRenderer& picture, const QString& sizeText, const QString& path) {
    bool sized = false;
    const int size = sizeText.toInt(&sized);
    if (!sized || size < 16 || size > 1024)
        return usage();
    return save(squareIcon(picture, size), path) ? 0 : 1;
}

// An .ico whose images are PNGs, as Windows reads them since Vista: a 6-byte header, a 16-byte
// entry for each image (width and height 0 meaning 256), then the images.
int renderWindowsIcon(QSvgRenderer& picture, const QString& path) {
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    const auto put16 = [](QByteArray& out, quint16 v) {
        const quint16 little = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    const auto put32 = [](QByteArray& out, quint32 v) {
        const quint32 little = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    QByteArray header;
    QByteArray images;
    put16(header, 0); // reserved
    put16(header, 1); // an icon
    put16(header, std::size(sizes));
    const quint32 firstImage = 6 + 16 * std::size(sizes);
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!squareIcon(picture, size).save(&buffer, "PNG"))
            return 1;
        header.append(char(size % 256)).append(char(size % 256)).append('\0').append('\0');
        put16(header, 1);  // colour planes
        put16(header, 32); // bits per pixel
        put32(header, quint32(png.size()));
        put32(header, firstImage + quint32(images.size()));
        images += png;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(header + images) != header.size() + images.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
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
    if (args.size() == 4 && args[2] == QLatin1String("ico"))
        return renderWindowsIcon(picture, args[3]);
    return args.size() == 4 ? renderIcon(picture, args[2], args[3])
                            : renderPicture(picture, args[2], args[3], args[4]);
}
