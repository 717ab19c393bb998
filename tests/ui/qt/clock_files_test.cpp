#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/picture_file.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::QtWorld;

namespace {

QByteArray encode(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage flat(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 160));
    return image;
}

void put16(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A small real picture whose header claims another size: all a decoder reads before it
// allocates for the picture.
QByteArray claiming(const QByteArray& format, int width, int height) {
    if (format == "jpeg") {
        QByteArray jpeg = encode(flat(16, 16), "jpeg", true);
        const qsizetype sof = jpeg.indexOf("\xFF\xC2");
        put16(jpeg, sof + 5, height);
        put16(jpeg, sof + 7, width);
        return jpeg;
    }
    QByteArray png = encode(flat(16, 16), "png");
    put32(png, 16, static_cast<quint32>(width));
    put32(png, 20, static_cast<quint32>(height));
    put32(png, 29, crc32(png.mid(12, 17)));  // the header chunk's own check sum
    return png;
}

// The same progressive JPEG with its last scan sent again and again: each repeat makes the
// decoder run over the whole picture once more, and nothing in the format bounds them.
QByteArray withRepeatedLastScan(const QByteArray& jpeg, int repeats) {
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    return jpeg.left(end) + scan.repeated(repeats) + jpeg.mid(end);
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return file.fileName();
}

}  // namespace

class ClockFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        // The FIFO's writer may find the reader gone.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // A start of a running clock (Yes to the restart question, a practice guide choice) begins a
    // whole second: with the old phase kept, the first second could come at once.
    void restartBeginsAWholeSecond_data() {
        QTest::addColumn<bool>("practice");
        QTest::newRow("restart answered Yes") << false;
        QTest::newRow("practice guide choice") << true;
    }
    void restartBeginsAWholeSecond() {
        QFETCH(bool, practice);
        QtWorld w;
        w.app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        if (practice) {
            w.window().findChild<QAction*>(QStringLiteral("menuOmake"))->trigger();
        }
        w.clickWidget("ComStart");
        QTimer& counter = w.window().clockTimer();
        QVERIFY(counter.isActive());
        // Half a second into the first second.
        QTRY_VERIFY_WITH_TIMEOUT(counter.remainingTime() <= 500, 5000);
        QVERIFY(w.state().ElapsedSec == 0);
        if (practice) {
            QVERIFY(w.form().ImageGaid[0].Visible);
            w.click(w.guideCentre(0));
            QCOMPARE(w.state().TargetNo, 0);
        } else {
            ModalScript answers({test::press(QMessageBox::Yes)});
            w.clickWidget("ComStart");
            QVERIFY(answers.finished());
        }
        QVERIFY(counter.isActive());
        QVERIFY2(counter.remainingTime() > 900,
                 qPrintable(QString::number(counter.remainingTime())));
        QCOMPARE(w.state().ElapsedSec, std::int16_t{0});
        QCOMPARE(w.window().findChild<QLineEdit*>(QStringLiteral("TextSucor"))->text(), QString());
    }

    // The longest time a game can show (three digits of minutes) is shown whole in its box.
    void longestTimeShowsWhole() {
        QtWorld w;
        w.app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        w.clickWidget("ComStart");
        // A second short of the longest time; the window's own clock then gives the last.
        for (int s = w.state().ElapsedSec; s < kMaxElapsedSec - 1; ++s) {
            w.app->form.Counter_Timer();
        }
        w.window().showChanges();
        QCOMPARE(w.state().ElapsedSec, std::int16_t{kMaxElapsedSec - 1});
        QTRY_COMPARE_WITH_TIMEOUT(w.state().ElapsedSec, kMaxElapsedSec, 5000);
        auto* box = w.window().findChild<QLineEdit*>(QStringLiteral("TextSucor"));
        QCOMPARE(box->text(), QStringLiteral(" 166分 39秒"));
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const int shown = QFontMetrics(box->font()).horizontalAdvance(box->text().trimmed());
        QVERIFY2(shown <= contents.width() - 4, qPrintable(QString::number(shown)));
    }

    // An installed copy keeps its files in the per-user data directory, unless an older copy left
    // them beside it; a folder holding a copy keeps them beside the program.
    void dataDirectory_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("oldFile");
        QTest::addColumn<bool>("beside");
        QTest::newRow("portable folder") << "games/vuxa" << false << "" << true;
        QTest::newRow("portable folder called bin") << "tools/bin" << false << "" << true;
        QTest::newRow("portable folder with its scores")
            << "games/vuxa" << false << "VUXA.log" << true;
        QTest::newRow("installed copy") << "prefix/bin" << true << "" << false;
        QTest::newRow("installed beside an older copy's scores")
            << "prefix/bin" << true << "VUXA.log" << true;
        QTest::newRow("installed beside an older copy's register")
            << "prefix/bin" << true << "PATERN.log" << true;
    }
    void dataDirectory() {
        QFETCH(QString, programDir);
        QFETCH(bool, installed);
        QFETCH(QString, oldFile);
        QFETCH(bool, beside);
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir root;
        const QString dir = root.filePath(programDir);
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(!write(root, programDir + "/VUXA_Quintet", "program").isEmpty());
        if (installed) {
            const QString marker = QDir::cleanPath(dir + '/' + installedCopyMarker());
            QVERIFY(marker.startsWith(root.path()));
            QVERIFY(QDir().mkpath(QFileInfo(marker).path()));
            QVERIFY(!write(root, QDir(root.path()).relativeFilePath(marker), "[Desktop Entry]\n")
                         .isEmpty());
        }
        if (!oldFile.isEmpty()) {
            QVERIFY(!write(root, programDir + '/' + oldFile, "").isEmpty());
        }
        const QString xdg = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString chosen = QString::fromStdString(chooseDataDir(dir).string());
        QCOMPARE(chosen, beside ? dir : xdg);
        QVERIFY(QDir(chosen).exists());
        QStandardPaths::setTestModeEnabled(false);
    }

    // A header that claims more pixels than the budget is refused before anything is decoded.
    void headersBeyondTheBudget_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("progressive JPEG of 20000 x 20000") << QByteArray("jpeg") << 20000 << 20000;
        QTest::newRow("PNG of 30000 x 30000") << QByteArray("png") << 30000 << 30000;
        QTest::newRow("PNG one row past the budget") << QByteArray("png") << 8000 << 6501;
    }
    void headersBeyondTheBudget() {
        QFETCH(QByteArray, format);
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(std::int64_t{width} * height > kMaxPicturePixels);
        QTemporaryDir dir;
        const QString path = write(dir, "claim." + format, claiming(format, width, height));
        QVERIFY(!path.isEmpty());
        QImageReader header(path);
        QCOMPARE(header.size(), QSize(width, height));
        QtToolkit tk;
        QVERIFY(!tk.loadPicture(path.toStdString()));
    }

    void pixelBudgetBoundary() {
        QVERIFY(withinPixelBudget(QSize(8000, 6500)));
        QVERIFY(!withinPixelBudget(QSize(8000, 6501)));
        QVERIFY(!withinPixelBudget(QSize(0, 10)));
    }

    // A progressive JPEG within the pixel budget is refused when its scans make it too much work.
    void jpegScansWithinTheBudget() {
        QTemporaryDir dir;
        const QByteArray plain = encode(flat(4000, 4000), "jpeg", true);
        QBuffer device;
        device.setData(plain);
        device.open(QIODevice::ReadOnly);
        const std::optional<JpegCost> cost = jpegCost(device);
        QVERIFY(cost);
        QCOMPARE(cost->pixels, std::int64_t{16'000'000});
        QVERIFY(cost->scans > 1);
        QVERIFY(cost->work < kMaxJpegWork);
        QVERIFY(cost->bufferBytes > 0);
        QtToolkit tk;
        const auto loaded = tk.loadPicture(write(dir, "plain.jpg", plain).toStdString());
        QVERIFY(loaded);
        QCOMPARE(tk.picture(*loaded).size(), QSize(2048, 2048));
        const QString repeated = write(dir, "repeated.jpg", withRepeatedLastScan(plain, 50));
        QVERIFY(QImageReader(repeated).size() == QSize(4000, 4000));
        QVERIFY(!tk.loadPicture(repeated.toStdString()));
    }

    // A photo of about 50 megapixels still loads, scaled to what the board can show.
    void fiftyMegapixelsLoad() {
        QTemporaryDir dir;
        QImage big = flat(7100, 7100);
        const QString path = dir.filePath("big.png");
        QVERIFY(big.save(path));
        big = QImage();
        QtToolkit tk;
        const auto id = tk.loadPicture(path.toStdString());
        QVERIFY(id);
        QCOMPARE(tk.picture(*id).size(), QSize(2048, 2048));
    }

    // Only a regular file is opened as a picture: a FIFO would block the program for ever.
    void onlyRegularFiles() {
        QTemporaryDir dir;
        QtToolkit tk;
        QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
        QVERIFY(!tk.loadPicture(dir.filePath("folder.jpg").toStdString()));

        const QByteArray fifo = QFile::encodeName(dir.filePath("photo.jpg"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // A picture waits to be written into the FIFO, so a reader that opens it and waits gets
        // a whole picture instead of hanging.
        const QByteArray jpeg = encode(flat(16, 16), "jpeg");
        std::atomic<bool> done{false};
        std::thread writer([&] {
            while (!done) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    [[maybe_unused]] const auto n = ::write(fd, jpeg.constData(), jpeg.size());
                    ::close(fd);
                    return;
                }
                std::this_thread::yield();
            }
        });
        const auto id = tk.loadPicture(fifo.toStdString());
        done = true;
        writer.join();
        QVERIFY(!id);
    }

    // Settings are kept only in a regular file: a FIFO at their name is no settings, neither
    // read nor written, and the start does not wait on it. A watcher opens the FIFO's other end
    // whenever a reader waits there, so a start that opens it is seen and let go, not hung.
    void settingsOnlyInARegularFile() {
        QtWorld w;
        const QString folder = w.settings.filePath(QStringLiteral("VUXA"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/VUXA.conf"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        std::atomic<bool> done{false};
        std::atomic<int> opened{0};
        std::thread watcher([&] {
            while (!done) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ++opened;
                    ::close(fd);
                }
                std::this_thread::yield();
            }
        });
        w.start();
        const std::string read = w.app->toolkit.readSetting("VUXA", "Startup", "Game", "none");
        w.app->toolkit.writeSetting("VUXA", "Startup", "Game", "1");
        done = true;
        watcher.join();
        QCOMPARE(opened.load(), 0);
        QCOMPARE(read, std::string("none"));
        struct stat st {};
        QCOMPARE(::lstat(fifo.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("VUXA.conf")});

        // A regular file in its place is read and written as ever.
        QVERIFY(QFile::remove(folder + QStringLiteral("/VUXA.conf")));
        w.app->toolkit.writeSetting("VUXA", "Startup", "Game", "1");
        QCOMPARE(w.app->toolkit.readSetting("VUXA", "Startup", "Game", "0"), std::string("1"));
        QCOMPARE(QSettings(QStringLiteral("VUXA"), QStringLiteral("VUXA"))
                     .value(QStringLiteral("Startup/Game"))
                     .toString(),
                 QStringLiteral("1"));
    }

    // 背景の読込 with a picture it refuses keeps the old picture and says why.
    void aRefusedPictureSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString large = QStringLiteral("画像が大きすぎるため読み込めません");
        const QString unreadable = QStringLiteral("画像を読み込めません");
        QTest::newRow("progressive 7000 x 7000") << QStringLiteral("large.jpg") << large;
        QTest::newRow("claims 46000 x 46000") << QStringLiteral("claim.jpg") << large;
        QTest::newRow("claims 9000 x 9000 PNG") << QStringLiteral("claim.png") << large;
        QTest::newRow("not a regular file") << QStringLiteral("fifo.jpg") << unreadable;
        QTest::newRow("not a picture") << QStringLiteral("notes.jpg") << unreadable;
        QTest::newRow("cut short") << QStringLiteral("cut.jpg") << unreadable;
    }
    void aRefusedPictureSaysWhy() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QtWorld w;
        w.start();
        // Where the dialog opens: the program's own directory.
        const QTemporaryDir& dir = w.data;
        const QString good = write(dir, "good.jpg", encode(flat(64, 48), "jpeg"));
        QString path = dir.filePath(name);
        if (name == QLatin1String("large.jpg")) {
            // A real one, not only its header: the markers of every scan count.
            QImage image(7000, 7000, QImage::Format_RGB32);
            image.fill(QColor(90, 140, 200));
            const QByteArray bytes = encode(image, "jpeg", true);
            image = QImage();
            QBuffer device;
            device.setData(bytes);
            device.open(QIODevice::ReadOnly);
            QCOMPARE(decodeBudget(device), DecodeBudget::TooLarge);
            path = write(dir, name, bytes);
        } else if (name == QLatin1String("claim.jpg")) {
            path = write(dir, name, claiming("jpeg", 46000, 46000));
        } else if (name == QLatin1String("claim.png")) {
            path = write(dir, name, claiming("png", 9000, 9000));
        } else if (name == QLatin1String("fifo.jpg")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (name == QLatin1String("notes.jpg")) {
            path = write(dir, name, "not a picture\n");
        } else {
            path = write(dir, name, encode(flat(64, 48), "jpeg").left(200));
        }
        QVERIFY(!path.isEmpty());

        auto choose = [](const QString& file) {
            return [file](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY2(dialog, modal->metaObject()->className());
                // Typed into the name box, as a player does.
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                edit->setText(file);
                QMetaObject::invokeMethod(dialog, "accept");
                if (dialog->isVisible()) {
                    dialog->close();
                    QFAIL(qPrintable(QStringLiteral("not taken: ") + file));
                }
            };
        };
        QAction* load = w.window().findChild<QAction*>(QStringLiteral("menuPic"));
        auto* line = w.window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        {
            ModalScript answers({choose(good)});
            load->trigger();
            QVERIFY(answers.finished());
        }
        const Picture before = w.form().ImagePhot;
        QCOMPARE(before.kind, PictureKind::Photo);
        QVERIFY(before.photo != kBuiltInPhoto);
        QCOMPARE(line->text(), QStringLiteral("スタートボタンでゲームが始まります"));
        {
            ModalScript answers({choose(path)});
            load->trigger();
            QVERIFY(answers.finished());
        }
        QCOMPARE(w.app->form.PhotoPath, path.toStdString());
        QVERIFY(w.form().ImagePhot == before);
        QCOMPARE(line->text(), message);
    }

    // The stored picture that no longer loads at the start is passed over in silence.
    void aStoredPictureRefusedAtTheStartSaysNothing() {
        QTemporaryDir dir;
        const QString path = write(dir, "claim.jpg", claiming("jpeg", 46000, 46000));
        QtWorld w;
        QSettings(QStringLiteral("VUXA"), QStringLiteral("VUXA"))
            .setValue(QStringLiteral("Startup/Phot"), path);
        w.start();
        QCOMPARE(w.form().ImagePhot.photo, kBuiltInPhoto);
        QCOMPARE(w.window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(),
                 QStringLiteral("スタートボタンでゲームが始まります"));
    }
};

QTEST_MAIN(ClockFilesTest)
#include "clock_files_test.moc"
