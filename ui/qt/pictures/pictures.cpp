#include "ui/qt/pictures/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "core/pieces.h"

namespace vuxa::pictures {

namespace {

constexpr int kTile = 32;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kLightYellow(255, 255, 128);
const QColor kOrange(255, 128, 64);
const QColor kGreen(0, 255, 0);
const QColor kTeal(0, 128, 128);
const QColor kLightCyan(128, 255, 255);
const QColor kSpringGreen(0, 255, 128);
const QColor kSlate(112, 146, 190);
const QColor kSlateLight(184, 206, 234);
const QColor kSlateDark(52, 74, 108);

// A colour taken part of the way to another (white to lighten, black to darken).
QColor towards(const QColor& from, const QColor& to, qreal share) {
    const auto step = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(step(from.red(), to.red()), step(from.green(), to.green()),
                  step(from.blue(), to.blue()));
}

// The distinct palette: Okabe and Ito's colours for colour-vision deficiencies, lightened or
// darkened where two looks would otherwise fall together for some reader. The free cell keeps
// its grey.
const QColor kDistinctNormal(250, 244, 179);  // yellow, pale
const QColor kDistinctOmake(224, 134, 64);    // vermillion, light
const QColor kDistinctGiven(0, 86, 134);      // blue, dark
const QColor kDistinctCursor(86, 180, 233);   // sky blue
const QColor kDistinctOverPiece(160, 70, 0);  // vermillion, dark
// Under a letter over the photo, so that it reads whatever the photo shows.
const QColor kPhotoPlate(48, 48, 48);

// A picture drawn straight in device pixels. A logical edge lands on the device pixel edge
// nearest to it, so each logical pixel becomes a whole block of the device pixels whose centres
// it covers (nearest-neighbour) and nothing is smeared across pixels as a scaled painter would
// smear it at 1.5.
class Canvas {
public:
    Canvas(int logicalSize, qreal dpr)
        : ratio(dpr),
          logical(logicalSize),
          side(qRound(logicalSize * dpr)),
          image(side, side, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }

    int size() const { return side; }
    int edge(qreal at) const {
        return at >= logical ? side : static_cast<int>(std::ceil(at * ratio - 0.5));
    }
    // A one-pixel line as whole device pixels, equally thick on every side of a picture even
    // where the ratio is fractional.
    int line() const { return std::max(1, qRound(ratio)); }

    void fill(const QRect& rect, const QColor& color) { painter.fillRect(rect, color); }
    void fillAll(const QColor& color) { fill(QRect(0, 0, side, side), color); }
    // The logical rectangle (x, y, w, h), snapped to the device grid.
    void fillLogical(int x, int y, int w, int h, const QColor& color) {
        fill(QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + w) - 1, edge(y + h) - 1)), color);
    }
    // Every device pixel for which inside(x, y) holds, painted as horizontal runs.
    void fillWhere(const QColor& color, const std::function<bool(int, int)>& inside) {
        for (int y = 0; y < side; ++y) {
            int x = 0;
            while (x < side) {
                if (!inside(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < side && inside(x, y)) ++x;
                fill(QRect(start, y, x - start, 1), color);
            }
        }
    }

    QPixmap finish() {
        painter.end();
        image.setDevicePixelRatio(ratio);
        return QPixmap::fromImage(std::move(image));
    }

private:
    qreal ratio;
    int logical;
    int side;
    QImage image;
    QPainter painter;
};

QPixmap flat(const QColor& color, qreal dpr) {
    Canvas canvas(kTile, dpr);
    canvas.fillAll(color);
    return canvas.finish();
}

// --- Guide pictures --------------------------------------------------------------------------

// The guide under the board shows each piece as orientation 0 of the piece table.
constexpr int kGuideOrientation = 0;
constexpr int kGuideUnit = 6;

// The squares of one piece, cropped to the rows and columns it covers.
struct GuideShape {
    std::array<std::array<bool, kBoxSide>, kBoxSide> cells{};
    int rows = 0;
    int columns = 0;

    bool filled(int row, int column) const {
        return row >= 0 && row < rows && column >= 0 && column < columns &&
               cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
};

GuideShape guideShape(int piece) {
    const Tables& tables = sharedTables();
    const BoxExtent extent = boxExtent(tables, piece, kGuideOrientation);
    GuideShape shape;
    if (extent.empty())
        return shape;
    shape.rows = extent.height();
    shape.columns = extent.width();
    for (int k = 0; k < kBoxCells; ++k) {
        if (tables.covers(piece, kGuideOrientation, k)) {
            shape.cells[static_cast<std::size_t>(k / kBoxSide - extent.top)]
                       [static_cast<std::size_t>(k % kBoxSide - extent.left)] = true;
        }
    }
    return shape;
}

QPixmap drawGuide(const GuideShape& shape, qreal dpr) {
    const int left = (kTile - kGuideUnit * shape.columns) / 2;
    const int top = (kTile - kGuideUnit * shape.rows) / 2;

    Canvas canvas(kTile, dpr);
    canvas.fillAll(kWhite);
    const int t = canvas.line();
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            if (!shape.filled(r, c))
                continue;
            const QRect cell(
                QPoint(canvas.edge(left + kGuideUnit * c), canvas.edge(top + kGuideUnit * r)),
                QPoint(canvas.edge(left + kGuideUnit * (c + 1)) - 1,
                       canvas.edge(top + kGuideUnit * (r + 1)) - 1));
            canvas.fill(cell, kGrey);
            // The outline follows the piece's border only, so the green runs on across
            // neighbouring squares.
            const bool up = shape.filled(r - 1, c);
            const bool down = shape.filled(r + 1, c);
            const bool leftSide = shape.filled(r, c - 1);
            const bool rightSide = shape.filled(r, c + 1);
            canvas.fill(
                cell.adjusted(leftSide ? 0 : t, up ? 0 : t, rightSide ? 0 : -t, down ? 0 : -t),
                kSpringGreen);
            // Close the outline at inner corners, where the border turns round a missing
            // diagonal neighbour.
            const auto corner = [&](bool across, bool along, int dr, int dc, QPoint at) {
                if (across && along && !shape.filled(r + dr, c + dc))
                    canvas.fill(QRect(at, QSize(t, t)), kGrey);
            };
            corner(up, leftSide, -1, -1, cell.topLeft());
            corner(up, rightSide, -1, 1, QPoint(cell.right() - t + 1, cell.top()));
            corner(down, leftSide, 1, -1, QPoint(cell.left(), cell.bottom() - t + 1));
            corner(down, rightSide, 1, 1, QPoint(cell.right() - t + 1, cell.bottom() - t + 1));
        }
    }
    return canvas.finish();
}

// --- Buttons ---------------------------------------------------------------------------------

// The proportions of a button glyph in logical pixels; the small buttons get their own so that
// the shapes stay whole at 16 pixels.
struct ButtonMetrics {
    int bevel;         // width of the white and dark grey bevels
    int arrowHeight;   // rows of the triangle from its tip to its base
    int arrowTip;      // half the width of the flat tip
    qreal ringRadius;  // outer radius of the engraved ring of the fix button
    qreal discRadius;  // radius of its black disc
};

ButtonMetrics metricsFor(int logicalSize) {
    if (logicalSize >= 24) {
        const qreal k = logicalSize / 32.0;
        return {std::max(2, qRound(2 * k)), qRound(9 * k), std::max(1, qRound(k)), 9.0 * k,
                4.5 * k};
    }
    const qreal k = logicalSize / 16.0;
    return {std::max(1, qRound(k)), std::max(2, qRound(5 * k)), 1, 5.0 * k, 2.5 * k};
}

// The raised face: black rim with its corner pixels left out, white bevel to the upper left,
// dark grey to the lower right, mitred at the two other corners.
void drawFace(Canvas& canvas, int bevel) {
    const int n = canvas.size();
    const int t = canvas.line();
    canvas.fillWhere(kBlack, [&](int x, int y) {
        const bool cornerX = x < t || x >= n - t;
        const bool cornerY = y < t || y >= n - t;
        return !(cornerX && cornerY);
    });
    const int w = n - 2 * t;
    canvas.fill(QRect(t, t, w, w), kGrey);
    canvas.fillWhere(kWhite, [&](int x, int y) {
        const int dx = x - t, dy = y - t;
        if (dx < 0 || dy < 0 || dx >= w || dy >= w)
            return false;
        const int lit = std::min(dx, dy);
        const int shaded = std::min(w - 1 - dx, w - 1 - dy);
        return lit < bevel && lit < shaded;
    });
    canvas.fill(QRect(t + bevel, t + bevel, w - 2 * bevel, w - 2 * bevel), kLightGrey);
}

// Maps a device pixel of a glyph into the frame of the upward arrow.
QPoint toUpFrame(ButtonGlyph glyph, int x, int y, int n) {
    switch (glyph) {
        case ButtonGlyph::Down:
            return {x, n - 1 - y};
        case ButtonGlyph::Left:
            return {y, x};
        case ButtonGlyph::Right:
            return {y, n - 1 - x};
        default:
            return {x, y};
    }
}

QPixmap drawButton(ButtonGlyph glyph, int logicalSize, qreal dpr) {
    Canvas canvas(logicalSize, dpr);
    const ButtonMetrics m = metricsFor(logicalSize);
    const int n = canvas.size();
    const int t = canvas.line();
    drawFace(canvas, canvas.edge(m.bevel));

    std::function<bool(int, int)> groove;
    if (glyph == ButtonGlyph::Fix) {
        const qreal centre = n / 2.0;
        const qreal outer = m.ringRadius * dpr;
        const qreal inner = outer - t;
        groove = [=](int x, int y) {
            const qreal d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            return d < outer && d >= inner;
        };
        const qreal disc = m.discRadius * dpr;
        // Engraving: the same line once in white, a line further down and right, then in black.
        canvas.fillWhere(kWhite, [&](int x, int y) { return groove(x - t, y - t); });
        canvas.fillWhere(kBlack, groove);
        canvas.fillWhere(kBlack, [&](int x, int y) {
            return std::hypot(x + 0.5 - centre, y + 0.5 - centre) < disc;
        });
        return canvas.finish();
    }

    // An outlined triangle in the upward frame: the half width grows by one device pixel a row
    // (45 degree sides), which keeps the sides clean at every ratio.
    const int height = canvas.edge(m.arrowHeight);
    const int tip = canvas.edge(m.arrowTip);
    const int top = (n - height) / 2;
    const qreal centre = n / 2.0;
    groove = [=](int x, int y) {
        const QPoint p = toUpFrame(glyph, x, y, n);
        const int row = p.y() - top;
        // Counting from the middle, the first column is 1.
        const int column = qRound(std::abs(p.x() + 0.5 - centre) + 0.5);
        if (row < 0 || row >= height || column > tip + row)
            return false;
        const bool hollow = row >= t && row < height - t && column <= tip + row - t;
        return !hollow;
    };
    // Light falls on the far wall of the groove, across the triangle's base.
    const bool across = glyph == ButtonGlyph::Up || glyph == ButtonGlyph::Down;
    const int sx = across ? 0 : t;
    const int sy = across ? t : 0;
    canvas.fillWhere(kWhite, [&](int x, int y) { return groove(x - sx, y - sy); });
    canvas.fillWhere(kBlack, groove);
    return canvas.finish();
}

// --- Application icon ------------------------------------------------------------------------

// One bar of the cross behind the T, lying along the falling diagonal in a 32 x 32 frame.
void drawBar(QPainter& p) {
    const qreal len = 48;
    const qreal w = 7;
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    const QRectF bar(-len / 2, -w / 2, len, w);
    p.fillRect(bar, kLightGrey);
    // Bevel: lit upper edge, shaded lower edge, then the outline over both.
    p.fillRect(QRectF(bar.left(), bar.top(), len, 1.5), kWhite);
    p.fillRect(QRectF(bar.left(), bar.bottom() - 1.5, len, 1.5), kGrey);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    p.restore();
}

void drawAppIcon(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), kWhite);
    p.setRenderHint(QPainter::Antialiasing);

    // Bars on both diagonals; the rising one passes over the falling one.
    drawBar(p);
    p.save();
    p.translate(32, 0);
    p.scale(-1, 1);
    drawBar(p);
    p.restore();

    // The T: three units across and a stem of two, turned to stand at 45 degrees.
    const qreal u = 6.6;
    QPolygonF t;
    t << QPointF(-1.5 * u, -1.5 * u) << QPointF(1.5 * u, -1.5 * u) << QPointF(1.5 * u, -0.5 * u)
      << QPointF(0.5 * u, -0.5 * u) << QPointF(0.5 * u, 1.5 * u) << QPointF(-0.5 * u, 1.5 * u)
      << QPointF(-0.5 * u, -0.5 * u) << QPointF(-1.5 * u, -0.5 * u);
    QTransform stand;
    stand.translate(16, 16);
    stand.rotate(-45);
    QPainterPath body;
    body.addPolygon(stand.map(t));
    body.closeSubpath();
    p.fillPath(body, kGreen);
    // A light rim on the sides facing the upper left and a dark one opposite make it read as a
    // block: the outline, shifted, stroked inside the body only.
    p.save();
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    p.strokePath(body.translated(1.1, 1.1), QPen(QColor(170, 255, 170), 2.2));
    p.strokePath(body.translated(-1.1, -1.1), QPen(QColor(0, 150, 0), 2.2));
    p.restore();
    p.strokePath(body, QPen(kBlack, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// Draws on demand at whatever size and ratio is asked for, so icons never come out scaled.
class DrawnIconEngine : public QIconEngine {
public:
    using Draw = std::function<QPixmap(int logicalSize, qreal dpr)>;
    DrawnIconEngine(Draw draw, QList<QSize> sizes)
        : draw(std::move(draw)), sizes(std::move(sizes)) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("vuxa-drawn"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Qt passes the size in device pixels together with the ratio it will be shown at.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0 || scale <= 0)
            return {};
        return drawn(std::max(1, qRound(side / scale)), scale);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const QRect target(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(target, drawn(side, painter->device()->devicePixelRatio()));
    }

private:
    // Buttons ask for their icon at every repaint; keep what was drawn.
    QPixmap drawn(int logicalSize, qreal dpr) {
        QPixmap& kept = drawings[{logicalSize, dpr}];
        if (kept.isNull())
            kept = draw(logicalSize, dpr);
        return kept;
    }

    Draw draw;
    QList<QSize> sizes;
    std::map<std::pair<int, qreal>, QPixmap> drawings;
};

// The colours of the cursor tile's face and of its sunken square's two rings; stripes, when
// valid, hatch the square's inside.
struct CursorColours {
    QColor face, outerDark, outerLight, innerDark, innerLight, stripes;
};

CursorColours cursorColours(Tile kind, Palette palette) {
    if (palette == Palette::Designed) {
        return {kGreen, kTeal, kWhite, kGrey, kLightCyan, QColor()};
    }
    const QColor face = kind == Tile::CursorOverPiece ? kDistinctOverPiece : kDistinctCursor;
    return {face,
            towards(face, kBlack, 0.5),
            kWhite,
            towards(face, kBlack, 0.25),
            towards(face, kWhite, 0.5),
            kind == Tile::CursorOverPiece ? towards(face, kWhite, 0.45) : QColor()};
}

QPixmap drawCursor(const CursorColours& colours, qreal dpr) {
    Canvas canvas(kTile, dpr);
    const int n = canvas.size();
    const int t = canvas.line();
    canvas.fillAll(colours.face);
    canvas.fill(QRect(n - t, 0, t, n), kBlack);
    canvas.fill(QRect(0, n - t, n, t), kBlack);
    // Sunken square: each ring dark on its upper and left sides, light on the lower and right,
    // the light sides drawn last so they own the two far corners.
    const QRect outer(QPoint(canvas.edge(4), canvas.edge(4)),
                      QPoint(canvas.edge(28) - 1, canvas.edge(28) - 1));
    const auto ring = [&](const QRect& r, const QColor& dark, const QColor& light) {
        canvas.fill(QRect(r.left(), r.top(), r.width(), t), dark);
        canvas.fill(QRect(r.left(), r.top(), t, r.height()), dark);
        canvas.fill(QRect(r.left(), r.bottom() - t + 1, r.width(), t), light);
        canvas.fill(QRect(r.right() - t + 1, r.top(), t, r.height()), light);
    };
    ring(outer, colours.outerDark, colours.outerLight);
    const QRect inner = outer.adjusted(t, t, -t, -t);
    ring(inner, colours.innerDark, colours.innerLight);
    if (colours.stripes.isValid()) {
        // Rising stripes two logical pixels wide every six, measured at each device pixel's
        // centre so that they keep their width at every ratio.
        const QRect inside = inner.adjusted(t, t, -t, -t);
        canvas.fillWhere(colours.stripes, [&](int x, int y) {
            if (!inside.contains(x, y))
                return false;
            const qreal along = (x + 0.5 + y + 0.5) / dpr;
            return std::fmod(along, 6.0) < 2.0;
        });
    }
    return canvas.finish();
}

QPixmap drawGiven(const QColor& face, const QColor& light, const QColor& dark, qreal dpr) {
    Canvas canvas(kTile, dpr);
    const int t = canvas.line();
    // Flat like the player's tiles, so the separating lines outline each given piece; the
    // sunken stud in the middle marks it as pinned to the board.
    canvas.fillAll(face);
    const QRect stud(QPoint(canvas.edge(12), canvas.edge(12)),
                     QPoint(canvas.edge(20) - 1, canvas.edge(20) - 1));
    canvas.fill(stud, light);
    canvas.fill(stud.adjusted(0, 0, -t, -t), dark);
    canvas.fill(stud.adjusted(t, t, -t, -t), face.darker(115));
    return canvas.finish();
}

QPixmap drawDotScreen(qreal dpr) {
    Canvas canvas(kTile, dpr);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            bool dot = false;
            if (y % 2 == 0)
                dot = x % 2 == 0;
            else if (y % 4 == 1)
                dot = x % 4 == 3;
            else
                dot = x % 4 == 1;
            if (dot)
                canvas.fillLogical(x, y, 1, 1, kGrey);
        }
    }
    return canvas.finish();
}

// The letter's glyph at most this many logical pixels high and wide, inside the box with room
// to spare for the plate's rounded corners.
constexpr qreal kGlyphHeight = 12;
constexpr qreal kGlyphWidth = 14;
constexpr qreal kLetterBoxSide = 20;
constexpr qreal kPlateRadius = 3;
constexpr qreal kHaloWidth = 4;  // two logical pixels on either side of the outline

// The square in the middle of a cell that a plate covers: inside the cursor's sunken square and
// over the given tile's stud.
QRectF letterBox(const QRectF& cell) {
    return {cell.center() - QPointF(kLetterBoxSide / 2, kLetterBoxSide / 2),
            QSizeF(kLetterBoxSide, kLetterBoxSide)};
}

}  // namespace

QPixmap tile(Tile kind, Palette palette, qreal dpr) {
    switch (kind) {
        case Tile::DotScreen:
            return drawDotScreen(dpr);
        case Tile::Given:
            if (palette == Palette::Designed)
                return drawGiven(kSlate, kSlateLight, kSlateDark, dpr);
            return drawGiven(kDistinctGiven, towards(kDistinctGiven, kWhite, 0.5),
                             towards(kDistinctGiven, kBlack, 0.5), dpr);
        case Tile::Cursor:
        case Tile::CursorOverPiece:
            return drawCursor(cursorColours(kind, palette), dpr);
        default:
            return flat(faceColour(kind, palette), dpr);
    }
}

QColor faceColour(Tile kind, Palette palette) {
    const bool designed = palette == Palette::Designed;
    switch (kind) {
        case Tile::Normal:
            return designed ? kLightYellow : kDistinctNormal;
        case Tile::Omake:
            return designed ? kOrange : kDistinctOmake;
        case Tile::Given:
            return designed ? kSlate : kDistinctGiven;
        case Tile::Cursor:
        case Tile::CursorOverPiece:
            return cursorColours(kind, palette).face;
        default:
            return kGrey;
    }
}

LetterLook letterLook(Tile kind, Palette palette) {
    switch (kind) {
        case Tile::DotScreen:
            return {kWhite, kPhotoPlate, QColor()};
        case Tile::Given:
            // The plate is the tile's own face: it covers the stud only.
            return {palette == Palette::Designed ? kBlack : kWhite, faceColour(kind, palette),
                    QColor()};
        case Tile::CursorOverPiece:
            // A halo, not a plate: the stripes stay in sight round the letter.
            if (palette == Palette::Distinct)
                return {kWhite, QColor(), faceColour(kind, palette)};
            return {kBlack, QColor(), QColor()};
        default:
            return {kBlack, QColor(), QColor()};
    }
}

void paintLetter(QPainter& p, const QRectF& cell, char letter, const LetterLook& look,
                 const QFont& font) {
    QPainterPath glyph;
    glyph.addText(QPointF(), font, QString(QChar::fromLatin1(letter)));
    const QRectF ink = glyph.boundingRect();
    if (ink.isEmpty())
        return;
    const qreal scale = std::min(kGlyphHeight / ink.height(), kGlyphWidth / ink.width());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (look.plate.isValid()) {
        QPainterPath plate;
        plate.addRoundedRect(letterBox(cell), kPlateRadius, kPlateRadius);
        p.fillPath(plate, look.plate);
    }
    p.translate(cell.center());
    p.scale(scale, scale);
    p.translate(-ink.center());
    if (look.halo.isValid()) {
        p.strokePath(
            glyph, QPen(look.halo, kHaloWidth / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(glyph, look.ink);
    p.restore();
}

QPixmap guide(int piece, qreal dpr) {
    if (piece < 0 || piece >= kPieceCount)
        return flat(kWhite, dpr);
    return drawGuide(guideShape(piece), dpr);
}

QPixmap buttonPicture(ButtonGlyph glyph, int logicalSize, qreal dpr) {
    return drawButton(glyph, logicalSize, dpr);
}

QIcon buttonIcon(ButtonGlyph glyph) {
    return QIcon(new DrawnIconEngine(
        [glyph](int size, qreal dpr) { return buttonPicture(glyph, size, dpr); },
        {QSize(16, 16), QSize(32, 32)}));
}

QPixmap appIconPicture(int logicalSize, qreal dpr) {
    const int side = qRound(logicalSize * dpr);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(side / 32.0, side / 32.0);
        drawAppIcon(p);
    }
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(image));
}

QIcon appIcon() {
    return QIcon(
        new DrawnIconEngine(&appIconPicture, {QSize(16, 16), QSize(32, 32), QSize(48, 48),
                                              QSize(64, 64), QSize(128, 128), QSize(256, 256)}));
}

QIcon windowIcon() {
    return QIcon(new DrawnIconEngine(&appIconPicture, {QSize(16, 16), QSize(32, 32)}));
}

void paintSunkenBorder(QPainter& p, const QRect& r) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p.fillRect(x, y, w, 1, QColor(128, 128, 128));
    p.fillRect(x, y, 1, h, QColor(128, 128, 128));
    p.fillRect(x + 1, y + 1, w - 2, 1, QColor(0, 0, 0));
    p.fillRect(x + 1, y + 1, 1, h - 2, QColor(0, 0, 0));
    p.fillRect(x, y + h - 1, w, 1, QColor(255, 255, 255));
    p.fillRect(x + w - 1, y, 1, h, QColor(255, 255, 255));
    p.fillRect(x + 1, y + h - 2, w - 2, 1, QColor(192, 192, 192));
    p.fillRect(x + w - 2, y + 1, 1, h - 2, QColor(192, 192, 192));
}

}  // namespace vuxa::pictures
