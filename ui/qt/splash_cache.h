#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vuxa::qt {

class FrmStartup;

// The splash's picture kept between starts. Painting it spares the splash loading its own two
// fonts, the one part of the start-up that nothing else needs before the main window shows.
//
// One file per device pixel ratio, "splash@<ratio>x.pic", carries a key made of everything the
// rendering depends on that can be read without loading a font: the toolkit's version and
// platform, the ratio, the window's size and colour, each label's place, text, font and colour,
// the installed families. What the key cannot see (a font file replaced, other rendering
// settings) is caught after the start: the splash is rendered again and the picture replaced if
// it differs, so a stale picture shows at most once.
class SplashCache {
public:
    explicit SplashCache(QString dir) : dir_(std::move(dir)) {}

    static QByteArray key(const FrmStartup& splash, qreal ratio);

    // The stored picture for this key, sized for the splash at that ratio; a null image when
    // there is none or it cannot be read whole.
    QImage load(const QByteArray& key, QSize deviceSize, qreal ratio) const;
    // Replaces the stored picture for the ratio; a failure leaves the old file as it was.
    bool store(const QByteArray& key, const QImage& picture) const;

    QString file(qreal ratio) const;

private:
    QString dir_;
};

}  // namespace vuxa::qt
