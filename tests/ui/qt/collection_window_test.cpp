#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "records/data_file.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/collection.h"
#include "ui/qt/collection_window.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"
#include "ui/qt/translation.h"

using vuxa::Collection;
using vuxa::Solutions;
using vuxa::qt::BoardLook;
using vuxa::qt::CollectionDelegate;
using vuxa::qt::CollectionModel;
using vuxa::qt::CollectionWindow;
using vuxa::qt::ImageChip;

namespace {

constexpr const char* kExample = "P-112 101 -37-194  30 250-160 300  83  50 222 261";

int exampleTiling() {
    return *Solutions::shared().find(kExample);
}
int exampleClass() {
    return Solutions::nameOf(exampleTiling()).classNumber;
}
std::string imageRecord(int symmetry) {
    return Solutions::shared().record(Solutions::imageOf(exampleTiling(), symmetry));
}
// The register of the example, its left-right mirror and its half turn.
std::vector<std::string> threeImages() {
    return {kExample, imageRecord(vuxa::kMirrorLeftRight), imageRecord(vuxa::kHalfTurn)};
}

// The register of every image of a board's first class.
std::vector<std::string> everyImageOfTheFirstClass(const vuxa::Board& board) {
    const Solutions& solutions = Solutions::shared(board);
    std::vector<std::string> lines;
    for (int k = 0; k < solutions.symmetryCount(); ++k) {
        lines.push_back(solutions.record(solutions.tilingNumber({1, k})));
    }
    return lines;
}

QString fromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

struct Register {
    QTemporaryDir dir;
    std::filesystem::path path =
        std::filesystem::path(dir.path().toStdString()) / vuxa::kRegisterFileName;

    explicit Register(const std::vector<std::string>& lines) { append(lines); }
    void append(const std::vector<std::string>& lines) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        for (const std::string& line : lines) {
            out << line << "\r\n";
        }
    }
};

bool loaded(CollectionWindow& w) {
    return QTest::qWaitFor([&w] { return !w.loading(); }, 30000);
}

// The item of a class, brought into sight.
QRect itemRect(CollectionWindow& w, int classNumber) {
    const QModelIndex index = w.model()->index(classNumber - 1);
    w.grid()->scrollTo(index);
    return w.grid()->visualRect(index);
}

const CollectionDelegate& delegateOf(CollectionWindow& w) {
    return *qobject_cast<const CollectionDelegate*>(w.grid()->itemDelegate());
}

// The middle of cell k of a board drawn filling `rect`.
QPoint middleOf(const QRect& rect, const vuxa::Board& board, int k) {
    const int cell = rect.width() / board.columns();
    return rect.topLeft() +
           QPoint(board.columnOf(k) * cell + cell / 2, board.rowOf(k) * cell + cell / 2);
}

// The middle of a cell of a class's small board, the first unless told, as the grid paints it.
QPoint cellMiddle(CollectionWindow& w, int classNumber, int k = 0) {
    return middleOf(delegateOf(w).boardRect(itemRect(w, classNumber)), w.board(), k);
}
QColor cellColour(CollectionWindow& w, int classNumber, int k = 0) {
    const QPoint at = cellMiddle(w, classNumber, k);
    return w.grid()->viewport()->grab().toImage().pixelColor(at);
}

bool isPieceColour(const QColor& colour) {
    for (int piece = 0; piece < vuxa::kPieceCount; ++piece) {
        if (colour == vuxa::qt::pieceColour(piece)) {
            return true;
        }
    }
    return false;
}

// Empty when a widget paints a tiling filling `rect` in its colours: each cell of the board in
// its piece's, no left-out cell in any piece's; else the first cell that is not. Each cell is
// looked at near its corner, off the lines and any letter.
QString wrongCell(QWidget* widget, const QRect& rect, const Solutions& solutions, int tiling) {
    const QImage image = widget->grab().toImage();
    const vuxa::Board& board = solutions.board();
    const int cell = rect.width() / board.columns();
    for (int k = 0; k < board.cellCount(); ++k) {
        const QColor colour = image.pixelColor(
            rect.topLeft() + QPoint(board.columnOf(k) * cell + 2, board.rowOf(k) * cell + 2));
        if (board.isBlocked(k) ? isPieceColour(colour)
                               : colour != vuxa::qt::pieceColour(solutions.pieceAt(tiling, k))) {
            return QStringLiteral("cell %1: %2").arg(k).arg(colour.name());
        }
    }
    return {};
}

QImage boardPicture(int tiling, int cell, qreal dpr, bool letters) {
    QImage image(QSize(10 * cell, 6 * cell) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    vuxa::qt::paintBoard(painter, QRectF(0, 0, 10 * cell, 6 * cell), &Solutions::shared(), tiling,
                         BoardLook::Coloured, letters);
    return image;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The boards beside the 6 x 10, by their names.
constexpr const char* kOtherBoards[] = {"5x12", "4x15", "3x20", "8x8"};

// The options of "アクセシビリティ" for a scope, back to none after it.
struct ShownLooks {
    explicit ShownLooks(vuxa::qt::Looks looks) { vuxa::qt::setLooks(looks); }
    ~ShownLooks() { vuxa::qt::setLooks({}); }
};

// The player's size for the windows built in a scope, back to the designed size after it.
struct Zoom {
    explicit Zoom(qreal factor) { vuxa::qt::setZoom(factor); }
    ~Zoom() { vuxa::qt::setZoom(1); }
};

// Empty when `large` is `designed` grown `factor` times, each edge within a pixel of rounding;
// else both, to be told.
QString notGrown(const QRect& large, const QRect& designed, qreal factor) {
    const auto near = [](int a, qreal b) { return std::abs(a - b) <= 1; };
    if (near(large.left(), designed.left() * factor) &&
        near(large.top(), designed.top() * factor) &&
        near(large.width(), designed.width() * factor) &&
        near(large.height(), designed.height() * factor)) {
        return {};
    }
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return text(large) + QStringLiteral(" from ") + text(designed);
}

// The interface language of a test row, back to Japanese when the row is over.
struct Language {
    explicit Language(bool english) {
        vuxa::qt::installTranslations(english ? kEnglish : QLocale::c());
    }
    ~Language() { vuxa::qt::installTranslations(QLocale::c()); }
};

}  // namespace

class CollectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // First: nothing in this process has built the solutions table yet.
    void opensBeforeTheTableIsBuilt() {
        QVERIFY(Solutions::sharedIfReady() == nullptr);
        Register file({kExample});
        CollectionWindow w(file.path);
        w.show();
        // The build runs elsewhere; the grid waits for it without blocking this thread.
        QVERIFY(w.loading());
        QCOMPARE(w.model()->rowCount(), 0);
        QCOMPARE(w.heading()->text(), fromUtf8(vuxa::msg::kCollectionLoading));
        QVERIFY(loaded(w));
        QCOMPARE(w.model()->rowCount(), Solutions::kClassCount);
        QCOMPARE(w.heading()->text(),
                 QStringLiteral("発見した解：1 / 2339（鏡像と回転を区別すると 1 / 9356）"));
    }

    void headingAndGrid() {
        Register file(threeImages());
        CollectionWindow w(file.path);
        QCOMPARE(w.windowTitle(), QStringLiteral("解の一覧"));
        QVERIFY(w.isWindow());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));

        QCOMPARE(w.heading()->text(),
                 QStringLiteral("発見した解：1 / 2339（鏡像と回転を区別すると 3 / 9356）"));
        QCOMPARE(QFontInfo(w.heading()->font()).family(), QStringLiteral("IPAPGothic"));
        // Every character of the heading has a glyph in that font, so none shows as a box.
        const QRawFont raw = QRawFont::fromFont(w.heading()->font());
        for (const QChar c : w.heading()->text()) {
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
        }
        QCOMPARE(w.showUnfound()->text(), QStringLiteral("未発見の解も見る"));
        QVERIFY(!w.showUnfound()->isChecked());
        QVERIFY(w.unreadable()->isHidden());

        // One view over a model, not a widget per class.
        QCOMPARE(w.model()->rowCount(), Solutions::kClassCount);
        QCOMPARE(w.grid()->viewMode(), QListView::IconMode);
        QVERIFY(w.grid()->uniformItemSizes());
        QVERIFY(w.grid()->findChildren<QWidget*>().size() < 10);

        const QModelIndex example = w.model()->index(exampleClass() - 1);
        QCOMPARE(example.data(Qt::DisplayRole).toString(), QString::number(exampleClass()));
        QCOMPARE(example.data(CollectionModel::LookRole).toInt(), int(BoardLook::Coloured));
        const QModelIndex other = w.model()->index(exampleClass() == 1 ? 1 : 0);
        QCOMPARE(other.data(CollectionModel::LookRole).toInt(), int(BoardLook::Outline));

        // It opens on the class found, chosen and in sight.
        QCOMPARE(w.grid()->currentIndex(), example);
        QCOMPARE(w.solutionView()->classNumber(), exampleClass());
        const QRect shown = w.grid()->visualRect(example);
        QVERIFY2(
            w.grid()->viewport()->rect().contains(shown),
            qPrintable(QStringLiteral("%1,%2").arg(shown.y()).arg(w.grid()->viewport()->height())));
    }

    void choosingAFoundClassShowsItLarge() {
        // The example's three images and one image of the first class.
        Register file(threeImages());
        file.append({Solutions::shared().record(Solutions::tilingOf({1, vuxa::kMirrorUpDown}))});
        QVERIFY(exampleClass() != 1);
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        // It opens on the first class found.
        QCOMPARE(w.solutionView()->classNumber(), 1);
        QCOMPARE(w.chosenImages()->text(), QStringLiteral("登録済みの向き：上下反転"));
        QCOMPARE(w.solutionView()->shownImage(), vuxa::kMirrorUpDown);

        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {},
                          itemRect(w, exampleClass()).center());
        QCOMPARE(w.solutionView()->classNumber(), exampleClass());
        QVERIFY(w.grid()->selectionModel()->isSelected(w.model()->index(exampleClass() - 1)));
        // Marked as chosen, its small board keeps its colours.
        QCOMPARE(cellColour(w, exampleClass()), vuxa::qt::pieceColour(Solutions::shared().pieceAt(
                                                    w.model()->shownTiling(exampleClass()), 0)));
        QCOMPARE(w.chosenNumber()->text(), QStringLiteral("No. %1").arg(exampleClass()));

        const int own = Solutions::nameOf(exampleTiling()).image;
        const std::uint8_t images =
            (1 << own) | (1 << (own ^ vuxa::kMirrorLeftRight)) | (1 << (own ^ vuxa::kHalfTurn));
        QCOMPARE(w.chosenImages()->text(), fromUtf8(vuxa::foundImagesText(images).text()));
        QCOMPARE(w.chosenImages()->text().count(QStringLiteral("・")), 2);
        for (int k = 0; k < 4; ++k) {
            const BoardLook want = (images >> k & 1) != 0 ? BoardLook::Coloured : BoardLook::Faded;
            QCOMPARE(int(w.solutionView()->lookOf(k)), int(want));
        }
        // The large board shows a registered image, and another one on a click.
        QVERIFY((images >> w.solutionView()->shownImage() & 1) != 0);
        const int last = own ^ vuxa::kHalfTurn;
        QTest::mouseClick(w.solutionView()->chip(last), Qt::LeftButton);
        QCOMPARE(w.solutionView()->shownImage(), last);
    }

    // Through the grid's own painting: a found class in its colours, an unfound one an empty
    // outline until the check box asks for it faded.
    void checkBoxFadesUnfoundClassesIn() {
        Register file(threeImages());
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        const Solutions& solutions = Solutions::shared();
        const int unfound = exampleClass() == 1 ? 2 : 1;

        const int shown = w.model()->shownTiling(exampleClass());
        QCOMPARE(cellColour(w, exampleClass()), vuxa::qt::pieceColour(solutions.pieceAt(shown, 0)));
        const QColor outline = cellColour(w, unfound);
        QCOMPARE(outline, QColor(247, 247, 247));

        w.showUnfound()->click();
        QCOMPARE(w.model()->index(unfound - 1).data(CollectionModel::LookRole).toInt(),
                 int(BoardLook::Faded));
        const QColor full =
            vuxa::qt::pieceColour(solutions.pieceAt(Solutions::tilingOf({unfound, 0}), 0));
        const QColor faded = cellColour(w, unfound);
        QVERIFY2(faded != outline && faded != full, qPrintable(faded.name()));
        // Pale: between the piece's colour and white.
        QVERIFY(faded.lightness() > full.lightness());
        // The found one keeps its colours.
        QCOMPARE(cellColour(w, exampleClass()), vuxa::qt::pieceColour(solutions.pieceAt(shown, 0)));

        w.showUnfound()->click();
        QCOMPARE(cellColour(w, unfound), outline);
    }

    // Every other board reads against its own table: its numbers in the heading, its name in the
    // title, a small board per class at the board's shape, the class found in its colours with
    // each of its images (eight on the square) as a chip that says whether it is registered, and
    // the square's left-out centre a hole in every picture, never in a piece's colour.
    void eachBoardShowsItsOwnSolutions_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("classes");
        QTest::addColumn<int>("tilings");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("englishTitle");
        const int counts[][2] = {{1010, 4040}, {368, 1472}, {2, 8}, {65, 520}};
        for (std::size_t b = 0; b < std::size(kOtherBoards); ++b) {
            const vuxa::Board& board = vuxa::boardNamed(kOtherBoards[b]);
            QTest::newRow(kOtherBoards[b])
                << kOtherBoards[b] << counts[b][0] << counts[b][1]
                << QStringLiteral("解の一覧（%1×%2）").arg(board.rows()).arg(board.columns())
                << QStringLiteral("All Solutions (%1 × %2)").arg(board.rows()).arg(board.columns());
        }
    }
    void eachBoardShowsItsOwnSolutions() {
        QFETCH(QString, board);
        QFETCH(int, classes);
        QFETCH(int, tilings);
        QFETCH(QString, title);
        QFETCH(QString, englishTitle);
        const vuxa::Board& shape = vuxa::boardNamed(board.toStdString());
        const Solutions& solutions = Solutions::shared(shape);
        // Class 2 in its first and last image: past class 1, its tiling numbers are the board's
        // own numbering, not the 6 x 10's.
        const int found = 2;
        const int unfound = 1;
        const int lastImage = solutions.symmetryCount() - 1;
        const auto images = static_cast<std::uint8_t>(1 | 1 << lastImage);
        Register file({solutions.record(solutions.tilingNumber({found, 0})),
                       solutions.record(solutions.tilingNumber({found, lastImage}))});
        {
            const Language english(true);
            QCOMPARE(CollectionWindow(file.path, shape).windowTitle(), englishTitle);
        }
        CollectionWindow w(file.path, shape);
        QCOMPARE(w.windowTitle(), title);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        QCOMPARE(w.heading()->text(),
                 QStringLiteral("発見した解：1 / %1（鏡像と回転を区別すると 2 / %2）")
                     .arg(classes)
                     .arg(tilings));
        QCOMPARE(w.model()->rowCount(), classes);

        // Small boards at the board's own shape, at the cell every board's items share.
        const CollectionDelegate& delegate = delegateOf(w);
        const QRect item = itemRect(w, found);
        QCOMPARE(delegate.boardRect(item).size(),
                 QSize(shape.columns(), shape.rows()) * CollectionDelegate::kCell);
        QVERIFY(item.contains(delegate.boardRect(item)));
        QCOMPARE(w.grid()->currentIndex(), w.model()->index(found - 1));
        const int shownTiling = w.model()->shownTiling(found);
        QCOMPARE(shownTiling, solutions.tilingNumber({found, 0}));
        QString fault =
            wrongCell(w.grid()->viewport(), delegate.boardRect(item), solutions, shownTiling);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // An unfound class: an empty outline with the left-out cells left as the grid's ground.
        for (int k = 0; k < shape.cellCount(); ++k) {
            QCOMPARE(cellColour(w, unfound, k),
                     shape.isBlocked(k) ? QColor(Qt::white) : QColor(247, 247, 247));
        }

        vuxa::qt::SolutionView* view = w.solutionView();
        QCOMPARE(view->classNumber(), found);
        QCOMPARE(w.chosenImages()->text(), fromUtf8(vuxa::foundImagesText(images).text()));
        QCOMPARE(view->imageCount(), solutions.symmetryCount());
        QCOMPARE(view->findChildren<ImageChip*>().size(), solutions.symmetryCount());
        const QSize large = view->board()->size();
        QCOMPARE(large.width() * shape.rows(), large.height() * shape.columns());
        QCOMPARE(view->shownImage(), 0);
        fault = wrongCell(view->board(), view->board()->rect(), solutions, shownTiling);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int k = 0; k < view->imageCount(); ++k) {
            ImageChip* chip = view->chip(k);
            const bool registered = (images >> k & 1) != 0;
            QCOMPARE(chip->text(), vuxa::qt::shown(vuxa::kImageNames[k]));
            QCOMPARE(int(view->lookOf(k)),
                     int(registered ? BoardLook::Coloured : BoardLook::Faded));
            QCOMPARE(chip->accessibleName(),
                     QStringLiteral("解 No. %1（%2）：%3")
                         .arg(found)
                         .arg(chip->text(),
                              registered ? QStringLiteral("登録済み") : QStringLiteral("未登録")));
            if (registered) {
                fault = wrongCell(chip, chip->boardRect(), solutions,
                                  solutions.tilingNumber({found, k}));
                QVERIFY2(fault.isEmpty(), qPrintable(chip->text() + QStringLiteral(": ") + fault));
            }
        }
    }

    // Letters where a cell is big enough on the device to read them: the small boards at 2x and
    // the large one at any density.
    void lettersWhereTheyRead_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("letters");
        QTest::newRow("small 1x") << CollectionDelegate::kCell << 1.0 << false;
        QTest::newRow("small 2x") << CollectionDelegate::kCell << 2.0 << true;
        QTest::newRow("large 1x") << vuxa::qt::SolutionView::kCell << 1.0 << true;
        QTest::newRow("large 2x") << vuxa::qt::SolutionView::kCell << 2.0 << true;
    }
    void lettersWhereTheyRead() {
        QFETCH(int, cell);
        QFETCH(qreal, dpr);
        QFETCH(bool, letters);
        const QImage with = boardPicture(exampleTiling(), cell, dpr, true);
        const QImage without = boardPicture(exampleTiling(), cell, dpr, false);
        QCOMPARE(with != without, letters);
    }

    // Each letter lies where the game's board puts it, on the piece's cell nearest its centre
    // (letterCellOf): drawing the letters changes those cells and no other, on a rectangle and
    // on the square with its hole.
    void lettersOnTheCellsTheBoardChooses() {
        const int cell = vuxa::qt::SolutionView::kCell;
        for (const vuxa::Board* board : {&vuxa::kStandardBoard, &vuxa::kBoard8x8}) {
            const Solutions& solutions = Solutions::shared(*board);
            for (const int tiling :
                 {0, solutions.tilingCount() / 2 + 1, solutions.tilingCount() - 1}) {
                const auto picture = [&](bool letters) {
                    QImage image(board->columns() * cell, board->rows() * cell,
                                 QImage::Format_RGB32);
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    vuxa::qt::paintBoard(painter, QRectF(image.rect()), &solutions, tiling,
                                         BoardLook::Coloured, letters);
                    return image;
                };
                const QImage with = picture(true);
                const QImage without = picture(false);
                QSet<int> changed;
                for (int y = 0; y < with.height(); ++y) {
                    for (int x = 0; x < with.width(); ++x) {
                        if (with.pixel(x, y) != without.pixel(x, y)) {
                            changed.insert(board->cellAt(y / cell, x / cell));
                        }
                    }
                }
                QSet<int> expected;
                for (int piece = 0; piece < vuxa::kPieceCount; ++piece) {
                    expected.insert(
                        vuxa::qt::letterCellOf(*board, solutions.cellsOf(tiling, piece)));
                }
                QCOMPARE(changed, expected);
            }
        }
    }

    // While the player has the letters shown, every board has them, however small: the grid's
    // at 1x too, and the chips'.
    void lettersEverywhereWhileShown_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("small 1x") << CollectionDelegate::kCell << 1.0;
        QTest::newRow("chip 1x") << vuxa::qt::SolutionView::kChipCell << 1.0;
    }
    void lettersEverywhereWhileShown() {
        QFETCH(int, cell);
        QFETCH(qreal, dpr);
        const ShownLooks shown({true, vuxa::pictures::Palette::Designed});
        QVERIFY(boardPicture(exampleTiling(), cell, dpr, true) !=
                boardPicture(exampleTiling(), cell, dpr, false));
    }

    // Through the window: the grid's small board and a chip show letters once the option is
    // on, and in the distinct palette every cell takes its piece's colour from it.
    void theWindowFollowsTheLooks() {
        Register file(threeImages());
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        const QRect small = delegateOf(w).boardRect(itemRect(w, exampleClass()));
        ImageChip* chip = w.solutionView()->chip(w.solutionView()->shownImage());
        const auto grabs = [&] {
            return std::pair(w.grid()->viewport()->grab(small).toImage(),
                             chip->grab(chip->boardRect()).toImage());
        };
        const auto plain = grabs();
        {
            const ShownLooks shown({true, vuxa::pictures::Palette::Designed});
            w.update();
            const auto lettered = grabs();
            QVERIFY(lettered.first != plain.first);
            QVERIFY(lettered.second != plain.second);
        }
        const ShownLooks shown({false, vuxa::pictures::Palette::Distinct});
        QVERIFY(vuxa::qt::pieceColour(0) !=
                vuxa::qt::pieceColour(0, vuxa::pictures::Palette::Designed));
        const Solutions& solutions = Solutions::shared();
        const QString fault =
            wrongCell(chip, chip->boardRect(), solutions,
                      solutions.tilingNumber({exampleClass(), w.solutionView()->shownImage()}));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(cellColour(w, exampleClass()),
                 vuxa::qt::pieceColour(solutions.pieceAt(w.model()->shownTiling(exampleClass()), 0),
                                       vuxa::pictures::Palette::Distinct));
    }

    void newRegistrationsShowOnRefresh() {
        Register file(threeImages());
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(loaded(w));
        // Another class, a line that is no tiling, and the example again.
        const int another = Solutions::tilingOf({exampleClass() == 1 ? 2 : 1, 3});
        file.append({Solutions::shared().record(another), "P-112 101", kExample});
        w.refresh();
        QVERIFY(loaded(w));
        QCOMPARE(w.heading()->text(),
                 QStringLiteral("発見した解：2 / 2339（鏡像と回転を区別すると 4 / 9356）"));
        QVERIFY(!w.unreadable()->isHidden());
        QCOMPARE(w.unreadable()->text(), QStringLiteral("読み取れない行（表示しません）：1 行"));
        QCOMPARE(w.model()
                     ->index(Solutions::nameOf(another).classNumber - 1)
                     .data(CollectionModel::ImagesRole)
                     .toInt(),
                 1 << 3);
    }

    // A read still running when it is asked again, or when the window goes, is stopped: only
    // the last one is shown, and none reports to a window that is gone.
    void readsInFlightAreStopped() {
        Register file(std::vector<std::string>(20000, "junk"));
        file.append(threeImages());
        {
            CollectionWindow w(file.path);
            w.show();
            QVERIFY(w.loading());
        }
        CollectionWindow w(file.path);
        w.show();
        w.refresh();
        w.refresh();
        QVERIFY(loaded(w));
        QCOMPARE(w.heading()->text(),
                 QStringLiteral("発見した解：1 / 2339（鏡像と回転を区別すると 3 / 9356）"));
        QCOMPARE(w.unreadable()->text(),
                 QStringLiteral("読み取れない行（表示しません）：20000 行"));
    }

    void grabsAreNeitherBlankNorBlack_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void grabsAreNeitherBlankNorBlack() {
        QFETCH(qreal, dpr);
        Register file(threeImages());
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {},
                          itemRect(w, exampleClass()).center());
        QPixmap picture(w.size() * dpr);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::black);
        w.render(&picture);
        const QImage image = picture.toImage();
        QCOMPARE(image.size(), w.size() * dpr);
        // At least the twelve piece colours, the window's greys and the text.
        QVERIFY2(distinctColours(image) > 20, qPrintable(QString::number(distinctColours(image))));
    }

    // Escape closes it from whichever control has the focus, as it closes the game's dialogs,
    // and so does its close button.
    void closesLikeTheOtherWindows_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("how");
        for (const char* focus : {"grid", "check box", "image", "close button"}) {
            QTest::addRow("escape in the %s", focus) << focus << "escape";
        }
        QTest::newRow("click") << "grid"
                               << "click";
        QTest::newRow("enter on the button") << "close button"
                                             << "enter";
        QTest::newRow("space on the button") << "close button"
                                             << "space";
    }
    void closesLikeTheOtherWindows() {
        QFETCH(QString, focus);
        QFETCH(QString, how);
        Register file(threeImages());
        QPointer<CollectionWindow> w = new CollectionWindow(file.path);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(showActive(w));
        QVERIFY(loaded(*w));
        QPushButton* close = w->closeButton();
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
        QCOMPARE(close->accessibleName(), QStringLiteral("閉じる"));
        QCOMPARE(QAccessible::queryAccessibleInterface(close)->role(), QAccessible::Button);
        QVERIFY(w->rect().contains(close->geometry()));
        QWidget* target =
            focus == QLatin1String("grid")        ? w->grid()
            : focus == QLatin1String("check box") ? w->showUnfound()
            : focus == QLatin1String("image")
                ? static_cast<QWidget*>(w->solutionView()->chip(w->solutionView()->shownImage()))
                : close;
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        if (how == QLatin1String("escape")) {
            QTest::keyClick(target, Qt::Key_Escape);
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            QTest::keyClick(target, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        QTRY_VERIFY(w.isNull());
    }

    // A screen reader meets a window, the chosen class's large board as a picture and its four
    // images as a choice of one, each named by class, image and whether it is registered.
    void aScreenReaderHearsWhatEachPictureShows_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("image");  // the chip of image k: class, name, state
        QTest::addColumn<QString>("large");
        QTest::addColumn<QStringList>("states");  // registered, not registered, not found
        QTest::newRow("Japanese") << false << QStringLiteral("解 No. %1（%2）：%3")
                                  << QStringLiteral("解 No. %1（%2）の拡大図：%3")
                                  << QStringList{QStringLiteral("登録済み"),
                                                 QStringLiteral("未登録"),
                                                 QStringLiteral("未発見")};
        QTest::newRow("English") << true << QStringLiteral("Solution No. %1 (%2): %3")
                                 << QStringLiteral("Large view of solution No. %1 (%2): %3")
                                 << QStringList{QStringLiteral("registered"),
                                                QStringLiteral("not registered"),
                                                QStringLiteral("not found yet")};
    }
    void aScreenReaderHearsWhatEachPictureShows() {
        QFETCH(bool, english);
        QFETCH(QString, image);
        QFETCH(QString, large);
        QFETCH(QStringList, states);
        const Language language(english);
        Register file(threeImages());
        CollectionWindow w(file.path);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
        vuxa::qt::SolutionView* view = w.solutionView();
        QCOMPARE(QAccessible::queryAccessibleInterface(view->board())->role(),
                 QAccessible::Graphic);
        const auto name = [](int k) { return vuxa::qt::shown(vuxa::kImageNames[k]); };

        const int own = Solutions::nameOf(exampleTiling()).image;
        const std::uint8_t images =
            (1 << own) | (1 << (own ^ vuxa::kMirrorLeftRight)) | (1 << (own ^ vuxa::kHalfTurn));
        const int found = exampleClass();
        QCOMPARE(view->classNumber(), found);
        for (int k = 0; k < 4; ++k) {
            QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(view->chip(k));
            QCOMPARE(chip->role(), QAccessible::RadioButton);
            const QString state = states[(images >> k & 1) != 0 ? 0 : 1];
            QCOMPARE(chip->text(QAccessible::Name), image.arg(found).arg(name(k), state));
            QCOMPARE(bool(chip->state().checked), k == view->shownImage());
        }
        const auto largeName = [&] {
            return QAccessible::queryAccessibleInterface(view->board())->text(QAccessible::Name);
        };
        QCOMPARE(largeName(), large.arg(found).arg(name(view->shownImage()), states[0]));
        // Another image chosen: the large board says so, and the chips which one it is.
        const int last = own ^ vuxa::kMirrorUpDown;
        QTest::mouseClick(view->chip(last), Qt::LeftButton);
        QCOMPARE(largeName(), large.arg(found).arg(name(last), states[1]));
        QVERIFY(QAccessible::queryAccessibleInterface(view->chip(last))->state().checked);

        // A class not found, which shows only outlines: nothing to choose.
        const int unfound = found == 1 ? 2 : 1;
        w.grid()->setCurrentIndex(w.model()->index(unfound - 1));
        QCOMPARE(largeName(), large.arg(unfound).arg(name(vuxa::kIdentity), states[2]));
        for (int k = 0; k < 4; ++k) {
            QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(view->chip(k));
            QCOMPARE(chip->text(QAccessible::Name), image.arg(unfound).arg(name(k), states[2]));
            QVERIFY(chip->state().disabled);
            QVERIFY(!chip->state().checked);
        }
    }

    // Each image's name shows whole under its board, in either language and on every board (the
    // square's eight too): no word wider than its place, the wrapped lines within it, and no chip
    // over another or over the large board, with the longest list of found images under them.
    void imageNamesShowWhole_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("board");
        QTest::newRow("Japanese") << false << "6x10";
        QTest::newRow("English") << true << "6x10";
        for (const char* board : kOtherBoards) {
            QTest::addRow("Japanese %s", board) << false << board;
            QTest::addRow("English %s", board) << true << board;
        }
    }
    void imageNamesShowWhole() {
        QFETCH(bool, english);
        QFETCH(QString, board);
        const Language language(english);
        const vuxa::Board& shape = vuxa::boardNamed(board.toStdString());
        Register file(everyImageOfTheFirstClass(shape));
        CollectionWindow w(file.path, shape);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(loaded(w));
        vuxa::qt::SolutionView* view = w.solutionView();
        QVERIFY(w.rect().contains(QRect(view->mapTo(&w, QPoint(0, 0)), view->size())));
        const auto every = static_cast<std::uint8_t>((1U << view->imageCount()) - 1);
        QLabel* found = w.chosenImages();
        QCOMPARE(found->text(), vuxa::qt::shown(vuxa::foundImagesText(every)));
        vuxa::qt::test::settle();  // the layout after the new text
        QVERIFY2(found->height() >= found->heightForWidth(found->width()),
                 qPrintable(QString::number(found->height())));
        for (const QWidget* neighbour :
             {static_cast<QWidget*>(view), static_cast<QWidget*>(w.closeButton())}) {
            QVERIFY(!found->geometry().intersects(neighbour->geometry()));
        }
        QList<QRect> taken{view->board()->geometry()};
        for (int k = 0; k < view->imageCount(); ++k) {
            ImageChip* chip = view->chip(k);
            const QString text = chip->text();
            QCOMPARE(text, vuxa::qt::shown(vuxa::kImageNames[k]));
            const QRect caption = chip->captionRect();
            QVERIFY(chip->rect().contains(caption));
            QVERIFY(!caption.intersects(chip->boardRect()));
            const QFontMetrics metrics(chip->font());
            for (const QString& word : text.split(u' ')) {
                QVERIFY2(metrics.horizontalAdvance(word) <= caption.width(), qPrintable(word));
            }
            const QRect drawn = metrics.boundingRect(caption, ImageChip::kCaptionFlags, text);
            QVERIFY2(caption.contains(drawn), qPrintable(text));
            QVERIFY(view->rect().contains(chip->geometry()));
            for (const QRect& other : taken) {
                QVERIFY2(!other.intersects(chip->geometry()), qPrintable(text));
            }
            taken << chip->geometry();
        }
    }

    // At twice the size it is the designed window drawn twice as large. It takes the size when
    // it is built and keeps it (the size is set back before it shows), paints each board where
    // the grid lays its item out, and a click on a board chooses that board's class.
    void aLargerSizeDrawsTheWindowLarger() {
        Register file(threeImages());
        CollectionWindow designed(file.path);
        const auto large = [&] {
            const Zoom zoom(2);
            return std::make_unique<CollectionWindow>(file.path);
        }();
        CollectionWindow& w = *large;
        for (CollectionWindow* window : {&designed, &w}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(loaded(*window));
        }
        const int found = exampleClass();
        // Widgets by their size, the small board by its place in its item.
        const auto whole = [](const QWidget* widget) { return QRect(QPoint(), widget->size()); };
        const auto smallBoard = [found](CollectionWindow& window) {
            const QRect item = itemRect(window, found);
            return delegateOf(window).boardRect(item).translated(-item.topLeft());
        };
        const auto itemSize = [found](CollectionWindow& window) {
            return QRect(QPoint(), itemRect(window, found).size());
        };
        const QList<std::tuple<const char*, QRect, QRect>> doubled = {
            {"window", whole(&w), whole(&designed)},
            {"grid item", itemSize(w), itemSize(designed)},
            {"small board", smallBoard(w), smallBoard(designed)},
            {"large board", whole(w.solutionView()->board()),
             whole(designed.solutionView()->board())},
            {"first chip's board", w.solutionView()->chip(0)->boardRect(),
             designed.solutionView()->chip(0)->boardRect()},
            {"close button", whole(w.closeButton()), whole(designed.closeButton())},
        };
        for (const auto& [what, big, small] : doubled) {
            const QString fault = notGrown(big, small, 2);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QLatin1String(what) + QStringLiteral(": ") + fault));
        }
        // The narrowest the window may be made beside the main window.
        QCOMPARE(w.grid()->minimumWidth(), 2 * designed.grid()->minimumWidth());

        // The last cell of the found class's board, in its piece's colour where the grid has it.
        const int last = vuxa::kBoardCells - 1;
        QCOMPARE(cellColour(w, found, last), vuxa::qt::pieceColour(Solutions::shared().pieceAt(
                                                 w.model()->shownTiling(found), last)));
        // A click on the last cell of a neighbour's board chooses the neighbour.
        const int neighbour = found == 1 ? 2 : found - 1;
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, cellMiddle(w, neighbour, last));
        QCOMPARE(w.grid()->currentIndex(), w.model()->index(neighbour - 1));
        QCOMPARE(w.solutionView()->classNumber(), neighbour);
    }

    // Beside the main window where the screen has room, on its right first: the board stays in
    // sight. Without room it keeps to the roomier side, covering as little as it can.
    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QString>("room");
        QTest::newRow("room on the right") << "right";
        QTest::newRow("room on the left") << "left";
        QTest::newRow("room on a side once narrowed") << "narrowed";
        QTest::newRow("room on neither side") << "neither";
    }
    void opensBesideTheMainWindow() {
        QFETCH(QString, room);
        vuxa::qt::test::QtWorld world;
        world.app->start();
        vuxa::qt::test::settle();
        QWidget& main = world.window();
        const QRect screen = main.screen()->availableGeometry();
        const CollectionWindow probe({});
        const int width = probe.width();
        const int narrowest = probe.minimumSizeHint().expandedTo(probe.minimumSize()).width();
        const int spare = screen.width() - main.frameGeometry().width();
        int x = screen.left() + spare / 2;
        if (room == QLatin1String("right")) {
            x = screen.left();
        } else if (room == QLatin1String("left")) {
            x = screen.left() + spare;
        }
        bool fits = spare >= width;
        if (room == QLatin1String("narrowed")) {
            fits = spare / 2 < width && spare / 2 >= narrowest;
        } else if (room == QLatin1String("neither")) {
            fits = spare / 2 < narrowest;
        }
        if (!fits) {
            QSKIP("The screen does not give this case (the other of its two runs does).");
        }
        main.move(x, screen.top() + 20);
        vuxa::qt::test::settle();
        world.app->toolkit.showWindow(vuxa::Window::Collection);
        vuxa::qt::test::settle();
        QWidget* collection = world.app->toolkit.window(vuxa::Window::Collection);
        QVERIFY(collection != nullptr);
        const QRect m = main.frameGeometry();
        const QRect c = collection->frameGeometry();
        QVERIFY2(screen.contains(c), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(c.x())
                                                    .arg(c.y())
                                                    .arg(c.width())
                                                    .arg(c.height())));
        QCOMPARE(c.top(), m.top());
        if (room == QLatin1String("right") || room == QLatin1String("narrowed")) {
            QCOMPARE(c.left(), m.right() + 1);
        } else if (room == QLatin1String("left")) {
            QCOMPARE(c.right(), m.left() - 1);
        } else {
            const int covered = std::min(c.right(), m.right()) - std::max(c.left(), m.left()) + 1;
            const int most = std::max(screen.right() - m.right(), m.left() - screen.left());
            QCOMPARE(covered, std::min(m.width(), c.width() - most));
        }
    }
};

QTEST_MAIN(CollectionWindowTest)
#include "collection_window_test.moc"
