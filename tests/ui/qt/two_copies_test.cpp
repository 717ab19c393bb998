// Two copies of the game open on one data directory, each with its real window: a score saved by
// one while the other's name box is open is still there once the other has saved its own.
#include <QAbstractButton>
#include <QFile>
#include <QtTest>

#include "records/patterns.h"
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

// Starts a game and fixes every piece of the worked example but the last, which waits in the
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
};

QTEST_MAIN(TwoCopiesTest)
#include "two_copies_test.moc"
