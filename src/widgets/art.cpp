#include "widgets/art.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QtMath>

// The pictures are drawn as SVG (src/widgets/art) and rendered into PNGs at build time by
// tools/rendericon.cpp: at each size the screens draw them at 100, 125, 150 and 200 %, and
// once large. So the program needs no SVG renderer (the Windows build has none).
// They are compiled into this static library; its resources must be registered by hand,
// since nothing else refers to them.
static void registerArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace vlr16 {

namespace {
struct ArtInfo {
    const char* file;
    QSize size;
    const char* description;
};

ArtInfo info(Art art) {
    switch (art) {
    case Art::FlagKazakhstan:
        return {"flag_kazakhstan", {96, 57}, "Қазақша"};
    case Art::FlagRussia:
        return {"flag_russia", {96, 58}, "Русский"};
    case Art::Emblem:
        return {"emblem", {45, 45}, "Эмблема"};
    case Art::BackArrow:
        return {"back_arrow", {32, 32}, "Назад"};
    case Art::ForwardArrow:
        return {"forward_arrow", {32, 32}, "Далее"};
    case Art::Exit:
        return {"exit", {24, 24}, "Выход"};
    case Art::About:
        return {"about", {20, 20}, "О программе"};
    case Art::FlagUnitedKingdom:
        return {"flag_united_kingdom", {96, 48}, "English"};
    }
    return {"emblem", {45, 45}, ""};
}

// A rendering, read by Qt's own PNG reader: a reader that guesses the format asks every
// image plugin first, and loading them (GIF, ICO, JPEG, SVG with its library) cost start-up
// more than the pictures themselves. A missing rendering reads as a null image.
QImage readRendering(const QString& resource) {
    if (!QFile::exists(resource)) // a scale the build did not render (a screen drawn smaller)
        return {};
    QImageReader reader(resource, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

QString artResource(Art art, QSize size, qreal devicePixelRatio) {
    static const bool registered = (registerArtResources(), true);
    Q_UNUSED(registered);
    const QLatin1String name(info(art).file);
    const int percent = qRound(devicePixelRatio * 100);
    if (size.isEmpty() || !qFuzzyCompare(percent / 100.0, devicePixelRatio))
        return QStringLiteral(":/art/%1.png").arg(name);
    return QStringLiteral(":/art/%1-%2x%3-%4.png")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(percent);
}

bool isArtRenderedAt(Art art, QSize size, qreal devicePixelRatio) {
    const QString exact = artResource(art, size, devicePixelRatio);
    return exact != artResource(art) && QFile::exists(exact);
}

QSize artSize(Art art) {
    return info(art).size;
}

QString artDescription(Art art) {
    return QString::fromUtf8(info(art).description);
}

QPixmap renderArt(Art art, QSize size, qreal devicePixelRatio) {
    const QString key = QStringLiteral("vlr16-art:%1:%2x%3@%4")
                            .arg(static_cast<int>(art))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const QSize pixels = size * devicePixelRatio;
    QImage image = readRendering(artResource(art, size, devicePixelRatio));
    if (image.size() != pixels) // a size the build did not render: the large one, scaled down
        image = readRendering(artResource(art))
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon emblemIcon() {
    QIcon icon;
    // Every size: a window on X11 hands them all to the window manager when it is created.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(
            QPixmap::fromImage(readRendering(artResource(Art::Emblem, QSize(size, size), 1.0))));
    return icon;
}

} // namespace vlr16
