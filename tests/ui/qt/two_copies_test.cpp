// Two copies of the game open on one data directory, each with its real window: a score saved by
// one while the other's name box is open is still there once the other has saved its own.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "records/patterns.h"
#include "records/scores.h"
#include "records/sjis.h"
#include "tests/support/core_world.h"
#include "tests/ui/qt/qt_support.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::press;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::type;

namespace {

QAbstractButton* button(App& app, const char* name) {
    return app.window->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Starts a game and fixes every piece of the example tiling but the last, which waits in the
// cursor at its place for the fix button.
void playAllButTheLast(App& app) {
    button(app, "ComStart")->click();
    vuxa::test::fixTilingBut(app.game, vuxa::test::kExample, kPieceCount - 1);
    const auto places = vuxa::test::placementsOf(app.game.tables(), vuxa::test::kExample);
    app.game.putInCursor(kPieceCount - 1, static_cast<std::int16_t>(places.back().code),
                         static_cast<std::int16_t>(places.back().dir));
    app.window->showChanges();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray sjisOf(const char* utf8) {
    return QByteArray::fromStdString(*sjis::fromUtf8(utf8));
}

// Another program's lock on a data file (`flock VUXA.log sleep 60`): a descriptor of its own.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC)) {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { letGo(); }
    bool locked() const { return locked_; }
    void letGo() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
    bool locked_ = false;
};

// What the busy box showed and what went on while it was up.
struct BusyBox {
    QString text;
    QString title;
    QString accessibleName;
    QAccessible::Role role = QAccessible::NoRole;
    QStringList buttons;
    int ticks = 0;                // a 10 ms timer's ticks while the box was up
    bool openAfterRetry = false;  // still up after "再試行" while the file was held
    bool closedByItself = true;   // gone once the file was let go
};

// The busy box's step: reads it, starts a timer that counts while the window answers, presses
// "再試行" while the file is still held and then, as chosen, lets the file go (the box must then
// close by itself) or presses "キャンセル".
ModalScript::Step busyBox(BusyBox& seen, HeldLock& held, bool cancel) {
    return [&seen, &held, cancel](QWidget* modal) {
        auto* box = qobject_cast<QDialog*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("FileBusy"));
        seen.text = box->findChild<QLabel*>(QStringLiteral("FileBusyText"))->text();
        seen.title = box->windowTitle();
        seen.accessibleName = box->accessibleName();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box)) {
            seen.role = a->role();
        }
        for (auto* b : box->findChildren<QAbstractButton*>()) {
            seen.buttons << b->text();
        }
        auto* ticker = new QTimer(box);
        QObject::connect(ticker, &QTimer::timeout, [&seen] { ++seen.ticks; });
        ticker->start(10);
        QPointer<QDialog> open(box);
        QTimer::singleShot(150, box, [box] {
            box->findChild<QAbstractButton*>(QStringLiteral("FileBusyRetry"))->click();
        });
        QTimer::singleShot(300, box, [&seen, &held, open, cancel] {
            seen.openAfterRetry = open != nullptr && open->isVisible();
            if (cancel) {
                open->findChild<QAbstractButton*>(QStringLiteral("FileBusyCancel"))->click();
            } else {
                held.letGo();
            }
        });
        // A box that stays after the file was let go fails the test rather than hanging it.
        QTimer::singleShot(10'000, box, [&seen, box] {
            seen.closedByItself = false;
            box->reject();
        });
    };
}

}  // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void bothScoresStay() {
        QtWorld first;
        App second(std::filesystem::path(first.data.path().toStdString()), first.data.path());
        second.toolkit.setEndHook([] {});
        first.app->start();
        second.start();
        QVERIFY(QTest::qWaitForWindowExposed(&first.window()));
        QVERIFY(QTest::qWaitForWindowExposed(second.window.get()));
        playAllButTheLast(*first.app);
        playAllButTheLast(second);

        const QString scoreFile = first.data.path() + "/VUXA.log";
        QByteArray whileFirstAsks;
        QString secondFresh;
        int firstPrompts = 0;
        ModalScript answers({
            press(QMessageBox::Ok),  // the first copy's game is complete
            [&](QWidget*) {
                // Its name box stays open while the second copy finishes and saves.
                ++firstPrompts;
                QTimer::singleShot(0, [&] { button(second, "ComFix")->click(); });
            },
            press(QMessageBox::Ok),
            type(QStringLiteral("二郎")),
            press(QMessageBox::Ok, &secondFresh),
            [&](QWidget* modal) {
                // Back in the first copy's name box.
                whileFirstAsks = readFile(scoreFile);
                type(QStringLiteral("一郎"))(modal);
            },
        });
        button(*first.app, "ComFix")->click();
        QVERIFY(answers.finished());
        QCOMPARE(firstPrompts, 1);
        QCOMPARE(secondFresh, QStringLiteral("おめでとう新しいパターンです。"));
        QVERIFY2(whileFirstAsks.startsWith(sjisOf("二郎")), whileFirstAsks.constData());

        // Both lines, in the order of their times.
        const QList<QByteArray> lines = readFile(scoreFile).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(sjisOf("二郎")) || lines[1].startsWith(sjisOf("二郎")));
        QVERIFY(lines[0].startsWith(sjisOf("一郎")) || lines[1].startsWith(sjisOf("一郎")));
        QCOMPARE(lines[2], QByteArray());
        QCOMPARE(QString::fromStdString(first.form().LabelMsg.text()), QString());
        // The tiling both found is registered once, announced by the copy that registered it.
        QCOMPARE(readFile(first.data.path() + "/" + kRegisterFileName),
                 QByteArray("P-112 101 -37-194  30 250-160 300  83  50 222 261\r\n"));
    }

    // Another program holds the score file while the name is saved: a box names the file while
    // the window keeps answering, closes by itself once the file is let go, and the score is
    // saved; キャンセル loses the score and nothing else.
    void aHeldScoreFileIsWaitedForInABox_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("let go") << false;
        QTest::newRow("キャンセル") << true;
    }
    void aHeldScoreFileIsWaitedForInABox() {
        QFETCH(bool, cancel);
        QtWorld w;
        const QString scoreFile = w.data.path() + "/" + kScoreFileName;
        const QByteArray old = QByteArray::fromStdString(
            buildScoreLine("old", 3000, DateTime{2001, 3, 5, 14, 25}) + "\r\n");
        {
            QFile file(scoreFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        w.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        playAllButTheLast(*w.app);
        HeldLock held(scoreFile);
        QVERIFY(held.locked());

        BusyBox seen;
        QString announced;
        ModalScript answers({
            press(QMessageBox::Ok),  // the game is complete
            type(QStringLiteral("一郎")), busyBox(seen, held, cancel),
            press(QMessageBox::Ok, &announced),  // the new tiling, registered all the same
        });
        button(*w.app, "ComFix")->click();
        QVERIFY(answers.finished());

        QVERIFY2(seen.text.startsWith(QStringLiteral("VUXA.log は他のプログラムが使用中です")),
                 qPrintable(seen.text));
        QCOMPARE(seen.title, QStringLiteral("ファイル使用中"));
        QCOMPARE(seen.accessibleName, seen.title);
        QCOMPARE(seen.role, QAccessible::Dialog);
        QCOMPARE(seen.buttons,
                 (QStringList{QStringLiteral("再試行"), QStringLiteral("キャンセル")}));
        QVERIFY(seen.openAfterRetry);
        QVERIFY(seen.closedByItself);
        // The window's events ran while the box waited: its timer went on ticking.
        QVERIFY2(seen.ticks >= 2, qPrintable(QString::number(seen.ticks)));
        QCOMPARE(announced, QStringLiteral("おめでとう新しいパターンです。"));
        QCOMPARE(readFile(w.data.path() + "/" + kRegisterFileName),
                 QByteArray("P-112 101 -37-194  30 250-160 300  83  50 222 261\r\n"));
        const QByteArray scores = readFile(scoreFile);
        if (cancel) {
            QCOMPARE(scores, old);
            QCOMPARE(QString::fromStdString(w.form().LabelMsg.text()),
                     QString::fromUtf8(msg::kScoreNotSaved));
        } else {
            QVERIFY2(scores.startsWith(sjisOf("一郎")), scores.constData());
            QVERIFY(scores.endsWith("\r\n" + old));
            QCOMPARE(QString::fromStdString(w.form().LabelMsg.text()), QString());
        }
    }
};

QTEST_MAIN(TwoCopiesTest)
#include "two_copies_test.moc"
