#pragma once
// The program's own pictures, drawn as vector sources and rendered at build time at every size
// and display scale the screens use, so that they stay sharp on high-DPI displays.
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vlr16 {

// The pictures by name, known to Qt's meta-object system so that forms can choose them.
namespace artwork {
Q_NAMESPACE
enum class Art {
    FlagKazakhstan,
    FlagRussia,
    Emblem,
    BackArrow,
    ForwardArrow,
    Exit,
    About,
    FlagUnitedKingdom
};
Q_ENUM_NS(Art)
} // namespace artwork
using artwork::Art;

// The picture rendered by the build at size (logical pixels) for a device pixel ratio,
// ":/art/<name>-<width>x<height>-<percent>.png"; without a size, the large rendering
// ":/art/<name>.png" that other sizes are scaled from.
QString artResource(Art art, QSize size = {}, qreal devicePixelRatio = 1.0);
bool isArtRenderedAt(Art art, QSize size, qreal devicePixelRatio);
QSize artSize(Art art); // the layout size of a glyph (32 x 32 arrows, 24 x 24 exit, 20 x 20 about)
QString artDescription(Art art);
// The picture rendered at size (logical pixels) for a device pixel ratio, transparent around it.
QPixmap renderArt(Art art, QSize size, qreal devicePixelRatio);
// The emblem as the windows' icon, rendered at the sizes taskbars and window lists ask for
// (no icon-engine plugin needed).
QIcon emblemIcon();

} // namespace vlr16
