#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include "records/scores.h"
#include "solutions/solutions.h"
#include "tests/support/tiling.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/hints.h"
#include "ui/qt/collection_window.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/secondary_windows.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::designedTile;
using vuxa::qt::test::nextPressSoon;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::scaled;
using vuxa::qt::test::settle;
using vuxa::qt::test::zoomFactor;
using vuxa::qt::test::zoomPercent;

namespace {

// What a widget has painted since the last clear: how often, and the areas asked for.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

    int count() const { return count_; }
    const QRegion& region() const { return region_; }
    void clear() {
        count_ = 0;
        region_ = QRegion();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            ++count_;
            region_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget* widget_;
    int count_ = 0;
    QRegion region_;
};

// The widget pixel in the middle of those that a designed pixel covers at the run's size.
QPoint middlePixel(QPointF designed) {
    const QPointF middle = scaled(designed + QPointF(0.5, 0.5));
    return {qFloor(middle.x()), qFloor(middle.y())};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QtWorld> w;

    // Puts a piece in the cursor at a placement and fixes it, as moves and turns to it would.
    void fix(int piece, int code, int dir) {
        w->app->game.putInCursor(static_cast<std::int16_t>(piece), static_cast<std::int16_t>(code),
                                 static_cast<std::int16_t>(dir));
        w->app->form.comFix_Click();
    }

    // The board view's area under the cursor cells shown now, in its own pixels: each cell
    // taken whole in designed pixels, then at the size.
    QRegion cursorArea() {
        QRegion area;
        for (int i = 0; i < kBoxCells; ++i) {
            if (w->app->game.cursorCell(i).Visible) {
                const QRectF designed(w->cursorRect(i)
                                          .translated(BoardView::kBorder, BoardView::kBorder)
                                          .toAlignedRect());
                area += QRectF(scaled(designed.topLeft()), scaled(designed.bottomRight()))
                            .toAlignedRect();
            }
        }
        return area;
    }

    // What the board shows at a designed pixel of its inner area.
    QColor boardPixel(QPointF inner) {
        return w->window().board()->grab().toImage().pixelColor(
            middlePixel(inner + QPointF(BoardView::kBorder, BoardView::kBorder)));
    }
    // The middle of the first cursor cell shown, and of the cursor tile: the same colour.
    QColor atFirstCursorCell() { return boardPixel(w->cursorRect(w->shownCursorCell()).center()); }
    static QColor cursorTileMiddle() {
        return designedTile(pictures::Tile::Cursor, zoomFactor())
            .toImage()
            .pixelColor(middlePixel(QPointF(BoardView::kCell, BoardView::kCell) / 2));
    }

    // A wheel's turn over a point of the window, as the platform delivers it.
    void wheel(QPoint at, int angle) {
        QWheelEvent event(QPointF(at), QPointF(w->window().mapToGlobal(at)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->handle(), &event);
        settle();
    }

private slots:
    void initTestCase() { setUpApplication(); }

    void init() { freshGame(-1, 0, 0); }
    void cleanup() { w.reset(); }

    // First: nothing in this process has built the tilings yet. A start builds none; opening a
    // menu whose items need them starts their build, which nothing here waits for.
    void theTilingsAreBuiltWhenAMenuWantsThem() {
        QVERIFY(Solutions::sharedIfReady() == nullptr);
        const std::pair<const char*, bool> menus[] = {{"menuOption", false},
                                                      {"menuHintTop", true},
                                                      {"menuPuzzle", true},
                                                      {"menuHelp", false}};
        for (const auto& [name, wants] : menus) {
            QSignalSpy wanted(&w->window(), &MainWindow::tilingsWanted);
            auto* menu = w->window().menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
            QVERIFY2(menu != nullptr, name);
            menu->popup(w->window().mapToGlobal(QPoint(0, 0)));
            menu->close();
            QVERIFY2(wanted.count() == (wants ? 1 : 0), name);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Solutions::sharedIfReady() != nullptr, 30000);
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        const struct {
            const char* name;
            QRect rect;
            const char* caption;
            const char* tooltip;
        } rows[] = {
            {"PicGame", {21, 16, 324, 196}, "", ""},
            {"Frame1", {353, 10, 145, 203}, "", ""},
            {"ComMove1_0", {408, 24, 33, 33}, "", "上方向に移動"},
            {"ComMove1_1", {372, 60, 33, 33}, "", "左方向に移動"},
            {"ComFix", {408, 60, 33, 33}, "", "決定（ピースを固定）"},
            {"ComMove1_2", {444, 60, 33, 33}, "", "右方向に移動"},
            {"ComMove1_3", {408, 96, 33, 33}, "", "下方向に移動"},
            {"ComMove2_0", {372, 132, 105, 33}, "回  転", "ピースの９０度回転"},
            {"ComMove2_1", {372, 168, 105, 33}, "反  転", "ピースの裏返し"},
            {"Frame2", {353, 214, 145, 75}, "", ""},
            {"ComStart", {372, 224, 105, 29}, "スタート", ""},
            {"ComEnd", {372, 256, 105, 29}, "終    了", ""},
            {"ComPatern", {28, 224, 108, 29}, "パターンの表示", ""},
            {"Label1", {24, 232, 117, 17}, "VUXA_Quintet", ""},
            {"PicGaid", {152, 220, 193, 69}, "", ""},
            {"Label3", {20, 268, 49, 13}, "経過時間", ""},
            {"TextSucor", {72, 264, 63, 18}, "", ""},
            {"LabelMsg", {4, 303, 509, 33}, "スタートボタンでゲームが始まります", ""},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.rect
                                  << QString::fromUtf8(r.caption) << QString::fromUtf8(r.tooltip);
        }
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        auto* widget = w->window().inner()->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), scaled(rect));
        if (auto* b = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(b->text(), caption);
        } else if (auto* l = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(l->text(), caption);
        }
        QCOMPARE(widget->toolTip(), tooltip);
    }

    void windowAndMenus() {
        MainWindow& m = w->window();
        QCOMPARE(m.windowTitle(), QStringLiteral("VUXA_Quintet"));
        QCOMPARE(m.inner()->size(), scaled(QSize(516, 339)));
        QVERIFY(m.minimumSize() == m.maximumSize());
        QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(m.windowFlags() & Qt::WindowMinimizeButtonHint));
        QStringList captions;
        std::function<void(QMenu*, QString)> walk = [&](QMenu* menu, QString indent) {
            for (QAction* a : menu->actions()) {
                captions << indent + (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                                (a->isChecked() ? QStringLiteral(" ✓") : QString()) +
                                (a->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
                if (a->menu()) {
                    walk(a->menu(), indent + QStringLiteral("  "));
                }
            }
        };
        for (QAction* top : m.menuBar()->actions()) {
            captions << top->text();
            walk(top->menu(), QStringLiteral("  "));
        }
        // An item with the keys that reach it, as the menu shows them after a tab.
        auto keys = [](const char* caption, std::initializer_list<QKeyCombination> combinations) {
            QStringList shown;
            for (const QKeyCombination k : combinations) {
                shown << QKeySequence(k).toString(QKeySequence::NativeText);
            }
            return QString::fromUtf8(caption) + QLatin1Char('\t') +
                   shown.join(QStringLiteral(", "));
        };
        // The item of the size the window is shown at is the one checked.
        auto sizeItem = [&](int percent) {
            const QString caption = QStringLiteral("%1%").arg(percent);
            return QStringLiteral("    ") +
                   (percent == 100 ? keys(caption.toUtf8().constData(), {Qt::CTRL | Qt::Key_0})
                                   : caption) +
                   (percent == zoomPercent() ? QStringLiteral(" ✓") : QString());
        };
        QCOMPARE(
            captions,
            QStringList({
                "Option",
                "  スコアの表示",
                "  パターンの表示",
                "  統計の表示",
                "  -",
                "  ゲームの種類",
                "    通常のゲーム ✓",
                "    練習用ゲーム",
                "  盤の形",
                "    6×10 ✓",
                "    5×12",
                "    4×15",
                "    3×20",
                "    8×8（中央に穴）",
                "    -",
                "    盤の一覧…",
                "    盤を作る…",
                "  ゲームスタイル",
                "    背景無し ✓",
                "    背景有り",
                "  表示の大きさ",
                "    " + keys("大きく", {Qt::CTRL | Qt::Key_Plus}),
                "    " + keys("小さく", {Qt::CTRL | Qt::Key_Minus}),
                "    -",
                sizeItem(100),
                sizeItem(125),
                sizeItem(150),
                sizeItem(200),
                sizeItem(300),
                "  アクセシビリティ",
                "    読み上げ",
                "    ピースに文字を表示",
                "    色覚に配慮した配色",
                "  -",
                "  背景の読込",
                "  -",
                "  ゲームの終了",
                "操作",
                // Nothing to take back or do again, no game to pause.
                "  " + keys("元に戻す", {Qt::CTRL | Qt::Key_Z}) + " (greyed)",
                "  " + keys("やり直す", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) +
                    " (greyed)",
                "  -",
                "  " + keys("一時停止", {Qt::Key_Pause, Qt::CTRL | Qt::Key_P}) + " (greyed)",
                "ヒント",
                "  残りの解の数を表示",
                "  ピースの名前を教える",
                "  ピースを１つ教える",
                "  解の一覧",
                "問題",
                "  今日の問題",
                "  初級の問題",
                "  中級の問題",
                "  上級の問題",
                "  -",
                "  問題のコードをコピー",
                "  コードから問題を開く…",
                "  今日の結果をコピー",
                "HELP",
                "  ゲームの遊び方",
                "  バージョン情報",
                "  キー操作",
            }));
        QVERIFY(!m.findChild<QWidget*>("ComPatern")->isVisible());
        QVERIFY(m.redraw().isActive());
        QCOMPARE(m.redraw().timerType(), Qt::PreciseTimer);
        QVERIFY(!m.clockTimer().isActive());
        // What a screen reader reads.
        auto read = [&](const char* name) {
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(m.findChild<QWidget*>(name));
            return a ? a->text(QAccessible::Name) + QLatin1Char('|') + a->text(QAccessible::Value)
                     : QString();
        };
        QCOMPARE(read("LabelMsg").section('|', 0, 0),
                 QStringLiteral("スタートボタンでゲームが始まります"));
        QCOMPARE(read("Label1").section('|', 0, 0), QStringLiteral("VUXA_Quintet"));
        QCOMPARE(read("ComMove1_0").section('|', 0, 0), QStringLiteral("上方向に移動"));
        QCOMPARE(read("ComStart").section('|', 0, 0), QStringLiteral("スタート"));
        w->app->form.ComStart_Click();
        w->app->form.Counter_Timer();
        w->window().showChanges();
        QCOMPARE(read("TextSucor").section('|', 1, 1), QStringLiteral(" 1秒"));
    }

    // Every row of kCheckItems is a check item of the window under its name and caption, and
    // its tick follows the member it shows when the game changes it without the item (the
    // handlers called directly, as a load or another control would).
    void checkItemsFollowTheirRows() {
        auto ticksMatch = [&] {
            for (const CheckItem& row : kCheckItems) {
                QAction* a = w->window().findChild<QAction*>(QString::fromLatin1(row.name));
                QVERIFY2(a != nullptr && a->isCheckable(), row.name);
                QVERIFY2(
                    a->text().section(QLatin1Char('\t'), 0, 0) == QString::fromUtf8(row.caption),
                    row.name);
                QVERIFY2(a->isChecked() == (w->form().*row.shows).Checked, row.name);
            }
        };
        ticksMatch();
        FormMain& form = w->app->form;
        for (void (FormMain::*handler)() :
             {&FormMain::menuOmake_Click, &FormMain::menuadlt_Click, &FormMain::menuLetters_Click,
              &FormMain::menuPalette_Click, &FormMain::menuCount_Click}) {
            (form.*handler)();
            w->window().showChanges();
            ticksMatch();
        }
        form.ComStart_Click();
        form.menuPause_Click();
        w->window().showChanges();
        QVERIFY(w->form().menuPause.Checked);
        ticksMatch();
    }

    // Cells, dot screen, lines and cursor as painted.
    void paintedPixels() {
        QCOMPARE(boardPixel({16, 16}), QColor(128, 128, 128));  // free, without background
        w->app->toolkit.reseedRandom();
        w->clickWidget("ComStart");
        QVERIFY(w->form().Counter.Enabled);
        QVERIFY(w->window().clockTimer().isActive());
        const int piece = w->state().CurPiece;
        const CursorCell c = w->app->game.cursorCell(12);
        QVERIFY(c.Visible || piece >= 0);
        // Fix the I lying along the top row, then look at its cells.
        w->app->form.imageGaid_Click(6);
        for (const char* button :
             {"ComMove1_0", "ComMove1_0", "ComMove1_0", "ComMove1_1", "ComMove1_1", "ComMove1_1"}) {
            w->clickWidget(button);
        }
        QCOMPARE(w->state().CurPos, -20);
        // The cursor tile over cell 0..4: green inside.
        QCOMPARE(boardPixel({16, 16}), QColor(0, 255, 0));
        w->clickWidget("ComFix");
        QCOMPARE(w->form().ImageBase[0].Tag, 6);
        QCOMPARE(boardPixel({16, 16}), QColor(255, 255, 128));  // covered
        QCOMPARE(boardPixel({16, 48}), QColor(128, 128, 128));  // free
        // With background: the dot screen over the photo.
        w->app->form.menuadlt_Click();
        w->window().showChanges();
        QCOMPARE(boardPixel({0, 0}), QColor(128, 128, 128));
        QVERIFY(boardPixel({1, 0}) != QColor(128, 128, 128));
        QCOMPARE(boardPixel({16, 48}), QColor(255, 255, 128));  // free hides the photo
        // A second piece below the I: the separating line on its top edge.
        w->app->form.imageGaid_Click(2);  // P at 13 covers 34..; two rows up it touches the I
        w->clickWidget("ComMove1_0");
        w->clickWidget("ComMove1_0");
        w->clickWidget("ComFix");
        QVERIFY(w->form().ImageBase[14].Tag == 2);
        QTRY_COMPARE(boardPixel({4 * 32 + 16, 32}), QColor(192, 192, 192));
        QVERIFY(boardPixel({4 * 32 + 16, 31}) != QColor(192, 192, 192));
    }

    // The mouse through real window events: press, move, release, click, double click.
    void mouseSequences() {
        w->app->toolkit.reseedRandom();
        w->clickWidget("ComStart");
        w->app->form.imageGaid_Click(0);  // F at 13, orientation 0: centre cell 12 on cell 25
        w->window().showChanges();

        // Right click rotates.
        w->click(w->cursorCentre(12), Qt::RightButton);
        QCOMPARE(w->state().CurDir, 1);

        // Right double click: net one flip of the orientation before it.
        QTest::mouseDClick(w->handle(), Qt::RightButton, Qt::NoModifier, w->cursorCentre(12));
        vuxa::qt::test::settle();
        QCOMPARE(w->state().CurDir, 5);
        QCOMPARE(w->state().OldDir, 1);

        // Drag one cell right and a bit: the drop snaps, then the release fixes.
        const QPoint from = w->cursorCentre(12);
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w->handle(), from + scaled(QPoint(20, 0)));
        QTest::mouseMove(w->handle(), from + scaled(QPoint(40, 3)));
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier,
                            from + scaled(QPoint(40, 3)));
        vuxa::qt::test::settle();
        QCOMPARE(w->state().CurPiece, -1);
        QCOMPARE(w->state().Placement.code(0), 14);
        QCOMPARE(w->form().ImageBase[26].Tag, 0);

        // Pick it up by clicking a board cell, then a plain left click fixes it in place.
        w->click(w->cellCentre(26));
        QCOMPARE(w->state().CurPiece, 0);
        w->click(w->cursorCentre(12));
        QCOMPARE(w->state().CurPiece, -1);

        // Practice: a left double click drops, then fixes.
        w->app->form.menuOmake_Click();
        w->click(w->guideCentre(6));  // no game in practice yet: nothing
        QtWorld* world = w.get();
        vuxa::qt::test::ModalScript answers({vuxa::qt::test::press(QMessageBox::Yes)});
        world->clickWidget("ComStart");
        w->click(w->guideCentre(6));  // restart on the I outline, rows 2 and 3
        QCOMPARE(w->state().TargetNo, 6);
        const QPoint corner = w->cursorCentre(11);  // the P's box cell 11 lies on board cell 0
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, corner);
        QTest::mouseMove(w->handle(), corner + scaled(QPoint(0, 64)));
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier,
                            corner + scaled(QPoint(0, 64)));
        vuxa::qt::test::settle();
        QCOMPARE(w->state().CurPos, -1);
        QCOMPARE(w->state().PracticeCount, 0);
        QTest::mouseDClick(w->handle(), Qt::LeftButton, Qt::NoModifier, w->cursorCentre(11));
        vuxa::qt::test::settle();
        QCOMPARE(w->state().PracticeCount, 1);
        QCOMPARE(w->form().ImageBase[20].Tag, 1);
    }

    // A click on a fixed piece picks it up; a press at once on the cursor cell that now lies
    // there is that cell's first press, not the second half of a double click, and drags.
    void pickUpThenDragAtOnce_data() {
        QTest::addColumn<bool>("quick");
        QTest::newRow("press after the double-click interval") << false;
        QTest::newRow("press within the double-click interval") << true;
    }
    void pickUpThenDragAtOnce() {
        QFETCH(bool, quick);
        w->clickWidget("ComStart");
        w->click(w->guideCentre(0));  // the F at 13
        const QPoint at = w->cursorCentre(12);
        w->click(at);  // a normal game fixes on the release
        QCOMPARE(w->state().CurPiece, -1);
        QCOMPARE(w->state().Placement.code(0), 13);
        w->click(at);  // the board cell under it: picked up, the cursor cells where it lay
        QCOMPARE(w->state().CurPiece, 0);
        QVERIFY(w->app->game.cursorCell(12).Visible);

        if (quick) {
            nextPressSoon();
        }
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(w->handle(), at + scaled(QPoint(20, 0)));
        QTest::mouseMove(w->handle(), at + scaled(QPoint(32, 0)));
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier,
                            at + scaled(QPoint(32, 0)));
        settle();
        QCOMPARE(w->state().CurPiece, -1);
        QCOMPARE(w->state().Placement.code(0), 14);
        QCOMPARE(w->form().ImageBase[13 + 2 * 10 + 2 + 1].Tag, 0);
    }

    // A left double click on the current piece in a normal game fixes it at the first release;
    // the second press still belongs to the cursor cell that fix hid, so it does nothing and
    // the piece stays fixed (not picked up again by the board cell now under the pointer).
    void doubleClickOnThePieceInANormalGame() {
        w->clickWidget("ComStart");
        w->click(w->guideCentre(0));
        QTest::mouseDClick(w->handle(), Qt::LeftButton, Qt::NoModifier, w->cursorCentre(12));
        settle();
        QCOMPARE(w->state().Placement.code(0), 13);
        QCOMPARE(w->state().CurPiece, -1);
        QCOMPARE(w->form().ImageBase[13 + 22].Tag, 0);  // under box cell 12
    }

    // The last piece, given by a hint at the right edge, double-clicked: the first release
    // completes the board and the box opens under the pointer. The second press and release
    // of that double click land on the box's button and do nothing; a click after them closes
    // it.
    void aDoubleClickThatCompletesLeavesTheBoxOpen() {
        const auto places = vuxa::test::placementsOf(w->app->game.tables(), vuxa::test::kExample);
        const int last = 11;  // the T, down the right edge
        w->clickWidget("ComStart");
        for (int p = 0; p < kPieceCount; ++p) {
            if (p != last) {
                fix(p, places[p].code, places[p].dir);
            }
        }
        w->window().findChild<QAction*>(QStringLiteral("menuHint"))->trigger();
        settle();
        QCOMPARE(int{w->state().CurPiece}, last);
        const QPoint at = w->cursorCentre(w->shownCursorCell());
        const QPoint global = w->window().mapToGlobal(at);

        bool openAfterTheDoubleClick = false;
        bool closedByALaterClick = false;
        QString text;
        vuxa::qt::test::ModalScript boxes({
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                text = box->text();
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                // Where the box opened at 2x: its button under the pointer.
                box->move(box->pos() + global - ok->mapToGlobal(ok->rect().center()));
                settle();
                const QPoint onOk = box->mapFromGlobal(global);
                // The release that opened the box has not returned, so QTest's clock still
                // stands at it: the second press comes half the double-click interval later.
                QTest::lastMouseTimestamp +=
                    QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2;
                QTest::mousePress(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, onOk);
                QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, onOk);
                settle();
                openAfterTheDoubleClick = box->isVisible();
                if (openAfterTheDoubleClick) {
                    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, onOk);
                    settle();
                    closedByALaterClick = !box->isVisible();
                }
                if (box->isVisible()) {
                    box->reject();
                }
            },
            // Whatever the end asks next (the register's news), answered as it comes.
            [&](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); },
            [&](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); },
        });
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QCOMPARE(text, QStringLiteral("完成おめでとうございます"));
        QVERIFY(openAfterTheDoubleClick);
        QVERIFY(closedByALaterClick);
        QCOMPARE(w->state().InGame, 0);
    }

    // The mouse wheel over the board or the guide turns the cursor's piece: a step up as
    // "回転" does, a step down back, each step one change of the board; a fine wheel's angles
    // add up to a step.
    void theWheelTurnsThePiece_data() {
        QTest::addColumn<bool>("overGuide");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("dir");
        QTest::newRow("a step up over the board") << false << QList<int>{120} << 1;
        QTest::newRow("a step down over the board") << false << QList<int>{-120} << 3;
        QTest::newRow("a step up over the guide") << true << QList<int>{120} << 1;
        QTest::newRow("a step down over the guide") << true << QList<int>{-120} << 3;
        QTest::newRow("two steps at once") << false << QList<int>{240} << 2;
        QTest::newRow("down, then up") << false << QList<int>{-120, 120} << 0;
        QTest::newRow("three eighths of a step") << false << QList<int>{30, 30, 30} << 0;
        QTest::newRow("four eighths of a step") << false << QList<int>{30, 30, 30, 30} << 1;
        QTest::newRow("half a step up, then one down") << false << QList<int>{60, -120} << 3;
    }
    void theWheelTurnsThePiece() {
        QFETCH(bool, overGuide);
        QFETCH(QList<int>, angles);
        QFETCH(int, dir);
        freshGame(0, 13, 0);  // the F in the middle, room to turn every way
        settle();
        const QPoint at = overGuide ? w->guideCentre(3) : w->cursorCentre(12);
        PaintLog painted(w->window().board());
        for (const int angle : angles) {
            const std::int16_t before = w->state().CurDir;
            painted.clear();
            wheel(at, angle);
            if (w->state().CurDir != before) {
                QCOMPARE(painted.count(), 1);
            } else {
                QCOMPARE(painted.count(), 0);
            }
        }
        QCOMPARE(int{w->state().CurDir}, dir);
        QCOMPARE(int{w->state().CurPos}, 13);
    }

    // A turn back that would leave the board is refused as the rotate button's turn is: once,
    // with its message, the piece where and as it was.
    void theWheelsTurnBackIsRefusedAtTheEdge() {
        const Tables& tables = w->app->game.tables();
        int code = -100;
        for (int c = -22; c <= 57 && code == -100; ++c) {
            if (placementFits(kStandardBoard, tables, 6, 0, c) &&
                !placementFits(kStandardBoard, tables, 6, 1, c) &&
                !placementFits(kStandardBoard, tables, 6, 3, c)) {
                code = c;
            }
        }
        QVERIFY(code != -100);
        freshGame(6, code, 0);  // the I where it cannot stand upright
        auto* message = w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        std::uint32_t writes = w->form().LabelMsg.writes();
        w->clickWidget("ComMove2_0");
        const std::uint32_t byTheButton = w->form().LabelMsg.writes() - writes;
        QCOMPARE(message->text(), QStringLiteral("これ以上、ピースの移動は出来ません"));
        w->app->game.setMessage("");
        w->window().showChanges();
        writes = w->form().LabelMsg.writes();
        wheel(w->cursorCentre(w->shownCursorCell()), -120);
        QCOMPARE(int{w->state().CurDir}, 0);
        QCOMPARE(int{w->state().CurPos}, code);
        QCOMPARE(message->text(), QStringLiteral("これ以上、ピースの移動は出来ません"));
        QCOMPARE(w->form().LabelMsg.writes() - writes, byTheButton);
        // Paused, the wheel does nothing.
        w->window().findChild<QAction*>(QStringLiteral("menuPause"))->trigger();
        settle();
        const GameState paused = w->state();
        wheel(w->cursorCentre(w->shownCursorCell()), 120);
        QVERIFY(w->state() == paused);
    }

    // Qt pairs a press beside the board with one on it; the first landed on no control of the
    // board, so the second is a plain click of the cell.
    void pressBesideTheBoardThenOnIt() {
        w->clickWidget("ComStart");
        w->click(w->guideCentre(6));  // the I, moved onto the top row
        for (const char* b :
             {"ComMove1_0", "ComMove1_0", "ComMove1_0", "ComMove1_1", "ComMove1_1", "ComMove1_1"}) {
            w->clickWidget(b);
        }
        w->clickWidget("ComFix");
        QCOMPARE(w->form().ImageBase[0].Tag, 6);
        w->click(w->cellCentre(0));  // picked up by a click on cell 0
        w->clickWidget("ComFix");
        QCOMPARE(w->state().CurPiece, -1);

        // The window's ground just left of the board, close enough to cell 0 at any size.
        const QPoint onCell = w->boardPoint({0, 16});
        const QPoint beside(w->window().board()->mapTo(&w->window(), QPoint(-1, 0)).x(),
                            onCell.y());
        QVERIFY(onCell.x() - beside.x() <=
                QGuiApplication::styleHints()->mouseDoubleClickDistance());
        w->click(beside);
        nextPressSoon();
        w->click(onCell);
        QCOMPARE(w->state().CurPiece, 6);
    }

    // A drag step repaints the board only where the cursor lay and lies now, and leaves the
    // guide alone.
    void dragRepaintsOnlyTheCursor() {
        w->clickWidget("ComStart");
        w->click(w->guideCentre(0));  // the F at 13
        PaintLog board(w->window().board());
        PaintLog guide(w->window().guide());
        const QPoint from = w->cursorCentre(12);
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, from);
        settle();
        const QRegion before = cursorArea();
        board.clear();
        guide.clear();

        QTest::mouseMove(w->handle(), from + scaled(QPoint(20, 0)));
        settle();
        const QRegion after = cursorArea();
        QVERIFY(after != before);
        QVERIFY(board.count() > 0);
        // The rectangle around the piece's old and new cells, nothing else of the board.
        const QRegion beyond = board.region() - (before | after).boundingRect();
        QVERIFY2(
            beyond.isEmpty(),
            qPrintable(
                QStringLiteral("painted beyond the cursor: %1").arg(QDebug::toString(beyond))));
        QCOMPARE(guide.count(), 0);
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier,
                            from + scaled(QPoint(20, 0)));
        settle();
    }

    // The guide is repainted when one of its images comes or goes, and only then.
    void guideRepaintsOnlyWhenAnImageChanges_data() {
        QTest::addColumn<QString>("first");  // a step before the one watched, or none
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("move up") << ""
                                 << "ComMove1_0" << false;
        QTest::newRow("move right") << ""
                                    << "ComMove1_2" << false;
        QTest::newRow("rotate") << ""
                                << "ComMove2_0" << false;
        QTest::newRow("refused move") << "ComMove1_3"
                                      << "ComMove1_3" << false;
        QTest::newRow("choice of another piece") << ""
                                                 << "guide 1" << false;
        QTest::newRow("fix: the F leaves the guide") << ""
                                                     << "ComFix" << true;
        QTest::newRow("pick-up: the F comes back") << "ComFix"
                                                   << "cell 35" << true;
    }
    void guideRepaintsOnlyWhenAnImageChanges() {
        QFETCH(QString, first);
        QFETCH(QString, step);
        QFETCH(bool, repainted);
        auto run = [&](const QString& what) {
            if (what.startsWith(QLatin1String("guide "))) {
                w->click(w->guideCentre(what.mid(6).toInt()));
            } else if (what.startsWith(QLatin1String("cell "))) {
                w->click(w->cellCentre(what.mid(5).toInt()));
            } else {
                w->clickWidget(qPrintable(what));
            }
        };
        w->clickWidget("ComStart");
        w->click(w->guideCentre(0));  // the F at 13
        for (const QString& what : first.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            run(what);
        }
        PaintLog guide(w->window().guide());
        const GameState was = w->state();
        const std::string said = w->form().LabelMsg.text();
        run(step);
        QVERIFY(w->state() != was || w->form().LabelMsg.text() != said);  // the step did something
        QCOMPARE(guide.count() > 0, repainted);
    }

    void guideChoosesWithAnyButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void guideChoosesWithAnyButton() {
        QFETCH(Qt::MouseButton, button);
        w->clickWidget("ComStart");
        const int other = (w->state().CurPiece + 1) % kPieceCount;
        w->click(w->guideCentre(other), button);
        QCOMPARE(w->state().CurPiece, other);
    }

    // Guide images 4 and 5 overlap by four pixels: a press on each, close enough for Qt to pair
    // them; so are a press just above the guide and one on it.
    void guideDoubleClickIsOneChoice_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<QPointF>>("presses");  // guide inner area; the last two at once
        QTest::addColumn<QList<int>>("chosen");
        const QPointF onFive(GuideView::guideRect(5).left() + 1, 16);
        const QPointF onFourOnly(GuideView::guideRect(5).left() - 1, 16);
        // The window's ground: the row of pixels just above the guide, at 100 % as at 200 %.
        const QPointF aboveGuide(onFive.x(), -GuideView::kBorder - 0.5);
        const QPointF topOfFive(onFive.x(), 0);
        QTest::newRow("left, one image")
            << Qt::LeftButton << QList<QPointF>{onFive, onFive} << QList<int>{5};
        QTest::newRow("right, one image")
            << Qt::RightButton << QList<QPointF>{onFive, onFive} << QList<int>{5};
        QTest::newRow("two images")
            << Qt::LeftButton << QList<QPointF>{onFive, onFourOnly} << QList<int>{5, 4};
        QTest::newRow("beside the guide, then on an image clicked before")
            << Qt::LeftButton << QList<QPointF>{onFive, aboveGuide, topOfFive} << QList<int>{5, 5};
    }
    void guideDoubleClickIsOneChoice() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<QPointF>, presses);
        QFETCH(QList<int>, chosen);
        QSignalSpy clicked(w->window().guide(), &GuideView::guideClicked);
        QList<QPoint> at;
        for (const QPointF& press : presses) {
            at << w->guidePoint(press);
        }
        const QPoint apart = at.last() - at[at.size() - 2];
        QVERIFY(std::max(std::abs(apart.x()), std::abs(apart.y())) <=
                QGuiApplication::styleHints()->mouseDoubleClickDistance());
        for (qsizetype k = 0; k < at.size(); ++k) {
            if (k == at.size() - 1) {
                nextPressSoon();
            }
            QTest::mouseClick(w->handle(), button, Qt::NoModifier, at[k]);
        }
        settle();
        QList<int> calls;
        for (const QList<QVariant>& arguments : clicked) {
            calls << arguments.at(0).toInt();
        }
        QCOMPARE(calls, chosen);
    }

    // "全てのファイル（*.*）" lists names without a dot too; the captions read as written.
    void pictureDialogListsEveryFile() {
        const QString readme = w->data.path() + QStringLiteral("/README");
        QFile file(readme);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList captions;
        QStringList patterns;
        bool enabled = false;
        vuxa::qt::test::ModalScript answers({[&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                for (int i = 0; types && i < types->count(); ++i) {
                    captions << types->itemText(i);
                }
                dialog->selectNameFilter(dialog->nameFilters().value(2));
                if (auto* model = dialog->findChild<QFileSystemModel*>()) {
                    patterns = model->nameFilters();
                    // The model lists the directory from a thread of its own.
                    enabled = QTest::qWaitFor([&] { return model->index(readme).isValid(); }) &&
                              (model->flags(model->index(readme)) & Qt::ItemIsEnabled);
                }
            }
            modal->close();
        }});
        w->window().findChild<QAction*>(QStringLiteral("menuPic"))->trigger();
        QVERIFY(answers.finished());
        QCOMPARE(captions, QStringList({"ＪＰＧ（*.jpg）", "ビットマップ（*.bmp）",
                                        "全てのファイル（*.*）"}));
        QVERIFY2(QDir::match(patterns, QStringLiteral("README")), qPrintable(patterns.join(' ')));
        QVERIFY(enabled);
    }

    // The name box takes no more than the score line's 20 bytes of code page 932: further
    // typing is refused, as is a paste that would not fit.
    void theNameBoxTakesTwentyBytes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("double-byte")
            << QStringLiteral("あいうえおかきくけこさし") << QStringLiteral("あいうえおかきくけこ");
        QTest::newRow("single-byte") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                     << QStringLiteral("abcdefghijklmnopqrst");
        QTest::newRow("half-width kana are one byte")
            << QStringLiteral("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳ") << QStringLiteral("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛ");
        QTest::newRow("a double-byte one past 19")
            << QStringLiteral("abcdefghijklmnopqrs山") << QStringLiteral("abcdefghijklmnopqrs");
    }
    void theNameBoxTakesTwentyBytes() {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QString shown;
        QString pasted;
        vuxa::qt::test::ModalScript answers({[&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            QVERIFY(edit);
            for (const QChar c : typed) {
                // A key that types the character, Latin or not.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(edit, &press);
            }
            shown = edit->text();
            edit->clear();
            edit->insert(typed);  // as a paste puts it in: whole or not at all
            pasted = edit->text();
            edit->setText(shown);
            QMetaObject::invokeMethod(modal, "accept");
        }});
        const std::string name =
            w->app->toolkit.inputBox(msg::kNamePrompt, msg::kNameTitle, "", kNameBytes);
        QVERIFY(answers.finished());
        QCOMPARE(shown, taken);
        QCOMPARE(pasted, QString());
        QCOMPARE(QString::fromStdString(name), taken);
    }

    // Each caption's own pattern filters the list, whatever brackets the caption shows: a name
    // of its kind is listed in either case, one of another kind is not.
    void pictureDialogFiltersByCaption() {
        const QDir dir(w->data.path());
        const QStringList all{"SHOT.JPG", "notes.txt", "photo.jpg", "tile.bmp"};
        for (const QString& name : all) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QMap<QString, QStringList> expected{
            {QStringLiteral("ＪＰＧ（*.jpg）"), {"SHOT.JPG", "photo.jpg"}},
            {QStringLiteral("ビットマップ（*.bmp）"), {"tile.bmp"}},
            {QStringLiteral("全てのファイル（*.*）"), all},
        };
        QMap<QString, QStringList> listed;  // caption: the names the list shows under it
        vuxa::qt::test::ModalScript answers({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
            auto* types =
                dialog ? dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
            // The names the list holds (shown enabled, where the dialog greys out the others).
            auto names = [&] {
                QStringList out;
                const QModelIndex root = model->index(dir.path());
                for (int row = 0; row < model->rowCount(root); ++row) {
                    const QModelIndex item = model->index(row, 0, root);
                    if (model->flags(item) & Qt::ItemIsEnabled) {
                        out << item.data().toString();
                    }
                }
                out.sort();
                return out;
            };
            // Back and forth, so that each list follows its own caption, not the one before.
            for (const int i : {1, 0, 2, 1, 0}) {
                if (model == nullptr || types == nullptr || i >= types->count()) {
                    break;
                }
                // As the player's choice in the box does (the dialog follows "activated").
                types->setCurrentIndex(i);
                emit types->activated(i);
                const QString caption = types->currentText();
                // The list is filtered again when the dialog's events have run.
                (void)QTest::qWaitFor([&] { return names() == expected.value(caption); });
                listed[caption] = names();
            }
            modal->close();
        }});
        w->window().findChild<QAction*>(QStringLiteral("menuPic"))->trigger();
        QVERIFY(answers.finished());
        QCOMPARE(listed, expected);
    }

    // What a screen reader or an automation tool may do with the two locked boxes: read and
    // select, never write.
    void lockedTextStaysLocked_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("elapsed time") << QStringLiteral("TextSucor");
        QTest::newRow("help text") << QStringLiteral("Text1");
    }
    void lockedTextStaysLocked() {
        QFETCH(QString, name);
        QWidget* box = nullptr;
        if (name == QLatin1String("TextSucor")) {
            w->clickWidget("ComStart");
            w->app->form.Counter_Timer();
            w->window().showChanges();
            settle();  // painted: a line edit places its text when it paints
            box = w->window().findChild<QWidget*>(name);
        } else {
            w->window().findChild<QAction*>(QStringLiteral("menuGame"))->trigger();
            QWidget* gaid = w->app->toolkit.window(Window::Gaid);
            QVERIFY(gaid && QTest::qWaitForWindowExposed(gaid));
            box = gaid->findChild<QWidget*>(name);
        }
        QVERIFY(box);
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        auto shown = [&] { return line ? line->text() : plain->toPlainText(); };
        const QString before = shown();
        QVERIFY(before.size() >= 3);

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        QVERIFY(a->state().readOnly);
        QVERIFY(!a->state().editable);
        a->setText(QAccessible::Value, QStringLiteral("x"));
        if (QAccessibleEditableTextInterface* e = a->editableTextInterface()) {
            e->insertText(0, QStringLiteral("x"));
            e->replaceText(0, 1, QStringLiteral("y"));
            e->deleteText(0, 2);
        }
        if (QAccessibleValueInterface* v = a->valueInterface()) {
            v->setCurrentValue(QStringLiteral("x"));
        }
        QCOMPARE(shown(), before);
        QVERIFY(!a->editableTextInterface());

        // Still read, selected and placed as before.
        QCOMPARE(a->text(QAccessible::Value), before);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), before.size());
        QCOMPARE(t->text(0, t->characterCount()), before);
        t->setSelection(0, 1, 3);
        QCOMPARE(line ? line->selectedText() : plain->textCursor().selectedText(),
                 before.mid(1, 2));
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(1, 3));
        const QRect second = t->characterRect(1);
        QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(second.center()));
        QCOMPARE(t->offsetAtPoint(second.topLeft() + QPoint(1, second.height() / 2)), 1);
    }

    // A separating line is one designed pixel: the same number of device pixels across a
    // vertical line as down a horizontal one, at every density and size.
    void separatingLinesEquallyThick_data() {
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            QTest::addRow("@%g", dpr) << dpr;
        }
    }
    void separatingLinesEquallyThick() {
        QFETCH(qreal, dpr);
        // The I along the top row, the U below its left half, the P beside the U: cell 14
        // (x 128, y 32) has the I above and the U to its left.
        w->clickWidget("ComStart");
        fix(6, -20, 0);
        fix(1, -10, 0);
        fix(2, -7, 0);
        w->app->form.Timer_Timer();
        w->window().showChanges();
        QCOMPARE(w->form().PicGameLines[14], kTopLine | kLeftLine);
        // The whole window, so the board lies at its place: 21 pixels in, 31.5 device pixels at
        // 1.5.
        MainWindow& window = w->window();
        QPixmap pixmap(window.size() * dpr);
        pixmap.setDevicePixelRatio(dpr);
        window.render(&pixmap);
        const QImage image = pixmap.toImage();
        auto inWindow = [&](QPointF inner) {
            return window.board()->mapTo(
                &window, scaled(inner + QPointF(BoardView::kBorder, BoardView::kBorder)));
        };
        const QColor line(192, 192, 192);
        // Line-coloured device pixels on a short path through one line.
        auto count = [&](QPointF through, QPoint step) {
            int n = 0;
            for (int k = -6; k <= 6; ++k) {
                n += image.pixelColor((through * dpr).toPoint() + k * step) == line;
            }
            return n;
        };
        const int across = count(inWindow({128, 48}), {1, 0});
        const int down = count(inWindow({144, 32}), {0, 1});
        QCOMPARE(across, down);
        QCOMPARE(across, std::max(1, qRound(dpr * zoomFactor())));
    }

    void pressOnThePictureAfterTheEnd() {
        // All cells hidden: a press on the picture runs the pick-up, which refuses.
        w->clickWidget("ComStart");
        const auto places = vuxa::test::placementsOf(w->app->game.tables(), vuxa::test::kExample);
        for (int p = 0; p < kPieceCount - 1; ++p) {
            fix(p, places[p].code, places[p].dir);
        }
        vuxa::qt::test::ModalScript answers({vuxa::qt::test::press(QMessageBox::Ok),
                                             vuxa::qt::test::type(QStringLiteral("山田")),
                                             vuxa::qt::test::press(QMessageBox::Ok)});
        fix(kPieceCount - 1, places[kPieceCount - 1].code, places[kPieceCount - 1].dir);
        w->window().showChanges();
        QVERIFY(answers.finished());
        QCOMPARE(w->state().InGame, 0);
        for (const BoardCell& cell : vuxa::test::boardCells(w->app->game)) {
            QVERIFY(!cell.Visible);
        }
        w->click(w->cellCentre(0));
        QCOMPARE(QString::fromStdString(w->form().LabelMsg.text()),
                 QStringLiteral("ゲーム中以外は無効です"));
        QCOMPARE(w->window().findChild<QLabel*>("LabelMsg")->text(),
                 QStringLiteral("ゲーム中以外は無効です"));
    }

    void endCommandAsksAndWritesSettings() {
        QString text, title;
        vuxa::qt::test::ModalScript answers({vuxa::qt::test::press(QMessageBox::No, &text, &title),
                                             vuxa::qt::test::press(QMessageBox::Yes)});
        w->app->form.menuOmake_Click();
        w->clickWidget("ComEnd");
        QCOMPARE(text, QStringLiteral("ゲームを終了しますか？"));
        QCOMPARE(title, QStringLiteral("VUXA_Quintet"));
        QSettings settings(QStringLiteral("VUXA"), QStringLiteral("VUXA"));
        QVERIFY(!settings.contains(QStringLiteral("Startup/Game")));
        w->clickWidget("ComEnd");
        QVERIFY(answers.finished());
        QSettings after(QStringLiteral("VUXA"), QStringLiteral("VUXA"));
        QCOMPARE(after.value(QStringLiteral("Startup/Game")).toString(), QStringLiteral("1"));
        QCOMPARE(after.value(QStringLiteral("Startup/Play")).toString(), QStringLiteral("0"));
        QVERIFY(!after.contains(QStringLiteral("Startup/Phot")));
    }

    void secondaryWindowsOneCopyEach() {
        QtToolkit& tk = w->app->toolkit;
        w->app->form.menuGame_Click();
        QWidget* first = tk.window(Window::Gaid);
        QVERIFY(first && first->isVisible());
        w->app->form.menuGame_Click();
        QCOMPARE(tk.window(Window::Gaid), first);
        w->app->form.menuScor_Click();
        auto* sucor = qobject_cast<FrmSucor*>(tk.window(Window::Sucor));
        QVERIFY(sucor);
        QCOMPARE(sucor->list()->count(), 1);  // the header alone
        first->close();
        QTRY_VERIFY(tk.window(Window::Gaid) == nullptr);
    }

    void dataDirectory() {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QString::fromStdString(chooseDataDir(w->data.path()).string()), w->data.path());
        const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(QString::fromStdString(chooseDataDir(w->data.path() + "/no/such/dir").string()),
                 fallback);
        QVERIFY(QDir(fallback).exists());
        QStandardPaths::setTestModeEnabled(false);
    }

    void picturesThatAreNotPictures() {
        QtToolkit& tk = w->app->toolkit;
        const QString dir = w->data.path();
        QFile text(dir + "/notes.jpg");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture");
        text.close();
        QVERIFY(!tk.loadPicture((dir + "/notes.jpg").toStdString()));
        QImage good(40, 30, QImage::Format_RGB32);
        good.fill(Qt::red);
        QVERIFY(good.save(dir + "/good.jpg"));
        QFile::copy(dir + "/good.jpg", dir + "/cut.jpg");
        QFile cut(dir + "/cut.jpg");
        QVERIFY(cut.open(QIODevice::ReadWrite));
        cut.resize(40);
        cut.close();
        QVERIFY(!tk.loadPicture((dir + "/cut.jpg").toStdString()));
        QVERIFY(!tk.loadPicture((dir + "/missing.bmp").toStdString()));
        const auto id = tk.loadPicture((dir + "/good.jpg").toStdString());
        QVERIFY(id);
        QCOMPARE(tk.picture(*id).size(), QSize(40, 30));
        // A BMP whose header claims enormous dimensions fails without allocating them.
        QByteArray bmp(54, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        auto put32 = [&](int at, quint32 v) {
            for (int i = 0; i < 4; ++i) {
                bmp[at + i] = char((v >> (8 * i)) & 0xFF);
            }
        };
        put32(2, 54);
        put32(10, 54);
        put32(14, 40);
        put32(18, 60000);
        put32(22, 60000);
        bmp[26] = 1;
        bmp[28] = 24;
        QFile huge(dir + "/huge.bmp");
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(bmp);
        huge.close();
        QVERIFY(!tk.loadPicture((dir + "/huge.bmp").toStdString()));
    }

    // The menu "ヒント" through the real window: the count after a fix, a hint shown as the
    // cursor at its place, the collection of the tilings found.
    void hintMenu() {
        auto trigger = [&](const char* name) {
            w->window().findChild<QAction*>(QString::fromLatin1(name))->trigger();
            settle();
        };
        auto* message = w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        trigger("menuCount");
        w->clickWidget("ComStart");
        QCOMPARE(message->text(), QStringLiteral("この配置から完成できる解：9356 通り"));
        // The count stays through the choice and the moves, which clear the line.
        const QString all = message->text();
        w->click(w->guideCentre(6));  // the I, up to the top row and fixed there
        QCOMPARE(message->text(), all);
        for (int i = 0; i < 3; ++i) {
            w->clickWidget("ComMove1_0");
            QCOMPARE(message->text(), all);
        }
        w->clickWidget("ComFix");
        QVERIFY2(message->text().startsWith(QStringLiteral("この配置から完成できる解：")),
                 qPrintable(message->text()));
        QVERIFY(!message->text().contains(QStringLiteral("：9356 ")));

        trigger("menuHint");
        QCOMPARE(message->text(),
                 QStringLiteral("ヒント：このピースをこの場所に置けば完成できます"
                                "（ヒントを使ったゲームはスコアに記録されません）"));
        const GameState& g = w->state();
        QVERIFY(g.CurPiece >= 0);
        const std::vector<PlacedPiece> fixed = fixedPieces(w->app->game);
        const std::optional<Hint> hint = Solutions::shared().hint(fixed);
        QVERIFY(hint);
        QCOMPARE(int{g.CurPiece}, hint->piece);
        QCOMPARE(g.CurPos, hint->position);
        QCOMPARE(g.CurDir, hint->orientation);
        int shown = 0;
        for (int i = 0; i < kBoxCells; ++i) {
            shown += w->app->game.cursorCell(i).Visible;
        }
        QCOMPARE(shown, 5);
        // What the board shows there is the cursor tile.
        QCOMPARE(atFirstCursorCell(), cursorTileMiddle());

        w->clickWidget("ComFix");
        trigger("menuHint");
        QCOMPARE(message->text(),
                 QStringLiteral("ヒント：このピースをこの場所に置けば完成できます"));
    }

    // "ピースの名前を教える" through the real window: the line names the piece and a ring of the
    // mark's colour is drawn round its guide picture alone, nothing moved; "ピースを１つ教える"
    // then places that piece, and its fix takes the ring away.
    void namedHintMenu() {
        auto trigger = [&](const char* name) {
            w->window().findChild<QAction*>(QString::fromLatin1(name))->trigger();
            settle();
        };
        auto* message = w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        GuideView* guide = w->window().guide();
        // The guide's pixels of the mark's colour, and where they lie.
        const auto marked = [&] {
            const QImage image = guide->grab().toImage();
            const qreal dpr = image.devicePixelRatio();
            QRect at;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const QColor m = pictures::kGuideMarkColor;
                    if (std::abs(c.red() - m.red()) < 12 && std::abs(c.green() - m.green()) < 12 &&
                        std::abs(c.blue() - m.blue()) < 12) {
                        at |= QRect(qFloor(x / dpr), qFloor(y / dpr), 1, 1);
                    }
                }
            }
            return at;
        };
        w->clickWidget("ComStart");
        QVERIFY(marked().isEmpty());
        const GameState was = w->state();
        trigger("menuNameHint");
        const int named = w->app->game.namedPiece();
        QVERIFY(named >= 0);
        const QString letter = QString(QLatin1Char(kPieceLetters[static_cast<std::size_t>(named)]));
        QCOMPARE(message->text(), QStringLiteral("ヒント：左上の空きには %1 が入ります"
                                                 "（ヒントを使ったゲームはスコアに記録されません）")
                                      .arg(letter));
        QVERIFY(w->state() == was);
        const QRect ring = marked();
        QVERIFY(!ring.isEmpty());
        const QRectF picture(GuideView::guideRect(named));
        const QRect around = QRectF(guide->toWidget(picture.topLeft() - QPointF(3, 3)),
                                    guide->toWidget(picture.bottomRight() + QPointF(3, 3)))
                                 .toAlignedRect();
        QVERIFY2(around.contains(ring), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(ring.x())
                                                       .arg(ring.y())
                                                       .arg(ring.width())
                                                       .arg(ring.height())));
        // A ring, not a dot: it spans most of the piece's picture.
        QVERIFY(ring.width() >= guide->toWidget(QPointF(12, 0)).x() - guide->toWidget({}).x());

        trigger("menuHint");
        QCOMPARE(int(w->state().CurPiece), named);
        QCOMPARE(message->text(),
                 QStringLiteral("ヒント：このピースをこの場所に置けば完成できます"));
        w->clickWidget("ComFix");
        QCOMPARE(w->app->game.namedPiece(), -1);
        QVERIFY(marked().isEmpty());
    }

    // The menu "問題"'s new items through the real window: the code on the clipboard, the code
    // typed into the box opening the same puzzle, today's result not yet solved.
    void puzzleCodeMenu() {
        auto trigger = [&](const char* name) {
            w->window().findChild<QAction*>(QString::fromLatin1(name))->trigger();
            settle();
        };
        auto* message = w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        trigger("menuCopyCode");
        QCOMPARE(message->text(), QStringLiteral("コピーできる問題がありません"));
        trigger("menuCopyResult");
        QCOMPARE(message->text(), QStringLiteral("今日の問題はまだ解いていません"));

        trigger("menuHard");
        QVERIFY(w->app->game.puzzle().active());
        const std::uint16_t given = w->app->game.puzzle().given;
        const auto cells = w->form().ImageBase;
        QApplication::clipboard()->clear();
        trigger("menuCopyCode");
        const QString code = QApplication::clipboard()->text();
        QVERIFY(!code.isEmpty());
        QCOMPARE(message->text(), QStringLiteral("問題のコードをコピーしました：") + code);

        // A mistyped code is refused; nothing is asked and the puzzle stays.
        QString prompt;
        {
            vuxa::qt::test::ModalScript typed(
                {vuxa::qt::test::type(code.left(code.size() - 1), &prompt)});
            trigger("menuOpenCode");
            QVERIFY(typed.finished());
        }
        settle();
        QCOMPARE(prompt, QStringLiteral("問題のコードを入力してください"));
        QCOMPARE(message->text(),
                 QStringLiteral("問題のコードが読めません。打ち間違いがないか確かめてください"));
        QCOMPARE(w->app->game.puzzle().given, given);

        w->clickWidget("ComFix");  // a piece of the player's, which the code does not carry
        QString asked;
        {
            vuxa::qt::test::ModalScript typed({vuxa::qt::test::type(code.toLower()),
                                               vuxa::qt::test::press(QMessageBox::Yes, &asked)});
            trigger("menuOpenCode");
            QVERIFY(typed.finished());
        }
        settle();
        QCOMPARE(asked, QStringLiteral("ゲームを再スタートしますか"));
        QCOMPARE(w->app->game.puzzle().given, given);
        QCOMPARE(w->form().ImageBase, cells);
        auto* label1 = w->window().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label1->text(), QStringLiteral("共有の問題"));
        QVERIFY(label1->sizeHint().width() <= label1->width());
    }

    void collectionThroughTheMenu() {
        const Solutions& all = Solutions::shared();
        const std::optional<int> example =
            all.find("P-112 101 -37-194  30 250-160 300  83  50 222 261");
        QVERIFY(example);
        std::string text;
        for (const int symmetry : {kIdentity, kMirrorLeftRight, kHalfTurn}) {
            text += all.record(Solutions::imageOf(*example, symmetry)) + "\r\n";
        }
        QFile file(QString::fromStdString(w->app->records.patterns.file().string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        w->window().findChild<QAction*>(QStringLiteral("menuCollection"))->trigger();
        settle();
        auto* collection =
            qobject_cast<CollectionWindow*>(w->app->toolkit.window(Window::Collection));
        QVERIFY(collection);
        QVERIFY(collection->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return !collection->loading(); }, 30000));
        QCOMPARE(collection->heading()->text(),
                 QStringLiteral("発見した解：1 / 2339（鏡像と回転を区別すると 3 / 9356）"));
    }

private:
    // What a command leaves behind that a player sees or the game goes on from; the clock is
    // left out, as the two runs compared need not start in the same second.
    struct Outcome {
        GameState state;
        QString message;
        bool operator==(const Outcome&) const = default;
    };
    Outcome outcome() {
        GameState state = w->state();
        state.ElapsedSec = state.Minutes = state.Seconds = 0;
        return {state, w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text()};
    }

    // A fresh program; a piece >= 0 starts a normal game with that piece in the cursor.
    void freshGame(int piece, int code, int dir) {
        w = std::make_unique<QtWorld>();
        w->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        if (piece >= 0) {
            w->app->form.ComStart_Click();
            w->app->game.putInCursor(static_cast<std::int16_t>(piece),
                                     static_cast<std::int16_t>(code),
                                     static_cast<std::int16_t>(dir));
            w->app->game.setMessage("");
            w->window().showChanges();
        }
    }

private slots:
    void keysDoWhatTheirControlsDo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");  // the control holding the focus, if any
        QTest::addColumn<int>("piece");      // -1: no game
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QString>("control");  // the button, "guide N", or nothing at all
        QTest::addColumn<QString>("said");
        const QString cannotMove = QStringLiteral("これ以上、ピースの移動は出来ません");
        const QString notInGame = QStringLiteral("ゲーム中以外は無効です");
        const struct {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* focus;
            int piece, code, dir;
            const char* control;
            QString said;
        } rows[] = {
            // A P in the top left corner.
            {"up refused", Qt::Key_Up, {}, "", 2, -21, 0, "ComMove1_0", cannotMove},
            {"left refused", Qt::Key_Left, {}, "", 2, -21, 0, "ComMove1_1", cannotMove},
            {"keypad left refused", Qt::Key_Left, Qt::KeypadModifier, "", 2, -21, 0, "ComMove1_1",
             cannotMove},
            {"right", Qt::Key_Right, {}, "ComStart", 2, -21, 0, "ComMove1_2", ""},
            {"down", Qt::Key_Down, {}, "", 2, -21, 0, "ComMove1_3", ""},
            {"period rotates", Qt::Key_Period, {}, "", 0, 13, 0, "ComMove2_0", ""},
            {"page down rotates", Qt::Key_PageDown, {}, "ComMove2_1", 0, 13, 0, "ComMove2_0", ""},
            {"comma flips", Qt::Key_Comma, {}, "", 0, 13, 1, "ComMove2_1", ""},
            {"page up flips", Qt::Key_PageUp, {}, "", 0, 13, 1, "ComMove2_1", ""},
            {"enter outside a game", Qt::Key_Return, {}, "", -1, 0, 0, "ComFix", notInGame},
            {"keypad enter outside a game", Qt::Key_Enter, Qt::KeypadModifier, "", -1, 0, 0,
             "ComFix", notInGame},
            // Space presses a focused button, as in any window, and fixes anywhere else.
            {"space presses the focused button",
             Qt::Key_Space,
             {},
             "ComMove1_3",
             2,
             -21,
             0,
             "ComMove1_3",
             ""},
            {"space on a focused turn button",
             Qt::Key_Space,
             {},
             "ComMove2_0",
             0,
             13,
             0,
             "ComMove2_0",
             ""},
            {"space fixes on the board", Qt::Key_Space, {}, "PicGame", 2, -21, 0, "ComFix", ""},
            {"space fixes with the focus left alone",
             Qt::Key_Space,
             {},
             "",
             2,
             -21,
             0,
             "ComFix",
             ""},
            {"enter fixes", Qt::Key_Return, {}, "ComMove1_0", 2, -21, 0, "ComFix", ""},
            {"letter chooses its piece", Qt::Key_L, {}, "", 2, -21, 0, "guide 7", ""},
            {"shifted letter too", Qt::Key_X, Qt::ShiftModifier, "ComMove2_0", 2, -21, 0, "guide 4",
             ""},
            {"no piece is called A", Qt::Key_A, {}, "", 2, -21, 0, "", ""},
            {"control and a letter are not a choice", Qt::Key_L, Qt::ControlModifier, "", 2, -21, 0,
             "", ""},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.name) << r.key << static_cast<int>(r.modifiers.toInt())
                                  << QString::fromLatin1(r.focus) << r.piece << r.code << r.dir
                                  << QString::fromLatin1(r.control) << r.said;
        }
    }

    // Through the window, to whichever control has the focus, as a player's key comes.
    void keysDoWhatTheirControlsDo() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(int, piece);
        QFETCH(int, code);
        QFETCH(int, dir);
        QFETCH(QString, control);
        QFETCH(QString, said);
        freshGame(piece, code, dir);
        const Outcome before = outcome();
        if (!focus.isEmpty()) {
            w->window().findChild<QWidget*>(focus)->setFocus();
        }
        QTest::keyClick(w->handle(), static_cast<Qt::Key>(key),
                        Qt::KeyboardModifiers::fromInt(modifiers));
        settle();
        const Outcome byKey = outcome();
        QCOMPARE(byKey.message, said);

        freshGame(piece, code, dir);
        if (control.startsWith(QLatin1String("guide "))) {
            w->click(w->guideCentre(control.mid(6).toInt()));
        } else if (!control.isEmpty()) {
            w->clickWidget(control.toLatin1().constData());
        }
        QVERIFY(byKey == outcome());
        QCOMPARE(byKey == before, control.isEmpty());
    }

    // The board has the focus when the window opens and again after a choice from the guide, by
    // mouse or by letter; a click on a button leaves it there.
    void theBoardKeepsTheFocus() {
        QWidget* board = w->window().board();
        QVERIFY(QTest::qWaitForWindowActive(&w->window()));
        QCOMPARE(QApplication::focusWidget(), board);
        w->clickWidget("ComStart");
        w->clickWidget("ComMove2_0");
        QCOMPARE(QApplication::focusWidget(), board);
        auto* start = w->window().findChild<QWidget*>(QStringLiteral("ComStart"));
        start->setFocus();
        w->click(w->guideCentre(7));
        QCOMPARE(QApplication::focusWidget(), board);
        start->setFocus();
        QTest::keyClick(w->handle(), Qt::Key_L);
        settle();
        QCOMPARE(QApplication::focusWidget(), board);
        // Tab reaches the buttons, and Space then presses the focused one.
        QTest::keyClick(w->handle(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    }

    // A fixed piece's letter picks it up, as a click on one of its cells does, refusals and all.
    void letterOfAFixedPiecePicksItUp() {
        int cell = 0;
        auto fixL = [&] {
            freshGame(7, 13, 0);
            w->clickWidget("ComFix");
            while (w->form().ImageBase[cell].Tag != 7) {
                QVERIFY(++cell < kBoardCells);
            }
        };
        fixL();
        QTest::keyClick(w->handle(), Qt::Key_L);
        settle();
        const Outcome byKey = outcome();
        QCOMPARE(byKey.state.CurPiece, std::int16_t{7});
        QCOMPARE(byKey.state.CurPos, std::int16_t{13});
        fixL();
        w->click(w->cellCentre(cell));
        QVERIFY(byKey == outcome());

        // A puzzle's given piece stays, and says so.
        freshGame(-1, 0, 0);
        const auto places = vuxa::test::placementsOf(w->app->game.tables(), vuxa::test::kExample);
        const GivenPiece given{7, static_cast<std::int16_t>(places[7].code),
                               static_cast<std::int16_t>(places[7].dir)};
        QVERIFY(w->app->game.startPuzzle({{given}, 0}));
        w->window().showChanges();
        QTest::keyClick(w->handle(), Qt::Key_L);
        settle();
        QCOMPARE(w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(),
                 QStringLiteral("問題のピースは外せません"));
        QVERIFY(w->state().CurPiece != 7);
        const std::set<int> cells =
            vuxa::test::cellsOf(w->app->game.tables(), 7, places[7].dir, places[7].code);
        QCOMPARE(w->form().ImageBase[*cells.begin()].Tag, std::int16_t{7});
    }

    // Undo and redo through their shortcuts and the menu: a fix by a drop comes back into the
    // cursor where it was dropped, the board repainted without it.
    void undoAndRedoThroughTheWindow() {
        freshGame(7, 13, 0);
        auto* undo = w->window().findChild<QAction*>(QStringLiteral("menuUndo"));
        auto* redo = w->window().findChild<QAction*>(QStringLiteral("menuRedo"));
        QVERIFY(!undo->isEnabled());  // a game begun, nothing done yet
        QVERIFY(!redo->isEnabled());
        const QPoint from = w->cursorCentre(w->shownCursorCell());
        const QPoint to = from + scaled(QPoint(2 * 32, 32));
        QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w->handle(), to);
        QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier, to);
        settle();
        w->clickWidget("ComFix");
        QCOMPARE(w->state().CurPiece, std::int16_t{-1});
        const std::int16_t fixedAt = w->state().Placement.code(7);
        QVERIFY(fixedAt != 13);  // fixed where the drag left it
        const GameState fixed = w->state();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QTest::keyClick(w->handle(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        QCOMPARE(w->state().CurPiece, std::int16_t{7});
        QCOMPARE(w->state().CurPos, fixedAt);
        QCOMPARE(atFirstCursorCell(), cursorTileMiddle());
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        for (const QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
            QTest::keyClick(w->handle(), key.key(), key.keyboardModifiers());
            settle();
            QCOMPARE(w->state().CurPiece, std::int16_t{-1});
            QCOMPARE(w->state().Placement, fixed.Placement);
            w->window().findChild<QAction*>(QStringLiteral("menuUndo"))->trigger();
            settle();
            QCOMPARE(w->state().CurPiece, std::int16_t{7});
        }
        // Nothing left to take back: the item is greyed out, the key still says so.
        w->window().findChild<QAction*>(QStringLiteral("menuUndo"))->trigger();
        settle();
        QVERIFY(!w->window().findChild<QAction*>(QStringLiteral("menuUndo"))->isEnabled());
        QTest::keyClick(w->handle(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        QCOMPARE(w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(),
                 QStringLiteral("元に戻す操作はありません"));
    }

    void keyStarts() {
        QTest::keyClick(w->handle(), Qt::Key_F2);
        settle();
        QCOMPARE(w->state().InGame, std::int16_t{1});
        QCOMPARE(w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(), QString());
    }

    // A held arrow moves on; a held Enter fixes once, where a second fix would refuse.
    void heldKeys() {
        w->app->form.ComStart_Click();
        w->app->game.putInCursor(2, -21, 0);
        auto send = [&](Qt::Key key, bool repeat) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(w->window().board(), &press);
        };
        send(Qt::Key_Down, false);
        send(Qt::Key_Down, true);
        QCOMPARE(w->state().CurPos, std::int16_t{-1});
        send(Qt::Key_Return, false);
        const Outcome fixed = outcome();
        QCOMPARE(fixed.state.CurPiece, std::int16_t{-1});
        send(Qt::Key_Return, true);
        QVERIFY(outcome() == fixed);
    }

    // A modal box takes the keys; the board does not move under it.
    void keysWaitForAnOpenBox() {
        w->app->form.ComStart_Click();
        w->app->game.putInCursor(2, 13, 0);
        vuxa::qt::test::ModalScript answers({[&](QWidget* box) {
            QTest::keyClick(w->window().board(), Qt::Key_Down);
            QTest::keyClick(w->window().board(), Qt::Key_Return);
            vuxa::qt::test::press(QMessageBox::No)(box);
        }});
        QTest::keyClick(w->handle(), Qt::Key_F2);  // asks whether to start again
        QVERIFY(answers.finished());
        QCOMPARE(w->state().CurPos, std::int16_t{13});
        QCOMPARE(w->state().CurPiece, std::int16_t{2});
    }

    void keysWindowOneCopy() {
        QtToolkit& tk = w->app->toolkit;
        QAction* item = w->window().findChild<QAction*>(QStringLiteral("menuKeys"));
        item->trigger();
        QWidget* first = tk.window(Window::Keys);
        QVERIFY(qobject_cast<FrmKeys*>(first));
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("キー操作"));
        item->trigger();
        QCOMPARE(tk.window(Window::Keys), first);
        first->close();
        QTRY_VERIFY(tk.window(Window::Keys) == nullptr);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
