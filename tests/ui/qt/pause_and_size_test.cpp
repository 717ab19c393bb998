// The pause and the windows' sizes through the real window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <QtTest>

#include <optional>
#include <string_view>

#include "records/scores.h"
#include "tests/support/tiling.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/qt/fonts.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/translation.h"
#include "ui/speech.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::designedTile;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

class PauseAndSizeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QtWorld> w;

    QAction* action(const char* name) {
        return w->window().findChild<QAction*>(QString::fromLatin1(name));
    }
    QString message() { return w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(); }
    // One second of the clock, delivered as its timer would deliver it; nothing while it is
    // stopped.
    void tick() {
        QTimer& counter = w->window().clockTimer();
        if (counter.isActive()) {
            QTimerEvent event(counter.timerId());
            QCoreApplication::sendEvent(&counter, &event);
        }
        settle();
    }
    // A game with `piece` in the cursor at `code`.
    void gameWith(int piece, int code) {
        std::optional<vuxa::qt::test::ModalScript> restart;
        if (w->state().InGame != 0) {
            restart.emplace(std::vector<vuxa::qt::test::ModalScript::Step>{
                vuxa::qt::test::press(QMessageBox::Yes)});
        }
        w->app->form.ComStart_Click();
        w->app->game.putInCursor(static_cast<std::int16_t>(piece), static_cast<std::int16_t>(code),
                                 0);
        w->window().showChanges();
    }
    // The window's point over a point of the board's inner area (designed pixels).
    QPoint onBoard(QPointF inner) {
        BoardView* board = w->window().board();
        return board->mapTo(&w->window(), board->toWidget(inner).toPoint());
    }
    QPoint cursorCentre() {
        for (int i = 0; i < kBoxCells; ++i) {
            const CursorCell c = w->app->game.cursorCell(i);
            if (c.Visible) {
                return onBoard(QPointF(c.Left / kTwipsPerPixel + 16, c.Top / kTwipsPerPixel + 16));
            }
        }
        return {};
    }
    // How many pixels of a picture have a colour.
    static int pixelsOf(const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

private slots:
    void initTestCase() { setUpApplication(); }
    void init() {
        w = std::make_unique<QtWorld>();
        w->app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup() {
        w.reset();
        setZoom(1);
        installTranslations(QLocale::c());
    }

    void thePauseCoversTheBoardAndLeavesItsTimeOut() {
        QAction* pause = action("menuPause");
        QVERIFY(pause->isCheckable());
        // Outside a game the item is greyed out; its key says why nothing happens.
        QVERIFY(!pause->isEnabled());
        QTest::keyClick(w->handle(), Qt::Key_P, Qt::ControlModifier);
        settle();
        QCOMPARE(message(), QStringLiteral("ゲーム中以外は無効です"));
        QVERIFY(!pause->isChecked());

        gameWith(7, 13);
        QVERIFY(pause->isEnabled());
        w->clickWidget("ComFix");  // an L on the board, shown in its tile
        w->app->game.putInCursor(2, 33, 0);
        w->window().showChanges();
        tick();
        tick();
        QCOMPARE(w->state().ElapsedSec, std::int16_t{2});
        w->app->game.setMessage(Text::verbatim("kept"));
        w->window().showChanges();

        QTest::keyClick(w->handle(), Qt::Key_Pause);
        settle();
        QVERIFY(pause->isChecked());
        QVERIFY(!w->window().clockTimer().isActive());
        // No piece, no tile, no guide picture shows: only the cover.
        const QImage board = w->window().board()->grab().toImage();
        const QColor cursorGreen =
            designedTile(pictures::Tile::Cursor, 1).toImage().pixelColor(16, 16);
        const QColor tileYellow =
            designedTile(pictures::Tile::Normal, 1).toImage().pixelColor(16, 16);
        QCOMPARE(pixelsOf(board, cursorGreen), 0);
        QCOMPARE(pixelsOf(board, tileYellow), 0);
        QVERIFY(pixelsOf(board, QColor(128, 128, 128)) > board.width() * board.height() / 2);
        const QImage guide = w->window().guide()->grab().toImage();
        QCOMPARE(pixelsOf(guide, pictures::guide(0, 1).toImage().pixelColor(16, 16)), 0);

        // Every game command is refused without a word: buttons, keys, a hint, undo.
        const GameState before = w->state();
        const CursorBox box = w->form().PicturePeace;
        for (const char* button : {"ComMove1_0", "ComMove1_1", "ComMove1_2", "ComMove1_3",
                                   "ComMove2_0", "ComMove2_1", "ComFix"}) {
            w->clickWidget(button);
        }
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Return,
                                  Qt::Key_Space, Qt::Key_F, Qt::Key_L, Qt::Key_P}) {
            QTest::keyClick(w->handle(), key);
        }
        QTest::keyClick(w->handle(), Qt::Key_Z, Qt::ControlModifier);
        action("menuHint")->trigger();
        for (int second = 0; second < 5; ++second) {
            tick();  // seconds of the pause: the stopped clock takes none
        }
        settle();
        QVERIFY(w->state() == before);
        QVERIFY(w->form().PicturePeace == box);
        QCOMPARE(message(), QStringLiteral("kept"));
        QVERIFY(pause->isChecked());

        // Ctrl+P continues: the clock starts a whole second from then, the board shows again.
        QTest::keyClick(w->handle(), Qt::Key_P, Qt::ControlModifier);
        settle();
        QVERIFY(!pause->isChecked());
        QVERIFY(w->window().clockTimer().isActive());
        QVERIFY(w->window().clockTimer().remainingTime() > 900);
        tick();
        QCOMPARE(w->state().ElapsedSec, std::int16_t{3});
        QVERIFY(pixelsOf(w->window().board()->grab().toImage(), cursorGreen) > 0);
    }

    // The cover says how the game goes on, in either language, whole on every board.
    void theCoverSaysHowToGoOn_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("Japanese") << QLocale::c()
                                  << QStringLiteral("一時停止中（クリックまたは Ctrl+P で再開）");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral("Paused (click or press Ctrl+P to continue)");
    }
    void theCoverSaysHowToGoOn() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        installTranslations(locale);
        w = std::make_unique<QtWorld>();  // its fonts in the language chosen
        w->app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        for (const char* board : {"menuBoard6x10", "menuBoard8x8", "menuBoard3x20"}) {
            {
                std::optional<vuxa::qt::test::ModalScript> restart;
                if (w->state().InGame != 0) {
                    restart.emplace(std::vector<vuxa::qt::test::ModalScript::Step>{
                        vuxa::qt::test::press(QMessageBox::Yes)});
                }
                action(board)->trigger();
                settle();
            }
            gameWith(7, 13);
            action("menuPause")->trigger();
            settle();
            QVERIFY(w->app->game.paused());
            BoardView* view = w->window().board();
            const QImage shot = view->grab().toImage();
            const qreal dpr = shot.devicePixelRatio();
            const QRect inner = view->rect().adjusted(BoardView::kBorder, BoardView::kBorder,
                                                      -BoardView::kBorder, -BoardView::kBorder);
            QRect ink;  // the cover's white letters, inside the frame's light edges
            const QRect within(inner.topLeft() * dpr, inner.size() * dpr);
            for (int y = within.top(); y <= within.bottom(); ++y) {
                for (int x = within.left(); x <= within.right(); ++x) {
                    if (shot.pixelColor(x, y) == Qt::white) {
                        ink |= QRect(x, y, 1, 1);
                    }
                }
            }
            const QRect expected =
                QFontMetrics(msPGothic(12, true))
                    .boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
            const QRectF drawn(ink.x() / dpr, ink.y() / dpr, ink.width() / dpr, ink.height() / dpr);
            // The glyphs' ink lies inside the text's box and spans most of it.
            QVERIFY2(QRectF(expected).adjusted(-2, -2, 2, 2).contains(drawn) &&
                         drawn.width() > expected.width() * 0.8 &&
                         drawn.height() > expected.height() * 0.5,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6,%7 %8x%9")
                                    .arg(QLatin1String(board))
                                    .arg(drawn.x())
                                    .arg(drawn.y())
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(expected.x())
                                    .arg(expected.y())
                                    .arg(expected.width())
                                    .arg(expected.height())));
            QVERIFY(inner.contains(expected));
            action("menuPause")->trigger();
            settle();
        }
    }

    // A click on the cover continues; the click does nothing else.
    void aClickOnTheCoverContinues() {
        gameWith(7, 13);
        const QPoint onPiece = cursorCentre();
        for (const char* where : {"board", "guide"}) {
            action("menuPause")->trigger();
            settle();
            QVERIFY(w->app->game.paused());
            const QPoint at = where == std::string_view("board")
                                  ? onPiece
                                  : w->window().guide()->mapTo(&w->window(), QPoint(20, 20));
            QTest::mouseClick(w->handle(), Qt::LeftButton, Qt::NoModifier, at);
            settle();
            QVERIFY2(!w->app->game.paused(), where);
            QCOMPARE(w->state().CurPiece, std::int16_t{7});  // not fixed, not another piece
            QCOMPARE(w->state().CurPos, std::int16_t{13});
        }
    }

    // At each size: the window and its board grow by it, a drag snaps to the cell it reaches
    // and the drop fixes there.
    void everySizeDragsAndFixes() {
        const QSize inner = w->window().inner()->size();
        const QSize board = w->window().board()->size();
        for (const std::int16_t percent : kZoomPercents) {
            const QString name = QStringLiteral("menuZoom%1").arg(percent);
            QAction* item = w->window().findChild<QAction*>(name);
            QVERIFY(item);
            item->trigger();
            settle();
            const qreal z = percent / 100.0;
            QVERIFY(item->isChecked());
            QCOMPARE(w->window().inner()->size(),
                     QSize(qRound(inner.width() * z), qRound(inner.height() * z)));
            QCOMPARE(w->window().board()->size(),
                     QSize(qRound(board.width() * z), qRound(board.height() * z)));
            QCOMPARE(w->window().minimumSize(), w->window().maximumSize());

            gameWith(7, 13);
            // The cursor's tile is drawn for the size, not a copy of the small one enlarged.
            QImage tile = designedTile(pictures::Tile::Cursor, z).toImage();
            tile.setDevicePixelRatio(1);
            const QImage drawn = w->window().board()->grab().toImage().copy(
                QRect(w->window().board()->mapFrom(&w->window(), cursorCentre()) -
                          QPoint(tile.width() / 2, tile.height() / 2),
                      tile.size()));
            QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
                     tile.convertToFormat(QImage::Format_RGB32));
            const QPoint from = cursorCentre();
            // Two cells right and one down, less a third of a cell: the drop snaps to the cell.
            const QPoint to = from + QPointF((2 * 32 - 10) * z, (32 + 10) * z).toPoint();
            QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(w->handle(), (from + to) / 2);
            QTest::mouseMove(w->handle(), to);
            QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier, to);
            settle();
            QVERIFY2(w->state().CurPiece == -1, qPrintable(name));
            QCOMPARE(w->state().Placement.code(7), std::int16_t{13 + 10 + 2});
            // The fixed L shows its tile under where the cursor was dropped.
            const QImage shown = w->window().board()->grab().toImage();
            const QPoint at = w->window().board()->mapFrom(&w->window(), to);
            QCOMPARE(shown.pixelColor(at * w->window().board()->devicePixelRatioF()),
                     designedTile(pictures::Tile::Normal, 1).toImage().pixelColor(16, 16));
            // A click on a fixed cell picks it up at every size.
            QTest::mouseClick(w->handle(), Qt::LeftButton, Qt::NoModifier, to);
            settle();
            QCOMPARE(w->state().CurPiece, std::int16_t{7});
        }
    }

    // The clock's time is set in the window's font at every size, as the label beside it is,
    // and narrowed only where a long time would not fit its box.
    void theClockFollowsTheSize() {
        gameWith(7, 13);
        tick();
        tick();
        tick();
        auto* box = w->window().findChild<QLineEdit*>(QStringLiteral("TextSucor"));
        auto* label = w->window().findChild<QLabel*>(QStringLiteral("Label3"));
        QCOMPARE(box->text(), QStringLiteral(" 3秒"));
        for (const std::int16_t percent : {200, 300, 100, 150}) {
            action(qPrintable(QStringLiteral("menuZoom%1").arg(percent)))->trigger();
            settle();
            const QString name = QStringLiteral("%1 %").arg(percent);
            QCOMPARE(QFontInfo(box->font()).pixelSize(), QFontInfo(label->font()).pixelSize());
            QVERIFY2(QFontInfo(box->font()).pixelSize() == QFontInfo(msPGothic(9)).pixelSize(),
                     qPrintable(name));
            QVERIFY(box->font().stretch() == QFont::AnyStretch ||
                    box->font().stretch() == QFont::Unstretched);
            // The time's ink fills as much of its box at each size.
            const int tall = QFontMetrics(box->font()).height();
            QVERIFY2(tall * 10 >= box->height() * 5, qPrintable(name));
            tick();
        }
    }

    // "読み上げ" through the window: nothing is said until it is switched on; then the keys and
    // the commands speak, and a box says its text as it opens.
    void speechThroughTheWindow() {
        QStringList said;
        w->app->toolkit.setSpeaker([&said](const QString& phrase) { said << phrase; });
        w->clickWidget("ComStart");
        QTest::keyClick(w->handle(), Qt::Key_F5);
        settle();
        QVERIFY(said.isEmpty());
        action("menuSpeech")->trigger();
        settle();
        QVERIFY(action("menuSpeech")->isChecked());
        QTest::keyClick(w->handle(), Qt::Key_F5);
        settle();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.back().startsWith(QStringLiteral("カーソル：")), qPrintable(said.back()));
        QTest::keyClick(w->handle(), Qt::Key_F9);
        settle();
        QVERIFY2(said.back().startsWith(QStringLiteral("経過時間：")), qPrintable(said.back()));
        const GameState before = w->state();
        for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
            QTest::keyClick(w->handle(), key);
        }
        settle();
        QCOMPARE(said.size(), 5);
        QVERIFY(w->state() == before);  // said, nothing done
        QTest::keyClick(w->handle(), Qt::Key_Down);
        settle();
        QVERIFY2(said.back().contains(QStringLiteral("行")), qPrintable(said.back()));
        // The restart question is said as it opens.
        vuxa::qt::test::ModalScript no({vuxa::qt::test::press(QMessageBox::No)});
        w->clickWidget("ComStart");
        QVERIFY(no.finished());
        QCOMPARE(said.back(), QStringLiteral("ゲームを再スタートしますか"));
    }

    // The completing fix with "読み上げ" on, through an engine that takes its time: the fix's
    // phrase first, then each box's text, one after another and each whole; only the next step
    // cuts off what is still said.
    void theBoxesAreSaidAfterTheStepWhole() {
        struct Recording : QtToolkit::Speaker {
            QStringList heard;
            void say(const QString& phrase) override { heard << phrase; }
            void stop() override { heard << QStringLiteral("(stop)"); }
        } engine;
        w->app->toolkit.setSpeaker(&engine);
        w->clickWidget("ComStart");
        const auto places = vuxa::test::placementsOf(w->app->game.tables(), vuxa::test::kExample);
        for (int p = 0; p < kPieceCount - 1; ++p) {
            w->app->game.putInCursor(static_cast<std::int16_t>(p), places[p].code,
                                     static_cast<std::int16_t>(places[p].dir));
            w->app->form.comFix_Click();
            w->app->form.afterEvent();
            w->window().showChanges();
        }
        action("menuSpeech")->trigger();
        w->app->game.putInCursor(kPieceCount - 1, places[kPieceCount - 1].code,
                                 static_cast<std::int16_t>(places[kPieceCount - 1].dir));
        w->window().showChanges();
        vuxa::qt::test::ModalScript boxes({vuxa::qt::test::press(QMessageBox::Ok),
                                           vuxa::qt::test::type(QStringLiteral("山田")),
                                           vuxa::qt::test::press(QMessageBox::Ok)});
        QTest::keyClick(w->handle(), Qt::Key_Return);
        QTRY_VERIFY(boxes.finished());
        settle();
        // The engine is still saying the first phrase: the rest wait for it.
        int first = kBoardCells;
        for (int k = 0; k < kBoardCells; ++k) {
            if (vuxa::test::kExample[k / 10][k % 10] == 'T') {
                first = std::min(first, k);
            }
        }
        const QString fixed =
            QStringLiteral("T を %1 行 %2 列に置きました").arg(first / 10 + 1).arg(first % 10 + 1);
        QCOMPARE(engine.heard, QStringList{fixed});
        for (int said = 1; said < 5; ++said) {
            engine.done();
        }
        QCOMPARE(engine.heard, (QStringList{fixed, QStringLiteral("完成おめでとうございます"),
                                            QString::fromUtf8(msg::kNewRecord),
                                            QString::fromUtf8(msg::kNamePrompt),
                                            QStringLiteral("おめでとう新しいパターンです。")}));
        // A new step cuts off what the last one still says, and is said at once.
        QTest::keyClick(w->handle(), Qt::Key_F9);
        settle();
        QCOMPARE(engine.heard.mid(5),
                 (QStringList{QStringLiteral("(stop)"), QStringLiteral("経過時間：0 秒")}));
    }

    // Brackets are pauses, never words: the overlap's message is said without them.
    void bracketsAreNotSaid() {
        QStringList said;
        w->app->toolkit.setSpeaker([&said](const QString& phrase) { said << phrase; });
        w->app->toolkit.speak(msg::kOverlap, true);
        w->app->toolkit.speak(Text(msg::kSaidThen).arg(Text(msg::kSaidOverlap)).arg(msg::kOverlap),
                              true);
        QTRY_COMPARE(said.size(), 2);
        QCOMPARE(
            said,
            (QStringList{
                QStringLiteral("この場所でにはピースを置く事が出来ません、重複"),
                QStringLiteral("重なっています。この場所でにはピースを置く事が出来ません、重複")}));
    }

    // An engine that fails says nothing more and the item tells why; switched off and on
    // again, speech tries again.
    void aFailedEngineSaysNothingMore() {
        struct Failing : QtToolkit::Speaker {
            QStringList heard;
            bool fails = true;
            void say(const QString& phrase) override {
                heard << phrase;
                fails ? failed(QStringLiteral("speech-dispatcher に届きません")) : done();
            }
            void stop() override {}
        } engine;
        w->app->toolkit.setSpeaker(&engine);
        w->clickWidget("ComStart");
        action("menuSpeech")->trigger();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w->handle(), Qt::Key_F5);
            settle();
        }
        QCOMPARE(engine.heard.size(), 1);
        QVERIFY2(action("menuSpeech")
                     ->toolTip()
                     .contains(QStringLiteral("speech-dispatcher に届きません")),
                 qPrintable(action("menuSpeech")->toolTip()));
        QVERIFY(action("menuSpeech")->isEnabled());  // on, it can still be switched off
        engine.fails = false;
        action("menuSpeech")->trigger();
        QVERIFY(action("menuSpeech")->toolTip().isEmpty() ||
                !action("menuSpeech")->toolTip().contains(QStringLiteral("届きません")));
        action("menuSpeech")->trigger();
        QTest::keyClick(w->handle(), Qt::Key_F5);
        settle();
        QCOMPARE(engine.heard.size(), 2);
    }

    void withoutAnEngineSpeechIsGreyedOut() {
        w->window().offerSpeech(false);
        QVERIFY(!action("menuSpeech")->isEnabled());
        QVERIFY(action("menuSpeech")->toolTip().contains(QStringLiteral("speech-dispatcher")));
        w->window().offerSpeech(true);
        QVERIFY(action("menuSpeech")->isEnabled());
        QVERIFY(action("menuSpeech")->toolTip().isEmpty() ||
                !action("menuSpeech")->toolTip().contains(QStringLiteral("speech-dispatcher")));
    }

    void theKeysStepThroughTheSizes() {
        const struct {
            QKeyCombination key;
            std::int16_t percent;
        } steps[] = {
            {Qt::CTRL | Qt::Key_Plus, 125}, {Qt::CTRL | Qt::Key_Equal, 150},
            {Qt::CTRL | Qt::Key_Plus, 200}, {Qt::CTRL | Qt::Key_Plus, 300},
            {Qt::CTRL | Qt::Key_Plus, 300}, {Qt::CTRL | Qt::Key_Minus, 200},
            {Qt::CTRL | Qt::Key_0, 100},    {Qt::CTRL | Qt::Key_Minus, 100},
        };
        for (const auto& step : steps) {
            QTest::keyClick(w->handle(), step.key.key(), step.key.keyboardModifiers());
            settle();
            QCOMPARE(w->form().Zoom, step.percent);
            QCOMPARE(zoom(), step.percent / 100.0);
        }
    }

    // A larger window that would leave the screen comes back onto it; a secondary window opened
    // after the change is built at the size.
    void aLargerWindowStaysOnTheScreen() {
        const QRect room = w->window().screen()->availableGeometry();
        w->window().move(room.right() - w->window().frameGeometry().width() - 10,
                         room.bottom() - w->window().frameGeometry().height() - 10);
        settle();
        action("menuZoom150")->trigger();
        settle();
        const QRect frame = w->window().frameGeometry();
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));

        action("menuVer")->trigger();
        settle();
        QWidget* version = w->app->toolkit.window(Window::Version);
        QVERIFY(version);
        QCOMPARE(version->size(), QSize(qRound(5370 * 1.5 / 15), qRound(2460 * 1.5 / 15)));
        // Open while the size changes: built again at the new size.
        action("menuZoom100")->trigger();
        settle();
        version = w->app->toolkit.window(Window::Version);
        QVERIFY(version && version->isVisible());
        QCOMPARE(version->size(), QSize(5370 / 15, 2460 / 15));
    }
};

QTEST_MAIN(PauseAndSizeTest)
#include "pause_and_size_test.moc"
