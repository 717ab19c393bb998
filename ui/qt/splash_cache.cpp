#include "ui/qt/splash_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QtEndian>

#include <cstring>
#include <string_view>

#include "records/data_file.h"
#include "ui/qt/fonts.h"
#include "ui/qt/secondary_windows.h"

namespace vuxa::qt {

namespace {

// Raised whenever the picture's content changes meaning, so that older pictures are not used.
constexpr char kFormat[] = "VUXA splash picture 1";

// The file: this magic, the key (64 hex digits), width and height in device pixels (32 bits
// each, little-endian), then the opaque 32-bit pixels row by row, packed with zlib by qCompress.
// No image decoder is involved: opening one would load every image format plugin at start-up.
constexpr char kMagic[] = "VUXASPL1";
constexpr qsizetype kKeyBytes = 64;
constexpr qsizetype kHeaderBytes = sizeof kMagic - 1 + kKeyBytes + 8;

}  // namespace

QByteArray SplashCache::key(const FrmStartup& splash, qreal ratio) {
    QStringList parts{QString::fromLatin1(kFormat),
                      QString::fromLatin1(qVersion()),
                      QGuiApplication::platformName(),
                      QString::number(ratio, 'g', 17),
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
    return QCryptographicHash::hash(parts.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString SplashCache::file(qreal ratio) const {
    return QDir(dir_).filePath(QStringLiteral("splash@%1x.pic").arg(ratio, 0, 'g', 6));
}

QImage SplashCache::load(const QByteArray& key, QSize deviceSize, qreal ratio) const {
    const qsizetype pixelBytes = qsizetype(deviceSize.width()) * deviceSize.height() * 4;
    if (deviceSize.isEmpty()) {
        return {};
    }
    QFile in(file(ratio));
    // A file larger than the picture could ever pack into is not ours.
    const qint64 limit = kHeaderBytes + 4 + pixelBytes + pixelBytes / 100 + 1024;
    if (!in.open(QIODevice::ReadOnly) || in.size() > limit) {
        return {};
    }
    const QByteArray bytes = in.read(limit);
    if (bytes.size() < kHeaderBytes + 4 || !bytes.startsWith(kMagic) ||
        bytes.mid(sizeof kMagic - 1, kKeyBytes) != key) {
        return {};
    }
    const char* size = bytes.constData() + kHeaderBytes - 8;
    if (qFromLittleEndian<quint32>(size) != quint32(deviceSize.width()) ||
        qFromLittleEndian<quint32>(size + 4) != quint32(deviceSize.height())) {
        return {};
    }
    // The packed stream opens with the length it unpacks to, which is trusted for the
    // allocation: it must be the picture's.
    const QByteArray packed = bytes.mid(kHeaderBytes);
    if (qFromBigEndian<quint32>(packed.constData()) != quint32(pixelBytes)) {
        return {};
    }
    const QByteArray pixels = qUncompress(packed);
    if (pixels.size() != pixelBytes) {
        return {};
    }
    QImage picture(deviceSize, QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(deviceSize.width()) * 4;
    for (int y = 0; y < deviceSize.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        std::memcpy(row, pixels.constData() + y * rowBytes, std::size_t(rowBytes));
        for (int x = 0; x < deviceSize.width(); ++x) {
            row[x] |= 0xff000000u;  // opaque, whatever the file held
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool SplashCache::store(const QByteArray& key, const QImage& picture) const {
    if (key.size() != kKeyBytes || picture.isNull() || !QDir().mkpath(dir_)) {
        return false;
    }
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(opaque.width()) * 4;
    QByteArray pixels;
    pixels.reserve(rowBytes * opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(opaque.constScanLine(y)), rowBytes);
    }
    QByteArray bytes(kMagic);
    bytes += key;
    char size[8];
    qToLittleEndian<quint32>(quint32(opaque.width()), size);
    qToLittleEndian<quint32>(quint32(opaque.height()), size + 4);
    bytes.append(size, sizeof size);
    bytes += qCompress(pixels);
    // As the data files are saved: a failure leaves the old picture.
    return writeFileReplacing(file(picture.devicePixelRatio()).toStdString(),
                              std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace vuxa::qt
