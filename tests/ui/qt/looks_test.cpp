// The options of "アクセシビリティ" as the player sees them: every letter reads on what lies
// under it, the distinct palette keeps its looks apart for each colour-vision deficiency, and
// the letters land where they belong in the real window.
#include <QAction>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/collection_window.h"
#include "ui/qt/looks.h"
#include "ui/qt/pictures/pictures.h"

using namespace vuxa;
using namespace vuxa::qt;
using pictures::Palette;
using pictures::Tile;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

constexpr Palette kPalettes[] = {Palette::Designed, Palette::Distinct};
const char* nameOf(Palette palette) {
    return palette == Palette::Designed ? "designed" : "distinct";
}

// --- Colour science, written here from the published formulas ------------------------------

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Linear = std::array<double, 3>;  // linear sRGB
using Lab = std::array<double, 3>;

Linear linearOf(const QColor& colour) {
    return {linear(colour.red()), linear(colour.green()), linear(colour.blue())};
}

// WCAG 2: relative luminance and the contrast ratio of two colours.
double luminance(const QColor& colour) {
    const Linear c = linearOf(colour);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation of Color
// Vision Deficiency", IEEE TVCG 15(6): the matrices at severity 1.0, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix m;
};
constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const std::array<Vision, 4> kVisions{{
    {"normal", kIdentity},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

Linear simulated(const Vision& vision, const Linear& c) {
    Linear out{};
    for (std::size_t i = 0; i < 3; ++i) {
        double v = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            v += vision.m[i][j] * c[j];
        }
        out[i] = std::clamp(v, 0.0, 1.0);  // what a display can show
    }
    return out;
}

// Linear sRGB to CIELAB under D65.
Lab labOf(const Linear& c) {
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (CIE 142-2001), as Sharma, Wu and Dalal set it out, with kL = kC = kH = 1.
double ciede2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p[1], p[2]);
    const double c2 = std::hypot(q[1], q[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p[1];
    const double a2 = (1 + g) * q[1];
    const double c1p = std::hypot(a1, p[2]);
    const double c2p = std::hypot(a2, q[2]);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) {
            return 0.0;
        }
        const double h = std::atan2(b, a) * 180 / std::numbers::pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p[2], a1);
    const double h2 = hue(q[2], a2);
    const bool achromatic = c1p * c2p == 0;

    double dh = 0;
    if (!achromatic) {
        dh = h2 - h1;
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    const double dL = q[0] - p[0];
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double lMean = (p[0] + q[0]) / 2;
    const double cMeanP = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) <= 180) {
            hMean /= 2;
        } else {
            hMean = hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMeanP, 7);
    const double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cMeanP;
    const double sh = 1 + 0.015 * cMeanP * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double difference(const Vision& vision, const QColor& a, const QColor& b) {
    return ciede2000(labOf(simulated(vision, linearOf(a))), labOf(simulated(vision, linearOf(b))));
}

struct Named {
    QString name;
    QColor colour;
};

// The smallest difference between two of the colours under a vision, and which two.
struct Closest {
    double difference = std::numeric_limits<double>::infinity();
    QString pair;
};
Closest closest(const Vision& vision, const std::vector<Named>& colours) {
    Closest best;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const double d = difference(vision, colours[i].colour, colours[j].colour);
            if (d < best.difference) {
                best = {d, colours[i].name + QStringLiteral(" / ") + colours[j].name};
            }
        }
    }
    return best;
}

// --- The pictures ----------------------------------------------------------------------------

constexpr Tile kTiles[] = {Tile::Normal, Tile::Gray,   Tile::Omake,          Tile::DotScreen,
                           Tile::Given,  Tile::Cursor, Tile::CursorOverPiece};
const char* nameOf(Tile tile) {
    constexpr const char* names[] = {
        "normal", "gray", "omake", "dot screen", "given", "cursor", "cursor over piece"};
    return names[static_cast<int>(tile)];
}

// The board's looks as the player tells them apart, by the colour of each tile's face.
std::vector<Named> boardLooks(Palette palette) {
    const struct {
        const char* name;
        Tile tile;
    } looks[] = {{"free cell", Tile::Gray},    {"fixed piece", Tile::Normal},
                 {"cursor", Tile::Cursor},     {"cursor over a piece", Tile::CursorOverPiece},
                 {"given piece", Tile::Given}, {"practice", Tile::Omake}};
    std::vector<Named> colours;
    for (const auto& look : looks) {
        // Near the corner, on the face of every tile (off the cursor's square and the stud).
        const QColor face = pictures::tile(look.tile, palette, 1).toImage().pixelColor(2, 2);
        colours.push_back({QString::fromLatin1(look.name), face});
    }
    return colours;
}

std::vector<Named> collectionColours(Palette palette) {
    std::vector<Named> colours;
    for (int piece = 0; piece < kPieceCount; ++piece) {
        colours.push_back(
            {QString(QChar::fromLatin1(kPieceLetters[piece])), pieceColour(piece, palette)});
    }
    return colours;
}

// A tile with a letter on it, as the board draws them.
QImage drawn(Tile tile, Palette palette, qreal dpr, const pictures::LetterLook& look, char letter) {
    QImage image(QSize(32, 32) * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawPixmap(QPointF(), pictures::tile(tile, palette, dpr));
    QFont font = msPGothic(12, true);
    font.setPixelSize(16);
    pictures::paintLetter(p, QRectF(0, 0, 32, 32), letter, look, font);
    return image;
}

bool dark(const QColor& c) {
    return qGray(c.rgb()) < 80;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QtWorld> w;

    QAction* action(const char* name) {
        return w->window().findChild<QAction*>(QString::fromLatin1(name));
    }
    // How many pixels of a board cell the board view shows dark, at the window's size and the
    // screen's ratio.
    int darkPixelsIn(int row, int column) {
        BoardView* board = w->window().board();
        const QImage image = board->grab().toImage();
        const qreal scale = board->zoomFactor() * board->devicePixelRatioF();
        const QRectF designed(BoardView::kBorder + column * BoardView::kCell,
                              BoardView::kBorder + row * BoardView::kCell, BoardView::kCell,
                              BoardView::kCell);
        const QRect at = QRectF(designed.topLeft() * scale, designed.size() * scale).toRect();
        int n = 0;
        for (int y = at.top(); y <= at.bottom(); ++y) {
            for (int x = at.left(); x <= at.right(); ++x) {
                n += dark(image.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    // The colour in the middle of the upper-left quarter of a board cell, off any letter.
    QColor faceOf(int row, int column) {
        BoardView* board = w->window().board();
        const qreal scale = board->zoomFactor() * board->devicePixelRatioF();
        const QPointF at(BoardView::kBorder + column * BoardView::kCell + 2.5,
                         BoardView::kBorder + row * BoardView::kCell + 2.5);
        return board->grab().toImage().pixelColor((at * scale).toPoint());
    }

private slots:
    void initTestCase() { setUpApplication(); }
    void cleanup() {
        w.reset();
        setZoom(1);
        setLooks({});
    }

    // Every letter on every tile it can lie on: the pixels it changes lie on its backing (the
    // tile's flat face, or the plate or halo it brings), and its ink stands out from that by
    // 4.5 : 1 at least. The collection's letters on their twelve colours too.
    void lettersReadOnWhatLiesUnderThem_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("palette");
        for (const Palette palette : kPalettes) {
            for (const Tile tile : kTiles) {
                QTest::addRow("%s, %s", nameOf(tile), nameOf(palette))
                    << static_cast<int>(tile) << static_cast<int>(palette);
            }
        }
    }
    void lettersReadOnWhatLiesUnderThem() {
        QFETCH(int, tile);
        QFETCH(int, palette);
        const auto kind = static_cast<Tile>(tile);
        const auto colours = static_cast<Palette>(palette);
        const pictures::LetterLook look = pictures::letterLook(kind, colours);
        const QColor backing = look.plate.isValid()  ? look.plate
                               : look.halo.isValid() ? look.halo
                                                     : pictures::faceColour(kind, colours);
        const double ratio = contrast(look.ink, backing);
        qInfo("%s on %s (%s): %.2f : 1", qPrintable(look.ink.name()), nameOf(kind),
              qPrintable(backing.name()), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        // The backing alone, then the letter over it: where the letter's ink changed a pixel,
        // the backing lay there.
        const pictures::LetterLook backingOnly{Qt::transparent, look.plate, look.halo};
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            for (const char letter : kPieceLetters) {
                const QImage under = drawn(kind, colours, dpr, backingOnly, letter);
                const QImage over = drawn(kind, colours, dpr, look, letter);
                int inked = 0;
                for (int y = 0; y < over.height(); ++y) {
                    for (int x = 0; x < over.width(); ++x) {
                        if (over.pixel(x, y) == under.pixel(x, y)) {
                            continue;
                        }
                        ++inked;
                        if (under.pixelColor(x, y) != backing) {
                            QFAIL(qPrintable(QStringLiteral("%1 at %2: device (%3,%4) lies on %5")
                                                 .arg(letter)
                                                 .arg(dpr)
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(under.pixelColor(x, y).name())));
                        }
                    }
                }
                QVERIFY2(inked > 20 * dpr * dpr, qPrintable(QString(QChar::fromLatin1(letter))));
            }
        }
    }

    void collectionLettersRead() {
        for (const Palette palette : kPalettes) {
            for (int piece = 0; piece < kPieceCount; ++piece) {
                const double ratio =
                    contrast(letterInk(piece, palette), pieceColour(piece, palette));
                qInfo("%s, %c: %.2f : 1", nameOf(palette), kPieceLetters[piece], ratio);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 %2")
                                                      .arg(QChar::fromLatin1(kPieceLetters[piece]))
                                                      .arg(ratio)));
            }
        }
    }

    // The implementation against the test data of Sharma, Wu and Dalal (2005), "The CIEDE2000
    // color-difference formula: implementation notes, supplementary test data, and mathematical
    // observations", Table 1, both ways round; and the colour pipeline at known points.
    void ciede2000MatchesThePublishedPairs() {
        const struct {
            Lab a, b;
            double difference;
        } pairs[] = {
            {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
            {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
            {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
            {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
            {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
            {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
            {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
            {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
            {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
            {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
            {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
            {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
            {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
            {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
            {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
            {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
            {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
            {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
            {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
            {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
            {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
            {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
            {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
        };
        for (const auto& pair : pairs) {
            for (const double d : {ciede2000(pair.a, pair.b), ciede2000(pair.b, pair.a)}) {
                QVERIFY2(std::abs(d - pair.difference) < 5e-5,
                         qPrintable(QStringLiteral("%1, want %2").arg(d).arg(pair.difference)));
            }
        }
        const Lab white = labOf(linearOf(Qt::white));
        QVERIFY(std::abs(white[0] - 100) < 0.01 && std::abs(white[1]) < 0.01 &&
                std::abs(white[2]) < 0.01);
        const Lab red = labOf(linearOf(QColor(255, 0, 0)));
        QVERIFY(std::abs(red[0] - 53.24) < 0.01 && std::abs(red[1] - 80.09) < 0.01 &&
                std::abs(red[2] - 67.20) < 0.01);
        // Each deficiency leaves the greys grey.
        for (const Vision& vision : kVisions) {
            const Linear grey = simulated(vision, linearOf(QColor(128, 128, 128)));
            QVERIFY(std::abs(grey[0] - grey[1]) < 1e-3 && std::abs(grey[1] - grey[2]) < 1e-3);
        }
    }

    // With the palette on, any two of the board's looks differ by 15 at least and any two of the
    // collection's colours by 8, for normal vision and under each deficiency. The designed
    // colours' smallest differences are told for comparison.
    void theDistinctPaletteKeepsItsLooksApart() {
        for (const Palette palette : kPalettes) {
            std::vector<Named> board = boardLooks(palette);
            if (palette == Palette::Designed) {
                // As designed the cursor is one tile over a free cell and over a piece: the
                // looks told apart are the other five.
                QCOMPARE(pictures::tile(Tile::CursorOverPiece, palette, 1).toImage(),
                         pictures::tile(Tile::Cursor, palette, 1).toImage());
                std::erase_if(board, [](const Named& look) {
                    return look.name == QLatin1String("cursor over a piece");
                });
            }
            for (const Vision& vision : kVisions) {
                const Closest looks = closest(vision, board);
                const Closest pieces = closest(vision, collectionColours(palette));
                qInfo("%s, %s: board %.2f (%s), collection %.2f (%s)", nameOf(palette), vision.name,
                      looks.difference, qPrintable(looks.pair), pieces.difference,
                      qPrintable(pieces.pair));
                if (palette == Palette::Distinct) {
                    QVERIFY2(looks.difference >= 15, qPrintable(looks.pair));
                    QVERIFY2(pieces.difference >= 8, qPrintable(pieces.pair));
                }
            }
        }
    }

    void theLetterCellIsNearestTheCentre_data() {
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::addColumn<int>("letter");
        // (column, row) in reading order.
        QTest::newRow("I") << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}} << 2;
        QTest::newRow("L: the corner's neighbour")
            << QList<QPoint>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}} << 2;
        QTest::newRow("P: the middle of the long side")
            << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}} << 1;
        QTest::newRow("V: two as near, the first in reading order")
            << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}} << 1;
        QTest::newRow("U: the bottom of the cup")
            << QList<QPoint>{{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}} << 3;
        QTest::newRow("a square: ties go to reading order")
            << QList<QPoint>{{4, 3}, {5, 3}, {4, 4}, {5, 4}} << 0;
        QTest::newRow("one cell") << QList<QPoint>{{7, 2}} << 0;
    }
    void theLetterCellIsNearestTheCentre() {
        QFETCH(QList<QPoint>, cells);
        QFETCH(int, letter);
        const std::vector<QPoint> places(cells.begin(), cells.end());
        QCOMPARE(letterCellOf(places), letter);
    }

    // On a board, for every piece and orientation: the cell is the piece's, none of its cells
    // lies nearer their centre, and none as near comes before it in reading order.
    void theLetterCellOnABoardIsNearestTheCentre() {
        const Tables& tables = sharedTables();
        for (const BoardChoice& choice : kBoardChoices) {
            const Board& board = *choice.board;
            for (int piece = 0; piece < kPieceCount; ++piece) {
                for (int orientation = 0; orientation < kOrientationCount; ++orientation) {
                    const std::optional<int> code = board.firstPlace(tables, piece, orientation);
                    if (!code) {
                        continue;
                    }
                    const CellSet cells = *board.pieceCells(tables, piece, orientation, *code);
                    const int letter = letterCellOf(board, cells);
                    const QString where = QStringLiteral("%1 %2 on %3")
                                              .arg(kPieceLetters[piece])
                                              .arg(orientation)
                                              .arg(choice.name);
                    QVERIFY2(letter >= 0 && cells.contains(letter), qPrintable(where));
                    double row = 0, column = 0;
                    for (const int k : cells) {
                        row += board.rowOf(k) / 5.0;
                        column += board.columnOf(k) / 5.0;
                    }
                    const auto distance = [&](int k) {
                        return std::hypot(board.rowOf(k) - row, board.columnOf(k) - column);
                    };
                    for (const int k : cells) {
                        const double d = distance(k) - distance(letter);
                        QVERIFY2(d > -1e-9, qPrintable(where));
                        QVERIFY2(k >= letter || d > 1e-9, qPrintable(where));
                    }
                }
            }
        }
        QCOMPARE(letterCellOf(kStandardBoard, 0), -1);
    }

    // Through the real window, at 100 and 200 % (and at 2x where the run's screen is): a fixed
    // L shows its letter on the cell nearest its centre and nowhere else, the cursor's piece
    // on its own; nothing while the option is off. The palette's cursor tells a cell over a
    // piece from one over a free cell.
    void theWindowDrawsTheLetters_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }
    void theWindowDrawsTheLetters() {
        QFETCH(int, percent);
        w = std::make_unique<QtWorld>();
        w->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        w->app->form.menuZoom_Click(static_cast<std::int16_t>(percent));
        w->window().showChanges();
        w->app->form.ComStart_Click();
        // The L in rows 2 and 3, (row, column) (2,0), (3,0), (3,1), (3,2), (3,3): its letter on
        // (3,1). The P beside it in the cursor, (3,4), (3,5), (3,6), (4,4), (4,5): on (3,5).
        w->app->game.putInCursor(7, 9, 0);
        w->app->form.comFix_Click();
        w->app->game.putInCursor(2, 13, 0);
        w->window().showChanges();
        settle();
        const std::vector<QPoint> cells{{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
                                        {4, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 4}};
        const std::vector<QPoint> letters{{1, 3}, {5, 3}};
        std::vector<int> off;
        for (const QPoint& c : cells) {
            off.push_back(darkPixelsIn(c.y(), c.x()));
        }
        QCOMPARE(off[2], 0);  // the L's tile is flat

        action("menuLetters")->trigger();
        settle();
        QVERIFY(looks().letters);
        const qreal device =
            w->window().board()->zoomFactor() * w->window().board()->devicePixelRatioF();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const QPoint c = cells[k];
            const int on = darkPixelsIn(c.y(), c.x());
            const bool letter = std::find(letters.begin(), letters.end(), c) != letters.end();
            // A letter of a dozen designed pixels, solid at the density it is drawn at.
            QVERIFY2(letter ? on > off[k] + 12 * device * device : on == off[k],
                     qPrintable(QStringLiteral("(%1,%2): %3 dark, %4 without letters")
                                    .arg(c.y())
                                    .arg(c.x())
                                    .arg(on)
                                    .arg(off[k])));
        }

        // Over the L, the palette's cursor takes the look of a cursor over a piece: the P at
        // (2,0), (2,1), (2,2), (3,0), (3,1) covers three of its cells.
        w->app->game.putInCursor(2, -1, 0);
        w->window().showChanges();
        action("menuPalette")->trigger();
        settle();
        QCOMPARE(looks().palette, Palette::Distinct);
        const auto face = [](Tile tile) { return pictures::faceColour(tile, Palette::Distinct); };
        QCOMPARE(faceOf(2, 0), face(Tile::CursorOverPiece));
        QCOMPARE(faceOf(3, 1), face(Tile::CursorOverPiece));
        QCOMPARE(faceOf(2, 1), face(Tile::Cursor));
        QCOMPARE(faceOf(3, 2), face(Tile::Normal));

        action("menuLetters")->trigger();
        action("menuPalette")->trigger();
        settle();
        QCOMPARE(looks(), Looks{});
        QCOMPARE(faceOf(2, 0), pictures::faceColour(Tile::Cursor, Palette::Designed));
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
