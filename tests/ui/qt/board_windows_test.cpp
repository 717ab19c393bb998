// The library and the editor through their real windows: drawing by mouse and keys, the count
// as the pen goes and its cancellation, codes copied and opened, the player's boards kept,
// renamed and deleted, and a choice handed to the game.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QtTest>

#include "core/board_library.h"
#include "core/region.h"
#include "tests/support/files.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/qt/editor_grid.h"
#include "ui/qt/editor_window.h"
#include "ui/qt/library_window.h"
#include "ui/qt/pictures/pictures.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

// The centre of a grid cell in the grid's own coordinates.
QPoint centreOf(const EditorGrid* grid, int row, int column) {
    return grid->cellRect(row, column).center();
}

// Draws the region with strokes along its rows, one press, moves and a release each run of
// cells, the region's top left at the grid's.
void drawByMouse(EditorGrid* grid, const Board& region) {
    for (int r = 0; r < region.rows(); ++r) {
        int c = 0;
        while (c < region.columns()) {
            if (region.isBlocked(region.cellAt(r, c))) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < region.columns() && !region.isBlocked(region.cellAt(r, c))) {
                ++c;
            }
            QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, r, first));
            for (int k = first + 1; k < c; ++k) {
                QMouseEvent move(QEvent::MouseMove, centreOf(grid, r, k),
                                 grid->mapToGlobal(centreOf(grid, r, k)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(grid, &move);
            }
            QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, r, c - 1));
        }
    }
}

QString countOf(int tilings, int classes) {
    return QStringLiteral("解：%1 通り（鏡像と回転を除くと %2 通り）").arg(tilings).arg(classes);
}

}  // namespace

class BoardWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtWorld> w;
    std::vector<std::pair<Board, std::string>> played;

    QAction* menuItem(const char* name) {
        return w->window().findChild<QAction*>(QString::fromLatin1(name));
    }
    EditorWindow* openEditor() {
        menuItem("menuBoardEditor")->trigger();
        settle();
        EditorWindow* editor = w->app->boardWindows->editor();
        if (editor != nullptr) {
            editor->resize(editor->sizeHint());
        }
        return editor;
    }
    LibraryWindow* openLibrary() {
        menuItem("menuBoardLibrary")->trigger();
        settle();
        return w->app->boardWindows->library();
    }
    std::filesystem::path boardsFile() const {
        return std::filesystem::path(w->data.path().toStdString()) / kOwnBoardsFileName;
    }

private slots:
    void initTestCase() { setUpApplication(); }
    void init() {
        w = std::make_unique<QtWorld>();
        w->start();
        played.clear();
        w->app->boardWindows->hooks.play = [this](const Board& b, const std::string& name) {
            played.emplace_back(b, name);
        };
    }
    void cleanup() { w.reset(); }

    void theMenuOpensEachWindowOnce() {
        // After the five boards, a separator, then the two items.
        const QList<QAction*> items =
            w->window().findChild<QMenu*>(QStringLiteral("menuBoard"))->actions();
        QCOMPARE(items.size(), 5 + 3);
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6]->objectName(), QStringLiteral("menuBoardLibrary"));
        QCOMPARE(items[7]->objectName(), QStringLiteral("menuBoardEditor"));
        EditorWindow* editor = openEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(openEditor(), editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("盤を作る"));
        LibraryWindow* library = openLibrary();
        QVERIFY(library && library->isVisible());
        QCOMPARE(openLibrary(), library);
        QCOMPARE(library->windowTitle(), QStringLiteral("盤の一覧"));
    }

    // Both windows read as windows, every control by its name and role; the grid is a table of
    // its cells, each named by what it is and described by its place.
    void everyControlReadsByItsNameAndRole() {
        EditorWindow* editor = openEditor();
        LibraryWindow* library = openLibrary();
        for (QWidget* window : {static_cast<QWidget*>(editor), static_cast<QWidget*>(library)}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
            for (QWidget* c : window->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(window) || (qobject_cast<QPushButton*>(c) == nullptr &&
                                                qobject_cast<QLabel*>(c) == nullptr &&
                                                qobject_cast<QTableWidget*>(c) == nullptr &&
                                                qobject_cast<EditorGrid*>(c) == nullptr)) {
                    continue;
                }
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                QVERIFY2(a != nullptr, qPrintable(c->objectName()));
                QVERIFY2(!a->text(QAccessible::Name).isEmpty() || qobject_cast<QLabel*>(c),
                         qPrintable(c->objectName()));
                QVERIFY2(a->role() != QAccessible::Client, qPrintable(c->objectName()));
            }
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(editor->grid());
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->columnCount(), 20);
        editor->editor().setCursor(2, 6);
        QTest::keyClick(editor->grid(), Qt::Key_Space);
        QAccessibleInterface* cell = table->cellAt(2, 6);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("マス"));
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("3 行 7 列"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("空き"));
        QCOMPARE(table->cellAt(19, 19)->text(QAccessible::Description),
                 QStringLiteral("20 行 20 列"));
        // The labels read their text.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(editor->cellsLabel())->text(QAccessible::Name),
            QStringLiteral("1 マス：あと 59 マス"));
    }

    void drawingByMouseAndKeysCountsTheTilings() {
        EditorWindow* editor = openEditor();
        EditorGrid* grid = editor->grid();
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("0 マス：あと 60 マス"));
        drawByMouse(grid, kStandardBoard);
        QCOMPARE(editor->editor().region(), kStandardBoard);
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("60 マス"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->countLabel()->text(), countOf(9356, 2339), 20000);

        // A stroke from a cell clears, over the cells it passes.
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, 0, 9));
        QMouseEvent move(QEvent::MouseMove, centreOf(grid, 1, 9),
                         grid->mapToGlobal(centreOf(grid, 1, 9)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, 1, 9));
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("58 マス：あと 2 マス"));
        QCOMPARE(editor->countLabel()->text(), QString());

        // The keys: the arrows take the cursor there, Space sets each cell again.
        grid->setFocus();
        editor->editor().setCursor(0, 0);
        for (int k = 0; k < 9; ++k) {
            QTest::keyClick(grid, Qt::Key_Right);
        }
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("59 マス：あと 1 マス"));
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Space);
        // The region was counted before: its count shows at once.
        QCOMPARE(editor->countLabel()->text(), countOf(9356, 2339));
        QVERIFY(!editor->counting());
        // One too many.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("61 マス：1 マス多すぎます"));
        QCOMPARE(editor->editor().cursorColumn(), 10);
    }

    void aPartNotOfFivesIsSaidAtOnce() {
        EditorWindow* editor = openEditor();
        Board strip(12, 5, CellSet::single(11));  // 59 cells and a part of 1
        editor->openBoard(strip);
        editor->editor().setCursor(0, 19);
        editor->grid()->setFocus();
        QTest::keyClick(editor->grid(), Qt::Key_Space);
        QCOMPARE(editor->cellsLabel()->text(), QStringLiteral("60 マス"));
        QCOMPARE(editor->countLabel()->text(), QStringLiteral("5 の倍数でない部分があります"));
        QVERIFY(!editor->counting());
        editor->playButton()->click();
        QCOMPARE(editor->messageLabel()->text(), QStringLiteral("解のない盤は遊べません"));
        QVERIFY(played.empty());
    }

    // An edit during a count stops it: the count shown is the region's as it stands.
    void aNewEditCancelsTheCount() {
        EditorWindow* editor = openEditor();
        const Board slow = libraryBoard(libraryShapes()[4]);  // 8 x 8 without corners
        editor->openBoard(slow);
        QVERIFY(editor->counting());
        // Off 60 cells: no count runs, none shows.
        editor->grid()->setFocus();
        editor->editor().setCursor(0, 1);
        QTest::keyClick(editor->grid(), Qt::Key_Space);
        QVERIFY(!editor->counting());
        QVERIFY(!editor->busy()->isVisible());
        QCOMPARE(editor->countLabel()->text(), QString());
        // The cell moved to the corner: another region, counted anew.
        editor->editor().setCursor(0, 0);
        QTest::keyClick(editor->grid(), Qt::Key_Space);
        QVERIFY(editor->counting());
        QCOMPARE(editor->countLabel()->text(), QStringLiteral("解を数えています…"));
        const Board moved = editor->editor().region();
        QVERIFY(moved != slow);
        // While it runs the busy sign shows, once a quarter second has passed, with its progress.
        bool sawBusy = false;
        QTRY_VERIFY_WITH_TIMEOUT(
            (sawBusy = sawBusy || editor->busy()->isVisible(), !editor->counting()), 60000);
        QVERIFY(!editor->busy()->isVisible());
        Q_UNUSED(sawBusy);
        const Solutions expected(moved, 0);
        QCOMPARE(editor->countLabel()->text(),
                 countOf(expected.tilingCount(), expected.classCount()));
    }

    // The sign shows while a count runs past its delay (here none, so that it shows at the
    // first turn of the event loop), with the search's tasks as its range, and goes with the count.
    void theBusySignShowsTheProgress() {
        EditorWindow* editor = openEditor();
        editor->setBusyDelay(0);
        editor->openBoard(libraryBoard(libraryShapes()[4]));
        QVERIFY(!editor->busy()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(editor->busy()->isVisible() || !editor->counting(), 20000);
        QVERIFY2(editor->busy()->isVisible(), "the count ended before the event loop turned");
        QTRY_VERIFY_WITH_TIMEOUT(editor->busy()->maximum() > 0 || !editor->counting(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->counting(), 60000);
        QVERIFY(!editor->busy()->isVisible());
        QCOMPARE(editor->countLabel()->text(), countOf(17360, 2170));
    }

    void codesAreCopiedAndOpened() {
        EditorWindow* editor = openEditor();
        const Board shape = libraryBoard(libraryShapes()[2]);
        editor->openBoard(regionImage(shape, 6));
        editor->copyButton()->click();
        const QString code = QGuiApplication::clipboard()->text();
        QCOMPARE(code.toStdString(), regionCode(shape));
        QCOMPARE(editor->messageLabel()->text(), QStringLiteral("コードをコピーしました：") + code);
        editor->clearButton()->click();
        QCOMPARE(editor->editor().cellCount(), 0);
        // The box offers what the clipboard holds.
        QString offered;
        {
            ModalScript script({[&offered](QWidget* modal) {
                auto* dialog = qobject_cast<QInputDialog*>(modal);
                QVERIFY(dialog);
                offered = dialog->textValue();
                dialog->accept();
            }});
            editor->openButton()->click();
            QVERIFY(script.finished());
        }
        QCOMPARE(offered, code);
        QCOMPARE(editor->editor().region(), shape);
        QCOMPARE(editor->messageLabel()->text(), QStringLiteral("コードの盤を開きました"));
        // A bad code is refused with its reason; nothing changes.
        QString wrong = code;
        wrong[wrong.size() - 1] =
            wrong.back() == QLatin1Char('2') ? QLatin1Char('3') : QLatin1Char('2');
        const std::pair<QString, QString> bad[] = {
            {QString(), QStringLiteral("コードが入力されていません")},
            {QStringLiteral("77!!"),
             QStringLiteral("コードに使えない文字があります（使えるのは英字と数字です）")},
            {wrong, QStringLiteral("コードの最後の文字が合いません（打ち間違いがあるようです）")},
            {QString::fromStdString(regionCode(Board(4, 4))),
             QStringLiteral("60 マスの盤のコードではありません")},
        };
        for (const auto& [typed, said] : bad) {
            ModalScript script({vuxa::qt::test::type(typed)});
            editor->openButton()->click();
            QVERIFY(script.finished());
            QCOMPARE(editor->messageLabel()->text(), said);
            QCOMPARE(editor->editor().region(), shape);
        }
    }

    void boardsAreSavedRenamedAndDeleted() {
        EditorWindow* editor = openEditor();
        const Board shape = libraryBoard(libraryShapes()[10]);
        editor->openBoard(shape);
        {
            ModalScript script({vuxa::qt::test::type(QStringLiteral("  わたしの盤 ✓ "))});
            editor->saveButton()->click();
            QVERIFY(script.finished());
        }
        QCOMPARE(editor->messageLabel()->text(),
                 QStringLiteral("「わたしの盤 ✓」として保存しました"));
        QCOMPARE(vuxa::test::readAll(boardsFile()), regionCode(shape) + " わたしの盤 ✓\r\n");
        // A region not of 60 cells is not kept.
        editor->clearButton()->click();
        editor->saveButton()->click();
        QCOMPARE(editor->messageLabel()->text(),
                 QStringLiteral("60 マスの盤だけを保存できます（いまは 0 マス）"));

        LibraryWindow* library = openLibrary();
        QTableWidget* own = library->ownBoards();
        QCOMPARE(own->rowCount(), 1);
        QCOMPARE(own->item(0, LibraryWindow::NameColumn)->text(), QStringLiteral("わたしの盤 ✓"));
        // A second board kept in the editor shows in the open library.
        editor->openBoard(kBoard8x8);
        {
            ModalScript script({vuxa::qt::test::type(QStringLiteral("second"))});
            editor->saveButton()->click();
        }
        QCOMPARE(own->rowCount(), 2);

        own->setFocus();
        own->selectRow(0);
        QVERIFY(library->renameButton()->isEnabled());
        {
            ModalScript script({vuxa::qt::test::type(QStringLiteral("新しい名前"))});
            library->renameButton()->click();
            QVERIFY(script.finished());
        }
        QCOMPARE(own->item(0, LibraryWindow::NameColumn)->text(), QStringLiteral("新しい名前"));
        // Deleting asks first: No keeps the board, Yes deletes it.
        own->selectRow(0);
        QString question;
        {
            ModalScript script({vuxa::qt::test::press(QMessageBox::No, &question)});
            library->deleteButton()->click();
            QVERIFY(script.finished());
        }
        QCOMPARE(question, QStringLiteral("「新しい名前」を自分の盤から削除しますか？"));
        QCOMPARE(own->rowCount(), 2);
        own->selectRow(0);
        {
            ModalScript script({vuxa::qt::test::press(QMessageBox::Yes)});
            library->deleteButton()->click();
            QVERIFY(script.finished());
        }
        QCOMPARE(own->rowCount(), 1);
        QCOMPARE(vuxa::test::readAll(boardsFile()), regionCode(kBoard8x8) + " second\r\n");
        // A shape of the library is neither renamed nor deleted.
        library->shapes()->setFocus();
        library->shapes()->selectRow(0);
        QVERIFY(!library->renameButton()->isEnabled());
        QVERIFY(!library->deleteButton()->isEnabled());
    }

    void choosingABoardPlaysIt() {
        const Board mine = libraryBoard(libraryShapes()[12]);
        OwnBoards(boardsFile()).add(regionImage(mine, 3), "mine");
        LibraryWindow* library = openLibrary();
        QTableWidget* shapes = library->shapes();
        QCOMPARE(shapes->rowCount(), static_cast<int>(libraryShapes().size()));
        // Enter on a row plays it, with the shape's name.
        shapes->setFocus();
        shapes->selectRow(5);
        shapes->setCurrentCell(5, 0);
        QTest::keyClick(shapes, Qt::Key_Return);
        QCOMPARE(played.size(), 1u);
        QCOMPARE(played[0].first, libraryBoard(libraryShapes()[5]));
        QCOMPARE(QString::fromStdString(played[0].second), QStringLiteral("8×8 角に 2×2 の穴"));
        // "遊ぶ" on a board of the player's.
        library->ownBoards()->setFocus();
        library->ownBoards()->selectRow(0);
        library->playButton()->click();
        QCOMPARE(played.size(), 2u);
        QCOMPARE(played[1].first, mine);
        QCOMPARE(played[1].second, std::string("mine"));
        // The editor's play: a board drawn whole and counted.
        EditorWindow* editor = openEditor();
        editor->playButton()->click();
        QCOMPARE(editor->messageLabel()->text(),
                 QStringLiteral("60 マスの盤だけが遊べます（いまは 0 マス）"));
        editor->openBoard(kBoard4x15);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->counting(), 20000);
        editor->playButton()->click();
        QCOMPARE(played.size(), 3u);
        QCOMPARE(played[2].first, kBoard4x15);
    }

    // Windows closed while they count: the counts stop and report to nothing.
    void aWindowClosedMidCountLeavesNothingBehind() {
        for (int round = 0; round < 3; ++round) {
            LibraryWindow* library = openLibrary();
            QVERIFY(library->counting());
            EditorWindow* editor = openEditor();
            editor->openBoard(libraryBoard(libraryShapes()[5]));
            QVERIFY(editor->counting());
            library->close();
            editor->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(w->app->boardWindows->library() == nullptr &&
                        w->app->boardWindows->editor() == nullptr);
            QTest::qWait(20 * round);
        }
        QThreadPool::globalInstance()->waitForDone();
        settle();
    }

    // Each shape's counts come in off the window's thread; the best time is the game's.
    // Drawn in the editor, played from its button through the program's own wiring, completed
    // in the main window: the board, its title and its records in the folder of such boards,
    // and its best time back in the library.
    void aDrawnBoardIsPlayedToTheEnd() {
        w = std::make_unique<QtWorld>();  // the program's own hooks, not the test's
        w->start();
        const Board drawn = *regionFromRows({".#########.", "###########", "####.######",
                                             "######.####", "###########", ".#########."},
                                            nullptr);
        const Board board = regionIdentity(drawn);
        EditorWindow* editor = openEditor();
        QVERIFY(editor != nullptr);
        drawByMouse(editor->findChild<EditorGrid*>(), drawn);
        QTRY_COMPARE_WITH_TIMEOUT(editor->findChild<QLabel*>("lblCount")->text(), countOf(856, 428),
                                  60000);
        ModalScript name({vuxa::qt::test::type(QStringLiteral("ななめ穴"))});
        QTest::mouseClick(editor->findChild<QPushButton*>("ComSave"), Qt::LeftButton);
        settle();
        editor->findChild<QPushButton*>("ComPlay")->click();
        settle();
        QCOMPARE(w->app->game.board(), board);
        QCOMPARE(w->window().windowTitle(), QStringLiteral("VUXA_Quintet ななめ穴"));

        w->clickWidget("ComStart");
        const Solutions& s = Solutions::shared(board);
        const Placements places = s.placements(0);
        for (int p = 0; p < kPieceCount - 1; ++p) {
            w->app->game.putInCursor(static_cast<std::int16_t>(p), places.code(p),
                                     places.orientation(p));
            w->app->form.comFix_Click();
        }
        w->window().showChanges();
        const int last = kPieceCount - 1;
        w->app->game.putInCursor(static_cast<std::int16_t>(last), places.code(last),
                                 places.orientation(last));
        w->window().showChanges();
        ModalScript answers({vuxa::qt::test::press(QMessageBox::Ok),
                             vuxa::qt::test::type(QStringLiteral("山田")),
                             vuxa::qt::test::press(QMessageBox::Ok)});
        QTest::keyClick(w->handle(), Qt::Key_Return);
        settle();
        QVERIFY(answers.finished());
        QCOMPARE(int(w->state().InGame), 0);
        const std::filesystem::path folder =
            std::filesystem::path(w->data.path().toStdString()) / "BOARDS";
        const std::string code = regionCode(board);
        QVERIFY(std::filesystem::exists(folder / ("VUXA_" + code + ".log")));
        QCOMPARE(vuxa::test::readAll(folder / ("PATERN_" + code + ".log")), s.record(0) + "\r\n");
        QVERIFY(w->app->records.bestTime(board).has_value());
        // The other windows name it as the title does.
        menuItem("menuCollection")->trigger();
        settle();
        QWidget* collection = w->app->toolkit.window(Window::Collection);
        QVERIFY(collection != nullptr);
        QCOMPARE(collection->windowTitle(), QStringLiteral("解の一覧（ななめ穴）"));
    }

    // The pictures follow the palette chosen while the library is open.
    void theLibraryFollowsThePalette() {
        LibraryWindow* library = openLibrary();
        const auto picture = [&] {
            return library->shapes()
                ->item(0, LibraryWindow::NameColumn)
                ->icon()
                .pixmap(32)
                .toImage();
        };
        const QImage before = picture();
        menuItem("menuPalette")->trigger();
        settle();
        QVERIFY(picture() != before);
        menuItem("menuPalette")->trigger();
        settle();
        QCOMPARE(picture(), before);
    }

    void theLibraryCountsEveryShape() {
        w->app->boardWindows->hooks.bestTime = [](const Board& b) -> std::optional<int> {
            return b == libraryBoard(libraryShapes()[1])   ? std::optional<int>(97)
                   : b == libraryBoard(libraryShapes()[2]) ? std::optional<int>(59)
                                                           : std::nullopt;
        };
        LibraryWindow* library = openLibrary();
        QTableWidget* shapes = library->shapes();
        QCOMPARE(shapes->item(0, LibraryWindow::BestColumn)->text(), QStringLiteral("—"));
        QCOMPARE(shapes->item(1, LibraryWindow::BestColumn)->text(), QStringLiteral("1分37秒"));
        QCOMPARE(shapes->item(2, LibraryWindow::BestColumn)->text(), QStringLiteral("59 秒"));
        QTRY_VERIFY_WITH_TIMEOUT(!library->counting(), 120000);
        // The published figures of two of them.
        QCOMPARE(shapes->item(0, LibraryWindow::ClassesColumn)->text(), QStringLiteral("188 通り"));
        QCOMPARE(shapes->item(4, LibraryWindow::ClassesColumn)->text(),
                 QStringLiteral("2170 通り"));
        for (int r = 0; r < shapes->rowCount(); ++r) {
            QVERIFY(shapes->item(r, LibraryWindow::TilingsColumn)
                        ->text()
                        .endsWith(QStringLiteral(" 通り")));
        }
    }
};

QTEST_MAIN(BoardWindowsTest)
#include "board_windows_test.moc"
