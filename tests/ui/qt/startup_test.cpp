// The start-up's windows: where they open, who gets the focus, what the splash shows, and that a
// start leaves the cache directory alone.
#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/secondary_windows.h"
#include "ui/qt/translation.h"

using vuxa::Window;
using vuxa::qt::FrmStartup;
using vuxa::qt::QtToolkit;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

// The ratio windows open at: the test runs at 1 and, with QT_SCALE_FACTOR, at 2.
qreal ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Runs the event loop a while, as the program's own does. QTest's waits would also deliver
// deferred deletes that the program's loop never sees.
void runEventLoop() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

// Everything under a directory, with what kind of file each entry is.
QStringList listing(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        out << QStringLiteral("%1 %2")
                   .arg(info.isDir()    ? u'd'
                        : info.isFile() ? u'f'
                                        : u'o')
                   .arg(QDir(dir).relativeFilePath(info.filePath()));
    }
    out.sort();
    return out;
}

// Tells whether anybody opened a FIFO for reading: a writer waits at its other end. Released on
// destruction by the test's own reader, which is not counted.
class FifoWatch {
public:
    explicit FifoWatch(const QString& path) : path_(QFile::encodeName(path)) {
        writer_ = std::thread([this] {
            const int fd = ::open(path_.constData(), O_WRONLY);
            opened_ = fd >= 0 && !releasing_;
            if (fd >= 0) {
                ::close(fd);
            }
        });
    }
    ~FifoWatch() { release(); }
    // Whether a reader other than this watch's own opened it; stops watching.
    bool openedByOthers() {
        release();
        return opened_;
    }

private:
    void release() {
        if (!writer_.joinable()) {
            return;
        }
        releasing_ = true;
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0) {
            ::close(fd);
        }
    }

    QByteArray path_;
    std::atomic<bool> releasing_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

// XDG_CACHE_HOME pointed elsewhere for a while.
class CacheHome {
public:
    explicit CacheHome(const QString& dir) : old_(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir));
    }
    ~CacheHome() {
        if (old_.isNull()) {
            qunsetenv("XDG_CACHE_HOME");
        } else {
            qputenv("XDG_CACHE_HOME", old_);
        }
    }

private:
    QByteArray old_;
};

}  // namespace

Q_DECLARE_METATYPE(vuxa::Window)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // As the program sets itself up before its start.
    void initTestCase() { vuxa::qt::setUpApplication(); }

    void windowsOpenCentredOnTheScreen_data() {
        QTest::addColumn<Window>("which");
        QTest::newRow("splash") << Window::Startup;
        QTest::newRow("help") << Window::Gaid;
        QTest::newRow("version") << Window::Version;
        QTest::newRow("score list") << Window::Sucor;
        QTest::newRow("collection") << Window::Collection;
        QTest::newRow("statistics") << Window::Statistics;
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

    // Once the start is over no splash is left for a screen reader.
    void noSplashStaysInTheAccessibilityTree() {
        QtWorld w;
        w.app->start();
        runEventLoop();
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

    // The splash as it opens draws each of its labels, the title in red.
    void theSplashPaintsItsLabels_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Japanese") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void theSplashPaintsItsLabels() {
        QFETCH(QLocale, locale);
        vuxa::qt::installTranslations(locale);
        QtToolkit tk;
        tk.showWindow(Window::Startup);
        QWidget* splash = tk.window(Window::Startup);
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        const QImage shot = splash->grab().toImage();
        QCOMPARE(shot.size(), splash->size() * ratio());
        const QRgb background = splash->palette().color(QPalette::Window).rgb();
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const auto* label = splash->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label != nullptr);
            const QRect area(label->geometry().topLeft() * ratio(), label->size() * ratio());
            int ink = 0;
            int red = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    ink += c.rgb() != background ? 1 : 0;
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
                }
            }
            QVERIFY2(ink > 0, name);
            QCOMPARE(red > 0, qstrcmp(name, "Label1") == 0);
        }
        tk.unloadWindow(Window::Startup);
        vuxa::qt::installTranslations(QLocale::c());
    }

    // A start neither reads nor writes the cache directory: nothing appears in it, and a FIFO at
    // the name where a picture of the splash was once kept is never opened (it would block the
    // start for good).
    void aStartLeavesTheCacheDirectoryAlone_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("empty") << false;
        QTest::newRow("a FIFO at the old picture's name") << true;
    }
    void aStartLeavesTheCacheDirectoryAlone() {
        QFETCH(bool, fifo);
        QTemporaryDir home;
        const CacheHome cacheHome(home.path());
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(cache.startsWith(home.path()));
        QVERIFY(QDir().mkpath(cache));
        const QString picture =
            QDir(cache).filePath(QStringLiteral("splash@%1x.pic").arg(ratio(), 0, 'g', 6));
        std::optional<FifoWatch> watch;
        if (fifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
            watch.emplace(picture);
        }
        const QStringList before = listing(home.path());

        {
            QtWorld w;
            w.app->start();
            runEventLoop();
            QVERIFY(w.window().isVisible());
            QVERIFY(w.app->toolkit.window(Window::Startup) == nullptr);
        }
        runEventLoop();
        if (watch) {
            QVERIFY(!watch->openedByOthers());
        }
        QCOMPARE(listing(home.path()), before);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
