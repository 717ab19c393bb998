// Placeholder until the pictures land.
#include "ui/qt/pictures.h"

#include <QPainter>

namespace vuxa::pictures {
namespace {
QPixmap flat(QColor c, qreal dpr) {
    QPixmap p(qRound(32 * dpr), qRound(32 * dpr));
    p.setDevicePixelRatio(dpr);
    p.fill(c);
    return p;
}
}  // namespace
QPixmap normalTile(qreal dpr) { return flat(QColor(255, 255, 128), dpr); }
QPixmap grayTile(qreal dpr) { return flat(QColor(128, 128, 128), dpr); }
QPixmap omakeTile(qreal dpr) { return flat(QColor(255, 128, 64), dpr); }
QPixmap dotScreen(qreal dpr) { return flat(QColor(128, 128, 128, 100), dpr); }
QPixmap cursorTile(qreal dpr) { return flat(QColor(0, 255, 0), dpr); }
QPixmap guide(int, qreal dpr) { return flat(QColor(0, 255, 128), dpr); }
QPixmap buttonPicture(ButtonGlyph, int s, qreal dpr) {
    QPixmap p(qRound(s * dpr), qRound(s * dpr));
    p.setDevicePixelRatio(dpr);
    p.fill(QColor(192, 192, 192));
    return p;
}
QIcon buttonIcon(ButtonGlyph g) { return QIcon(buttonPicture(g, 32, 1)); }
QPixmap appIconPicture(int s, qreal dpr) { return buttonPicture(ButtonGlyph::Fix, s, dpr); }
QIcon appIcon() { return QIcon(appIconPicture(32, 1)); }
QImage builtInPhoto() {
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor(255, 200, 210));
    return img;
}
}  // namespace vuxa::pictures
