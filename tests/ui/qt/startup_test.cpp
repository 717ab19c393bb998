// The start-up's windows: where they open, who gets the focus, and the splash's kept picture.
#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/secondary_windows.h"
#include "ui/qt/splash_cache.h"
#include "ui/qt/translation.h"

using vuxa::Window;
using vuxa::qt::FrmStartup;
using vuxa::qt::QtToolkit;
using vuxa::qt::SplashCache;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

// The ratio windows open at: the test runs at 1 and, with QT_SCALE_FACTOR, at 2.
qreal ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// What the labels draw, with no picture standing in.
QImage labelsAt(qreal ratio) {
    FrmStartup splash;
    return splash.rendered(ratio);
}

QImage grabbed(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the event loop a while, as the program's own does. QTest's waits would also deliver
// deferred deletes that the program's loop never sees.
void runEventLoop() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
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
        const QPointF offset =
            QRectF(w->frameGeometry()).center() - QRectF(w->screen()->availableGeometry()).center();
        // Placed before it is shown, when the frame the window system adds is not known yet:
        // off by at most the frame's width, and half a pixel where the room left over is odd.
        const QMargins frame = w->windowHandle()->frameMargins();
        QVERIFY2(
            std::abs(offset.x()) <= frame.left() + 0.5 && std::abs(offset.y()) <= frame.top() + 0.5,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
        tk.unloadWindow(which);
    }

    // The style gives the menu bar's overflow button no icon: it must never be needed.
    void theMenusFitTheMenuBarInEitherLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void theMenusFitTheMenuBarInEitherLanguage() {
        QFETCH(QLocale, locale);
        vuxa::qt::setUpApplication();
        vuxa::qt::installTranslations(locale);
        QtWorld w;
        w.app->start();
        settle();
        QMenuBar* bar = w.window().menuBar();
        const auto* overflow =
            bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow != nullptr);
        QVERIFY(!overflow->isVisible());
        QVERIFY(bar->actionGeometry(bar->actions().last()).right() < bar->width());
        vuxa::qt::installTranslations(QLocale::c());
    }

    void theMainWindowHasTheFocusOnceTheSplashIsGone() {
        QtWorld w;
        w.app->start();
        settle();
        QVERIFY(w.app->toolkit.window(Window::Startup) == nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), &w.window());
    }

    // Once the start is over no splash is left for a screen reader: neither the one that closed
    // nor the one drawn afresh to check its kept picture (here a stale one, so that it is seen to
    // be drawn).
    void noSplashStaysInTheAccessibilityTree_data() {
        QTest::addColumn<bool>("keptPicture");
        QTest::newRow("first start") << false;
        QTest::newRow("picture kept") << true;
    }
    void noSplashStaysInTheAccessibilityTree() {
        QFETCH(bool, keptPicture);
        QTemporaryDir dir;
        const SplashCache cache(dir.path());
        FrmStartup probe;
        const QByteArray key = SplashCache::key(probe, ratio());
        if (keptPicture) {
            QImage stale = labelsAt(ratio());
            stale.fill(QColor(0, 0, 255));
            QVERIFY(cache.store(key, stale));
        }
        QtWorld w;
        w.app->toolkit.setSplashCache(dir.path(), 0);
        w.app->start();
        runEventLoop();
        QCOMPARE(cache.load(key, probe.size() * ratio(), ratio()), labelsAt(ratio()));
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application != nullptr);
        QStringList names;
        for (int i = 0; i < application->childCount(); ++i) {
            QAccessibleInterface* child = application->child(i);
            names << child->text(QAccessible::Name);
            QVERIFY2(qobject_cast<FrmStartup*>(child->object()) == nullptr,
                     qPrintable(names.join(u',')));
        }
        QVERIFY2(names.contains(QStringLiteral("VUXA_Quintet")), qPrintable(names.join(u',')));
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
        QCOMPARE(drawn, labelsAt(ratio()));
        tk.unloadWindow(Window::Startup);
        settle();
        QVERIFY(QFile::exists(SplashCache(cache.path()).file(ratio())));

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
        const qreal other = ratio() + 1;
        const QImage atOther = splash.rendered(other);
        QCOMPARE(atOther.size(), splash.size() * other);
        QVERIFY(cache.store(SplashCache::key(splash, other), atOther));
        QCOMPARE(QFileInfo(cache.file(other)).fileName(),
                 QStringLiteral("splash@%1x.pic").arg(other));
        const QImage read =
            cache.load(SplashCache::key(splash, other), splash.size() * other, other);
        QCOMPARE(read, atOther);
        QCOMPARE(read.devicePixelRatio(), other);
        QVERIFY(cache.load(SplashCache::key(splash, ratio()), splash.size() * ratio(), ratio())
                    .isNull());

        splash.setPicture(read);
        QVERIFY(!splash.picturePainted());
        QCOMPARE(grabbed(&splash), labelsAt(ratio()));
        QImage small = labelsAt(ratio()).copy(0, 0, 20, 20);
        splash.setPicture(small);
        QVERIFY(!splash.picturePainted());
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
        const QString file = SplashCache(cache.path()).file(ratio());
        FrmStartup probe;
        const QByteArray key = SplashCache::key(probe, ratio());
        const QByteArray good = storedBytes(labelsAt(ratio()), key);
        QVERIFY(!good.isEmpty());
        if (what == QLatin1String("garbage")) {
            writeFile(file, QByteArray(5000, '\x5a'));
        } else if (what == QLatin1String("empty")) {
            writeFile(file, {});
        } else if (what == QLatin1String("cut")) {
            writeFile(file, good.left(good.size() / 2));
        } else if (what == QLatin1String("key")) {
            writeFile(file, storedBytes(labelsAt(ratio()), QByteArray(64, 'f')));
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
        QCOMPARE(grabbed(splash), labelsAt(ratio()));
        tk.unloadWindow(Window::Startup);
        settle();
        if (what == QLatin1String("directory")) {
            // The write fails and leaves nothing behind.
            QVERIFY(QFileInfo(file).isDir());
            QCOMPARE(QDir(cache.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{QFileInfo(file).fileName()});
        } else {
            QCOMPARE(SplashCache(cache.path()).load(key, probe.size() * ratio(), ratio()),
                     labelsAt(ratio()));
        }
    }

    // What the key cannot see is caught once the start is over: a picture that no longer matches
    // the labels shows once and is then replaced.
    void aStalePictureIsReplacedAfterTheStart() {
        QTemporaryDir dir;
        const SplashCache cache(dir.path());
        FrmStartup probe;
        QImage stale = labelsAt(ratio());
        stale.fill(QColor(0, 0, 255));
        QVERIFY(cache.store(SplashCache::key(probe, ratio()), stale));

        QtToolkit tk;
        tk.setSplashCache(dir.path(), 0);
        FrmStartup* splash = openSplash(tk);
        QVERIFY(splash->picturePainted());
        QCOMPARE(grabbed(splash), stale);
        tk.unloadWindow(Window::Startup);
        QTRY_COMPARE(cache.load(SplashCache::key(probe, ratio()), probe.size() * ratio(), ratio()),
                     labelsAt(ratio()));

        FrmStartup* next = openSplash(tk);
        QCOMPARE(grabbed(next), labelsAt(ratio()));
        tk.unloadWindow(Window::Startup);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
