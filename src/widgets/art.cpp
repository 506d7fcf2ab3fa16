#include "widgets/art.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// The pictures are compiled into this static library; its resources must be registered
// by hand, since nothing else refers to them.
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
} // namespace

QString artResource(Art art) {
    static const bool registered = (registerArtResources(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/art/%1.svg").arg(QLatin1String(info(art).file));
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
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(artResource(art));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon emblemIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(renderArt(Art::Emblem, QSize(size, size), 1.0));
    return icon;
}

} // namespace vlr16
