#include "ui/qt/board_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "core/game.h"
#include "ui/mouse_buttons.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/qt_toolkit.h"

namespace vuxa::qt {
namespace {

// The board's cells, inside the frame (320 x 192 on the 6 x 10).
QRect innerRect(const Board& board) {
    return {0, 0, board.columns() * BoardView::kCell, board.rows() * BoardView::kCell};
}
// ImagePic reaches a pixel past the board (4815 x 2895 twips on the 6 x 10).
QRect pictureRect(const Board& board) {
    return innerRect(board).adjusted(0, 0, 1, 1);
}
QRect cellRect(const Board& board, int cell) {
    return {board.columnOf(cell) * BoardView::kCell, board.rowOf(cell) * BoardView::kCell,
            BoardView::kCell, BoardView::kCell};
}

// The plain tiles cover their cell; the dot screen lets the picture under the board show.
bool opaque(PictureKind kind) {
    return kind == PictureKind::Normal || kind == PictureKind::Gray || kind == PictureKind::Omake ||
           kind == PictureKind::Given;
}

// A tile without an alpha channel is copied, not blended: a drag repaints ten of them.
QPixmap opaqueCopy(const QPixmap& tile) {
    QPixmap copy = QPixmap::fromImage(tile.toImage().convertToFormat(QImage::Format_RGB32));
    copy.setDevicePixelRatio(tile.devicePixelRatio());
    return copy;
}

int buttonNumber(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        default:
            return 0;
    }
}

// Fills a logical rectangle with both of its edges on whole device pixels, and its thickness
// across the shorter side as round(density) pixels. A plain fill of a one-pixel line at 1.5 lands
// on half pixels and comes out one pixel thick one way and two the other.
void fillLine(QPainter& p, const QRect& logical, const QColor& colour) {
    const QTransform toDevice = p.deviceTransform();
    const QRectF d = toDevice.mapRect(QRectF(logical));
    const int thickness = std::max(1, qRound(toDevice.m11()));
    QRectF snapped(QPointF(qRound(d.left()), qRound(d.top())),
                   QPointF(qRound(d.right()), qRound(d.bottom())));
    if (logical.height() <= logical.width()) {
        snapped.setHeight(thickness);
    } else {
        snapped.setWidth(thickness);
    }
    p.fillRect(toDevice.inverted().mapRect(snapped), colour);
}

// Practice fills its outlines with P pieces alone; their tags count them.
constexpr char kPracticeLetter = 'P';

// The letters are drawn from an outline scaled to the cell, whatever the font's own size.
QFont letterFont() {
    QFont font = msPGothic(12, true);
    font.setPixelSize(16);
    return font;
}

pictures::Tile tileOf(PictureKind kind) {
    switch (kind) {
        case PictureKind::Gray:
            return pictures::Tile::Gray;
        case PictureKind::Mask:
            return pictures::Tile::DotScreen;
        case PictureKind::Omake:
            return pictures::Tile::Omake;
        case PictureKind::Given:
            return pictures::Tile::Given;
        default:
            return pictures::Tile::Normal;
    }
}

// The cursor box is 5 x 5, its cells in reading order.
constexpr int kBoxSide = 5;

}  // namespace

BoardView::BoardView(const Game& game, const QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), game_(game), tk_(toolkit) {
    setFixedSize(designedSize());
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The board holds the focus while the player plays, so that Space fixes; Tab moves it on.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("vuxa::qt::BoardView", "ゲーム枠"));
}

QSize BoardView::designedSize() const {
    return innerRect(game_.board()).size() + QSize(2 * kBorder, 2 * kBorder);
}

void BoardView::setZoom(qreal factor) {
    if (factor == zoom_) {
        return;
    }
    zoom_ = factor;
    takeSize();
    cachedDpr_ = 0;  // every picture drawn again at the new density
    boardChanged();
}

void BoardView::shapeChanged() {
    takeSize();
    boardChanged();
}

void BoardView::takeSize() {
    const QSize designed = designedSize();
    setFixedSize(qRound(designed.width() * zoom_), qRound(designed.height() * zoom_));
}

QRegion BoardView::toWidget(const QRegion& designed) const {
    if (zoom_ == 1) {
        return designed;
    }
    QRegion widget;
    for (const QRect& r : designed) {
        widget += QRectF(QPointF(r.topLeft()) * zoom_, QSizeF(r.size()) * zoom_).toAlignedRect();
    }
    return widget;
}

QRegion BoardView::toDesigned(const QRegion& widget) const {
    if (zoom_ == 1) {
        return widget;
    }
    QRegion designed;
    for (const QRect& r : widget) {
        designed += QRectF(QPointF(r.topLeft()) / zoom_, QSizeF(r.size()) / zoom_).toAlignedRect();
    }
    return designed;
}

const QPixmap& BoardView::tile(PictureKind kind) {
    // Drawn at the density of a designed pixel, so that the painter's zoom shows them 1:1.
    const qreal dpr = scale();
    const pictures::Palette palette = looks().palette;
    if (dpr != cachedDpr_ || palette != cachedPalette_) {
        cachedDpr_ = dpr;
        cachedPalette_ = palette;
        using pictures::Tile;
        normal_ = opaqueCopy(pictures::tile(Tile::Normal, palette, dpr));
        gray_ = opaqueCopy(pictures::tile(Tile::Gray, palette, dpr));
        mask_ = pictures::tile(Tile::DotScreen, palette, dpr);
        omake_ = opaqueCopy(pictures::tile(Tile::Omake, palette, dpr));
        cursor_ = opaqueCopy(pictures::tile(Tile::Cursor, palette, dpr));
        overPiece_ = opaqueCopy(pictures::tile(Tile::CursorOverPiece, palette, dpr));
        given_ = opaqueCopy(pictures::tile(Tile::Given, palette, dpr));
        stretched_ = QPixmap();
        flatColours_ = {};
    }
    switch (kind) {
        case PictureKind::Gray:
            return gray_;
        case PictureKind::Mask:
            return mask_;
        case PictureKind::Omake:
            return omake_;
        case PictureKind::Given:
            return given_;
        default:
            return normal_;
    }
}

const QPixmap& BoardView::cursorTile(bool overPiece) {
    tile(PictureKind::Normal);
    return overPiece ? overPiece_ : cursor_;
}

bool BoardView::overPiece(const CursorCell& c) const {
    const Board& board = game_.board();
    const int column =
        static_cast<int>(std::floor((c.Left / kTwipsPerPixel + kCell / 2.0) / kCell));
    const int row = static_cast<int>(std::floor((c.Top / kTwipsPerPixel + kCell / 2.0) / kCell));
    if (column < 0 || column >= board.columns() || row < 0 || row >= board.rows()) {
        return false;
    }
    const BoardCell& cell = game_.form().ImageBase[board.cellAt(row, column)];
    return cell.Visible && cell.Tag != kFreeTag;
}

void BoardView::paintPicture(QPainter& p, const Picture& picture, const QRect& target,
                             const QRect& visible) {
    switch (picture.kind) {
        case PictureKind::None:
            return;
        case PictureKind::Photo: {
            // Stretch once per picture and density, then copy only the part to repaint.
            const qreal dpr = scale();
            const QSize device(qRound(target.width() * dpr), qRound(target.height() * dpr));
            if (stretched_.isNull() || stretchedOf_ != picture || stretchedSize_ != device) {
                const QImage image = tk_.picture(picture.photo);
                if (image.isNull()) {
                    return;
                }
                stretched_ = QPixmap::fromImage(
                    image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                stretched_.setDevicePixelRatio(dpr);
                stretchedOf_ = picture;
                stretchedSize_ = device;
            }
            const QRect part = visible & target;
            const QRectF source((part.topLeft() - target.topLeft()) * dpr,
                                QSizeF(part.size()) * dpr);
            p.drawPixmap(QRectF(part), stretched_, source);
            return;
        }
        default:
            // A plain tile stretched over the target is its flat colour: fill, do not scale.
            p.fillRect(visible & target, flatColour(picture.kind));
            return;
    }
}

QColor BoardView::flatColour(PictureKind kind) {
    const QPixmap& t = tile(kind);
    const auto k = static_cast<std::size_t>(kind);
    if (!flatColours_[k].isValid()) {
        flatColours_[k] = t.toImage().pixelColor(t.width() / 2, t.height() / 2);
    }
    return flatColours_[k];
}

void BoardView::paintEvent(QPaintEvent* event) {
    const MainForm& f = game_.form();
    // Only what lies in the area to repaint is drawn: a drag repaints a few cells, not the board.
    const QRegion dirty = toDesigned(event->region()).translated(-kBorder, -kBorder);
    const Board& board = game_.board();
    const QRect inner = innerRect(board);
    QPainter p(this);
    p.scale(zoom_, zoom_);
    pictures::paintSunkenBorder(p, QRect(QPoint(), designedSize()));
    if (f.menuPause.Checked) {
        paintCover(p);
        return;
    }

    p.translate(kBorder, kBorder);
    p.setClipRegion(dirty & inner);
    // The ground (grey, then ImagePic) shows only where no opaque cell lies over it.
    QRegion ground = dirty & inner;
    const QRect area = ground.boundingRect();
    for (int i = 0; i < board.cellCount(); ++i) {
        const QRect at = cellRect(board, i);
        const BoardCell& cell = f.ImageBase[i];
        if (cell.Visible && opaque(cell.picture.kind) && area.intersects(at)) {
            ground -= at;
        }
    }
    if (!ground.isEmpty()) {
        p.save();
        p.setClipRegion(ground);
        const QRect groundRect = ground.boundingRect();
        p.fillRect(groundRect, QColor(128, 128, 128));
        paintPicture(p, f.ImagePic, pictureRect(board), groundRect);
        p.restore();
    }
    const QColor line(192, 192, 192);
    for (int i = 0; i < board.cellCount(); ++i) {
        const QRect at = cellRect(board, i);
        if (!dirty.intersects(at)) {
            continue;
        }
        const BoardCell& cell = f.ImageBase[i];
        if (cell.Visible && cell.picture.kind != PictureKind::None) {
            p.drawPixmap(at.topLeft(), tile(cell.picture.kind));
        }
        if (f.PicGameLines[i] & kTopLine) {
            fillLine(p, QRect(at.topLeft(), QSize(kCell, 1)), line);
        }
        if (f.PicGameLines[i] & kLeftLine) {
            fillLine(p, QRect(at.topLeft(), QSize(1, kCell)), line);
        }
    }
    paintLeftOut(p, dirty);
    paintBoardLetters(p, dirty);
    // The look over a piece tells where the piece cannot be fixed; as designed it is the same.
    const bool overLook = looks().palette != pictures::Palette::Designed;
    for (int i = 0; i < kBoxCells; ++i) {
        const CursorCell c = game_.cursorCell(i);
        if (c.Visible) {
            p.drawPixmap(QPointF(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel),
                         cursorTile(overLook && overPiece(c)));
        }
    }
    paintCursorLetter(p);
}

void BoardView::paintBoardLetters(QPainter& p, const QRegion& dirty) {
    if (!looks().letters) {
        return;
    }
    const MainForm& f = game_.form();
    const Board& board = game_.board();
    const bool practice = game_.state().isPractice();
    const QFont font = letterFont();
    const auto piece = [&](int k) {
        const BoardCell& cell = f.ImageBase[k];
        return cell.Visible && cell.Tag != kFreeTag && cell.Tag != kBlockedTag &&
                       (practice || (cell.Tag >= 0 && cell.Tag < kPieceCount))
                   ? cell.Tag
                   : kFreeTag;
    };
    std::array<QPoint, kMaxBoardCells> places{};
    std::array<int, kMaxBoardCells> cells{};
    for (int first = 0; first < board.cellCount(); ++first) {
        const int tag = piece(first);
        bool seen = tag == kFreeTag;
        for (int k = 0; k < first && !seen; ++k) {
            seen = piece(k) == tag;
        }
        if (seen) {
            continue;  // each piece once, from its first cell
        }
        std::size_t n = 0;
        for (int k = first; k < board.cellCount(); ++k) {
            if (piece(k) == tag) {
                places[n] = QPoint(board.columnOf(k), board.rowOf(k));
                cells[n++] = k;
            }
        }
        const int k = cells[static_cast<std::size_t>(letterCellOf(std::span(places).first(n)))];
        const QRect at = cellRect(board, k);
        if (dirty.intersects(at)) {
            const char letter = practice ? kPracticeLetter : kPieceLetters[tag];
            pictures::paintLetter(
                p, at, letter,
                pictures::letterLook(tileOf(f.ImageBase[k].picture.kind), looks().palette), font);
        }
    }
}

void BoardView::paintCursorLetter(QPainter& p) {
    const std::int16_t piece = game_.state().CurPiece;
    if (!looks().letters || piece < 0 || piece >= kPieceCount) {
        return;
    }
    std::array<QPoint, kBoxCells> places{};
    std::array<int, kBoxCells> shown{};
    std::size_t n = 0;
    for (int i = 0; i < kBoxCells; ++i) {
        if (game_.cursorCell(i).Visible) {
            places[n] = QPoint(i % kBoxSide, i / kBoxSide);
            shown[n++] = i;
        }
    }
    if (n == 0) {
        return;
    }
    const CursorCell c =
        game_.cursorCell(shown[static_cast<std::size_t>(letterCellOf(std::span(places).first(n)))]);
    const bool over = looks().palette != pictures::Palette::Designed && overPiece(c);
    const QRectF at(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, kCell, kCell);
    pictures::paintLetter(
        p, at, kPieceLetters[piece],
        pictures::letterLook(over ? pictures::Tile::CursorOverPiece : pictures::Tile::Cursor,
                             looks().palette),
        letterFont());
}

void BoardView::paintLeftOut(QPainter& p, const QRegion& dirty) {
    const Board& board = game_.board();
    if (board.blocked().none()) {
        return;
    }
    // The frame's colour, raised from the board round it as the frame's inner edge is: light
    // where the board lies above or to the left of it, dark below and to the right. Every light
    // edge is drawn before any dark one, so that a corner where both meet is dark.
    const QColor face(192, 192, 192);
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    QRegion island;
    for (int k = 0; k < board.cellCount(); ++k) {
        if (board.isBlocked(k)) {
            island += cellRect(board, k);
        }
    }
    if (!dirty.intersects(island)) {
        return;
    }
    const auto freeAt = [&board](int row, int column) {
        return board.onBoard(row, column) && !board.isBlocked(board.cellAt(row, column));
    };
    for (const QRect& r : island) {
        p.fillRect(r, face);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < board.cellCount(); ++k) {
            if (!board.isBlocked(k)) {
                continue;
            }
            const QRect r = cellRect(board, k);
            const int row = board.rowOf(k);
            const int column = board.columnOf(k);
            if (pass == 0) {
                if (freeAt(row - 1, column)) {
                    p.fillRect(QRect(r.left(), r.top(), r.width(), kBorder), light);
                }
                if (freeAt(row, column - 1)) {
                    p.fillRect(QRect(r.left(), r.top(), kBorder, r.height()), light);
                }
            } else {
                if (freeAt(row + 1, column)) {
                    p.fillRect(QRect(r.left(), r.bottom() + 1 - kBorder, r.width(), kBorder), dark);
                }
                if (freeAt(row, column + 1)) {
                    p.fillRect(QRect(r.right() + 1 - kBorder, r.top(), kBorder, r.height()), dark);
                }
            }
        }
    }
}

void BoardView::paintCover(QPainter& p) {
    // Plain, so that the paused board gives nothing away: no piece, no picture, no line.
    const QRect inner = innerRect(game_.board()).translated(kBorder, kBorder);
    p.fillRect(inner, QColor(128, 128, 128));
    p.resetTransform();  // the text at the player's size in the widget's own pixels
    p.setPen(Qt::white);
    p.setFont(msPGothic(12, true));
    p.drawText(QRectF(QPointF(inner.topLeft()) * zoom_, QSizeF(inner.size()) * zoom_),
               Qt::AlignCenter | Qt::TextWordWrap, coverText());
}

QString BoardView::pausedText() {
    return QCoreApplication::translate("vuxa::qt::BoardView", "一時停止中");
}

QString BoardView::coverText() {
    // The narrow boards take it on two lines.
    return QCoreApplication::translate("vuxa::qt::BoardView",
                                       "一時停止中（クリックまたは Ctrl+P で再開）");
}

QRegion BoardView::cursorRegion() const {
    QRegion region;
    for (int i = 0; i < kBoxCells; ++i) {
        const CursorCell c = game_.cursorCell(i);
        if (c.Visible) {
            const QRectF r(c.Left / kTwipsPerPixel + kBorder, c.Top / kTwipsPerPixel + kBorder,
                           kCell, kCell);
            region += r.toAlignedRect();
        }
    }
    return region;
}

void BoardView::cursorChanged() {
    const QRegion now = cursorRegion();
    // One rectangle around where the piece was and is: a plain clip keeps the painter's fast
    // paths (a clip of many rectangles costs more than the few extra pixels).
    update(toWidget(QRegion((paintedCursor_ | now).boundingRect())).boundingRect());
    paintedCursor_ = now;
    boardAccessibilityChanged(this);
}

void BoardView::boardChanged() {
    update();
    paintedCursor_ = cursorRegion();
    boardAccessibilityChanged(this);
}

BoardView::Hit BoardView::hitTest(QPointF at) const {
    const MainForm& f = game_.form();
    const Board& board = game_.board();
    const QRect inner = innerRect(board);
    if (at.x() < 0 || at.y() < 0 || at.x() >= inner.width() || at.y() >= inner.height()) {
        return {};
    }
    const double tx = twips(at.x());
    const double ty = twips(at.y());
    for (int i = kBoxCells - 1; i >= 0; --i) {
        const CursorCell c = game_.cursorCell(i);
        if (c.Visible && tx >= c.Left && tx < c.Left + kTwipsPerCell && ty >= c.Top &&
            ty < c.Top + kTwipsPerCell) {
            return {Hit::Cursor, i};
        }
    }
    const int cell =
        board.cellAt(static_cast<int>(at.y()) / kCell, static_cast<int>(at.x()) / kCell);
    if (cell >= 0 && cell < board.cellCount() && board.isBlocked(cell)) {
        return {};  // part of the frame
    }
    if (cell >= 0 && cell < board.cellCount() && f.ImageBase[cell].Visible) {
        return {Hit::Cell, cell};
    }
    if (pictureRect(board).contains(at.toPoint())) {
        return {Hit::Picture, 0};
    }
    return {};
}

void BoardView::cellPoint(int index, const QPointF& at, double& x, double& y) const {
    const CursorCell c = game_.cursorCell(index);
    x = twips(at.x()) - c.Left;
    y = twips(at.y()) - c.Top;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (game_.form().menuPause.Checked) {
        coverPressed_ = true;  // the cover is one control: its click continues the game
        lastPress_ = {};
        return;
    }
    coverPressed_ = false;
    const QPointF at = inner(event->position());
    if (captured_) {
        // A second button while the first is held goes to the captured cell.
        lastPress_ = {Hit::Cursor, *captured_};
        double x, y;
        cellPoint(*captured_, at, x, y);
        emit cursorPressed(*captured_, buttonNumber(event->button()), x, y);
        return;
    }
    const Hit hit = hitTest(at);
    lastPress_ = hit;
    switch (hit.kind) {
        case Hit::Cursor: {
            captured_ = hit.index;
            double x, y;
            cellPoint(hit.index, at, x, y);
            emit cursorPressed(hit.index, buttonNumber(event->button()), x, y);
            break;
        }
        case Hit::Cell:
            pressedCell_ = hit.index;
            break;
        case Hit::Picture:
            emit picturePressed(twips(at.x()), twips(at.y()));
            break;
        case Hit::None:
            break;
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    if (game_.form().menuPause.Checked) {
        return;
    }
    const QPointF at = inner(event->position());
    std::optional<int> target = captured_;
    if (!target) {
        const Hit hit = hitTest(at);
        if (hit.kind != Hit::Cursor) {
            return;
        }
        target = hit.index;
    }
    double x, y;
    cellPoint(*target, at, x, y);
    emit cursorMoved(*target, x, y);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(coverPressed_, false)) {
        if (game_.form().menuPause.Checked && rect().contains(event->position().toPoint())) {
            emit coverClicked();
        }
        return;
    }
    const QPointF at = inner(event->position());
    if (captured_) {
        const int index = *captured_;
        if (event->buttons() == Qt::NoButton) {
            captured_.reset();
        }
        emit cursorReleased(index);
        return;
    }
    if (pressedCell_ >= 0) {
        const int pressed = pressedCell_;
        pressedCell_ = -1;
        const Hit hit = hitTest(at);
        if (hit.kind == Hit::Cell && hit.index == pressed) {
            emit cellClicked(pressed);
        }
    }
}

void BoardView::leaveEvent(QEvent*) {
    // A press on another widget can be the first of Qt's pair; it landed on no control here.
    lastPress_ = {};
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (game_.form().menuPause.Checked || coverPressed_) {
        mousePressEvent(event);  // on the cover each press is a click of its own
        return;
    }
    const Hit hit = captured_ ? Hit{Hit::Cursor, *captured_} : hitTest(inner(event->position()));
    if (hit != lastPress_) {
        if (lastPress_.kind == Hit::Cursor && hit.kind != Hit::Cursor &&
            !game_.cursorCell(lastPress_.index).Visible) {
            // The first click fixed the piece and hid the cursor cell it landed on: the second
            // press still belongs to that cell, and a hidden cell takes no events. So a left
            // double click fixes the piece and leaves it fixed.
            return;
        }
        // Qt pairs presses by time and distance only; a second press on another control (the
        // cursor cells that a pick-up has just shown) is that control's first press.
        mousePressEvent(event);
        return;
    }
    // Of the controls here only the cursor cells take a double click; on a board cell or the
    // picture the second press is no click at all.
    if (hit.kind == Hit::Cursor) {
        captured_ = hit.index;
        emit cursorDoubleClicked(hit.index);
    }
}

void BoardView::wheelEvent(QWheelEvent* event) {
    // Turns the cursor's piece, as players of other pentomino games expect of the wheel.
    if (const int steps = wheel_.take(event->angleDelta()); steps != 0) {
        emit wheelTurned(steps);
    }
    event->accept();
}

}  // namespace vuxa::qt
