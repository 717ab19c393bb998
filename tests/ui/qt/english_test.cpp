#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/translation.h"

using namespace vuxa;
using namespace vuxa::qt;
using namespace vuxa::qt::test;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QAction* action(QtWorld& w, const char* name) {
    return w.window().findChild<QAction*>(QString::fromLatin1(name));
}

QString message(QtWorld& w) {
    return w.window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text();
}

// The menu bar's titles and items, as the player reads them.
QStringList menuTexts(QtWorld& w) {
    QStringList out;
    for (QMenu* menu : w.window().menuBar()->findChildren<QMenu*>()) {
        out << menu->title();
        for (QAction* a : menu->actions()) {
            out << a->text();
        }
    }
    out.removeAll(QString());
    return out;
}

QStringList helpLines(QtWorld& w) {
    w.app->toolkit.showWindow(Window::Gaid);
    settle();
    auto* text = w.app->toolkit.window(Window::Gaid)->findChild<QPlainTextEdit*>();
    return text->toPlainText().split(u'\n');
}

}  // namespace

// The English interface as an English speaker reads it: its names, the how-to-play text, and
// the practice game's refusals; the Japanese stays as it is.
class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installTranslations(QLocale::c()); }

    void language_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Japanese") << false;
    }

    // A fix over the blocked cells says so, one over a piece says that; a click on a blocked
    // cell says nothing, one on a practice piece that it stays. In Japanese both fixes read as
    // the overlap and both clicks as the fixed piece that stays.
    void thePracticeRefusals_data() { language_data(); }
    void thePracticeRefusals() {
        QFETCH(bool, english);
        installTranslations(english ? kEnglish : QLocale::c());
        const QString overlap =
            english ? QStringLiteral(
                          "The piece can't go here: it would overlap another "
                          "piece.")
                    : QStringLiteral("この場所でにはピースを置く事が出来ません（重複）");
        const QString blocked =
            english ? QStringLiteral("It can't go there: the area is blocked.") : overlap;
        const QString stays =
            english ? QStringLiteral(
                          "In the Practice Game, a fixed piece can't be "
                          "picked up.")
                    : QStringLiteral("おまけモードでは決定済ピースの解除は出来ません");
        QtWorld w;
        w.start();
        QStringList said;
        w.app->toolkit.setSpeaker([&said](const QString& phrase) { said << phrase; });
        action(w, "menuSpeech")->trigger();
        action(w, "menuOmake")->trigger();
        w.clickWidget("ComStart");
        // The P waits in the top-left corner, over blocked cells on every outline.
        w.clickWidget("ComFix");
        QCOMPARE(message(w), blocked);
        QCOMPARE(said.back(),
                 english ? QStringLiteral("Blocked area") : QStringLiteral("重なっています"));
        // On the P's own outline, one step down and two right lies inside.
        w.click(w.guideCentre(2));
        for (const char* step : {"ComMove1_3", "ComMove1_2", "ComMove1_2"}) {
            w.clickWidget(step);
        }
        w.clickWidget("ComFix");
        QCOMPARE(w.state().PracticeCount, std::int16_t{1});
        const qsizetype before = said.size();
        w.click(w.cellCentre(59));  // blocked on every outline
        QCOMPARE(message(w), english ? QString() : stays);
        QCOMPARE(said.size(), before + (english ? 0 : 1));
        w.click(w.cellCentre(12));  // the piece just fixed
        QCOMPARE(message(w), stays);
        // The next P onto the first.
        for (const char* step : {"ComMove1_3", "ComMove1_2", "ComMove1_2"}) {
            w.clickWidget(step);
        }
        w.clickWidget("ComFix");
        QCOMPARE(message(w), overlap);
        QCOMPARE(said.back(),
                 english ? QStringLiteral("Overlapping") : QStringLiteral("重なっています"));
        QCOMPARE(w.state().PracticeCount, std::int16_t{1});
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
