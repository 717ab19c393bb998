#include "ui/qt/splash_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>

#include "ui/qt/fonts.h"
#include "ui/qt/secondary_windows.h"

namespace vuxa::qt {

namespace {

// Raised whenever the picture's content changes meaning, so that older pictures are not used.
constexpr char kFormat[] = "VUXA splash picture 1";
const QString kKeyText = QStringLiteral("Key");

}  // namespace

QByteArray SplashCache::key(const FrmStartup& splash, qreal ratio) {
    QStringList parts{QString::fromLatin1(kFormat), QString::fromLatin1(qVersion()),
                      QGuiApplication::platformName(), QString::number(ratio, 'g', 17),
                      QStringLiteral("%1x%2").arg(splash.width()).arg(splash.height()),
                      splash.palette().color(QPalette::Window).name(QColor::HexArgb)};
    for (const QLabel* label : splash.findChildren<QLabel*>()) {
        const QRect g = label->geometry();
        parts << label->objectName()
              << QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
              << label->text() << label->font().families().join(u',') << label->font().toString()
              << label->palette().color(QPalette::WindowText).name(QColor::HexArgb);
    }
    parts << installedFamilies().join(u',');
    return QCryptographicHash::hash(parts.join(u'\n').toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

QString SplashCache::file(qreal ratio) const {
    return QDir(dir_).filePath(QStringLiteral("splash@%1x.png").arg(ratio, 0, 'g', 6));
}

QImage SplashCache::load(const QByteArray& key, QSize deviceSize, qreal ratio) const {
    QImageReader reader(file(ratio), "png");
    reader.setDecideFormatFromContent(false);
    // The key and the size come from the header: a picture of another key or size is never
    // decoded.
    if (reader.text(kKeyText).toLatin1() != key || reader.size() != deviceSize) {
        return {};
    }
    QImage picture;
    if (!reader.read(&picture) || picture.size() != deviceSize) {
        return {};
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool SplashCache::store(const QByteArray& key, const QImage& picture) const {
    if (!QDir().mkpath(dir_)) {
        return false;
    }
    // Written to a new unique file that then takes the name: a failure leaves the old picture.
    QSaveFile out(file(picture.devicePixelRatio()));
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&out, "png");
    writer.setText(kKeyText, QString::fromLatin1(key));
    if (!writer.write(picture)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace vuxa::qt
