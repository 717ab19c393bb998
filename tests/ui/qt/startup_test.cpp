// The start-up's windows: where they open, who gets the focus, and the splash's kept picture.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/secondary_windows.h"
#include "ui/qt/splash_cache.h"

using vuxa::Window;
using vuxa::qt::FrmStartup;
using vuxa::qt::QtToolkit;
using vuxa::qt::SplashCache;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

// What the labels draw, with no picture standing in.
QImage labelsAt(qreal ratio) {
    FrmStartup splash;
    return splash.rendered(ratio);
}

QImage grabbed(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

FrmStartup* openSplash(QtToolkit& tk) {
    tk.showWindow(Window::Startup);
    settle();
    return qobject_cast<FrmStartup*>(tk.window(Window::Startup));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file a good store writes for this picture and key.
QByteArray storedBytes(const QImage& picture, const QByteArray& key) {
    QTemporaryDir dir;
    const SplashCache cache(dir.path());
    if (!cache.store(key, picture)) {
        return {};
    }
    QFile f(cache.file(picture.devicePixelRatio()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(vuxa::Window)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowsOpenCentredOnTheScreen_data() {
        QTest::addColumn<Window>("which");
        QTest::newRow("splash") << Window::Startup;
        QTest::newRow("help") << Window::Gaid;
        QTest::newRow("version") << Window::Version;
        QTest::newRow("score list") << Window::Sucor;
        QTest::newRow("collection") << Window::Collection;
        // Sized by its layout only when shown.
        QTest::newRow("keys") << Window::Keys;
    }
    void windowsOpenCentredOnTheScreen() {
        QFETCH(Window, which);
        QtToolkit tk;
        tk.showWindow(which);
        settle();
        QWidget* w = tk.window(which);
        QVERIFY(w != nullptr);
        const QPointF offset = QRectF(w->frameGeometry()).center() -
                               QRectF(w->screen()->availableGeometry()).center();
        // Placed before it is shown, when the frame the window system adds is not known yet:
        // off by at most the frame's width, and half a pixel where the room left over is odd.
        const QMargins frame = w->windowHandle()->frameMargins();
        QVERIFY2(std::abs(offset.x()) <= frame.left() + 0.5 &&
                     std::abs(offset.y()) <= frame.top() + 0.5,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
        tk.unloadWindow(which);
    }

    void theMainWindowHasTheFocusOnceTheSplashIsGone() {
        QtWorld w;
        w.app->start();
        settle();
        QVERIFY(w.app->toolkit.window(Window::Startup) == nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), &w.window());
    }

    // A first start draws the labels and keeps their picture; the next start paints the picture,
    // which looks exactly as the labels did.
    void theSplashPaintsThePictureOfItsLastStart() {
        QTemporaryDir cache;
        QtToolkit tk;
        tk.setSplashCache(cache.path(), 0);
        FrmStartup* first = openSplash(tk);
        QVERIFY(!first->picturePainted());
        const QImage drawn = grabbed(first);
        QCOMPARE(drawn, labelsAt(1));
        tk.unloadWindow(Window::Startup);
        settle();
        QVERIFY(QFile::exists(cache.filePath(QStringLiteral("splash@1x.pic"))));

        FrmStartup* second = openSplash(tk);
        QVERIFY(second->picturePainted());
        QCOMPARE(grabbed(second), drawn);
        // The labels stay for whoever reads the window.
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("準備中です！"));
        tk.unloadWindow(Window::Startup);
    }

    // A picture kept at another ratio is stored and read by its own name; one that does not fit
    // the window's ratio or size is not painted.
    void aPictureIsUsedOnlyAtItsOwnRatioAndSize() {
        QTemporaryDir dir;
        const SplashCache cache(dir.path());
        FrmStartup splash;
        const QImage atTwo = splash.rendered(2);
        QCOMPARE(atTwo.size(), splash.size() * 2);
        QVERIFY(cache.store(SplashCache::key(splash, 2), atTwo));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("splash@2x.pic"))));
        const QImage read = cache.load(SplashCache::key(splash, 2), splash.size() * 2, 2);
        QCOMPARE(read, atTwo);
        QCOMPARE(read.devicePixelRatio(), 2.0);
        QVERIFY(cache.load(SplashCache::key(splash, 1), splash.size(), 1).isNull());

        splash.setPicture(read);
        QVERIFY(!splash.picturePainted());
        QCOMPARE(grabbed(&splash), labelsAt(1));
    }

    void picturesThatCannotServeAreDrawnAfresh_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("not a picture") << QStringLiteral("garbage");
        QTest::newRow("empty file") << QStringLiteral("empty");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("another key") << QStringLiteral("key");
        QTest::newRow("another size") << QStringLiteral("size");
        QTest::newRow("a stream longer than the picture") << QStringLiteral("length");
        QTest::newRow("a directory in its place") << QStringLiteral("directory");
    }
    void picturesThatCannotServeAreDrawnAfresh() {
        QFETCH(QString, what);
        QTemporaryDir cache;
        const QString file = cache.filePath(QStringLiteral("splash@1x.pic"));
        FrmStartup probe;
        const QByteArray key = SplashCache::key(probe, 1);
        const QByteArray good = storedBytes(labelsAt(1), key);
        QVERIFY(!good.isEmpty());
        if (what == QLatin1String("garbage")) {
            writeFile(file, QByteArray(5000, '\x5a'));
        } else if (what == QLatin1String("empty")) {
            writeFile(file, {});
        } else if (what == QLatin1String("cut")) {
            writeFile(file, good.left(good.size() / 2));
        } else if (what == QLatin1String("key")) {
            writeFile(file, storedBytes(labelsAt(1), QByteArray(64, 'f')));
        } else if (what == QLatin1String("size")) {
            QImage small(10, 10, QImage::Format_RGB32);
            small.fill(Qt::red);
            writeFile(file, storedBytes(small, key));
        } else if (what == QLatin1String("length")) {
            // The packed stream claims more than the picture's pixels: never unpacked.
            QByteArray lying = good;
            lying.replace(80, 4, QByteArray("\x7f\xff\xff\xff", 4));
            writeFile(file, lying);
        } else {
            QVERIFY(QDir().mkpath(file));
        }

        QtToolkit tk;
        tk.setSplashCache(cache.path(), 0);
        FrmStartup* splash = openSplash(tk);
        QVERIFY(!splash->picturePainted());
        QCOMPARE(grabbed(splash), labelsAt(1));
        tk.unloadWindow(Window::Startup);
        settle();
        if (what == QLatin1String("directory")) {
            // The write fails and leaves nothing behind.
            QVERIFY(QFileInfo(file).isDir());
            QCOMPARE(QDir(cache.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{QStringLiteral("splash@1x.pic")});
        } else {
            QCOMPARE(SplashCache(cache.path()).load(key, probe.size(), 1), labelsAt(1));
        }
    }

    // What the key cannot see is caught once the start is over: a picture that no longer matches
    // the labels shows once and is then replaced.
    void aStalePictureIsReplacedAfterTheStart() {
        QTemporaryDir dir;
        const SplashCache cache(dir.path());
        FrmStartup probe;
        QImage stale = labelsAt(1);
        stale.fill(QColor(0, 0, 255));
        QVERIFY(cache.store(SplashCache::key(probe, 1), stale));

        QtToolkit tk;
        tk.setSplashCache(dir.path(), 0);
        FrmStartup* splash = openSplash(tk);
        QVERIFY(splash->picturePainted());
        QCOMPARE(grabbed(splash), stale);
        tk.unloadWindow(Window::Startup);
        QTRY_COMPARE(cache.load(SplashCache::key(probe, 1), probe.size(), 1), labelsAt(1));

        FrmStartup* next = openSplash(tk);
        QCOMPARE(grabbed(next), labelsAt(1));
        tk.unloadWindow(Window::Startup);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
