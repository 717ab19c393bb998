#include "ui/qt/collection_boards.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "core/pieces.h"
#include "solutions/solutions.h"
#include "ui/qt/collection_model.h"
#include "ui/qt/fonts.h"
#include "ui/qt/looks.h"

namespace vuxa::qt {

namespace {

// Twelve hues spread round the wheel at one lightness, so that no two neighbours blur into one
// and the dark letters read on every one.
constexpr std::array<QRgb, kPieceCount> kPieceColours = {
    0xE8776F,  // F coral
    0xF5A55A,  // U orange
    0xF2D35B,  // P gold
    0xA5CF63,  // N lime
    0x5DBE7E,  // X green
    0x4CC2B5,  // V teal
    0x5AADE0,  // I sky
    0x7C8FE3,  // L periwinkle
    0xA880DB,  // Y violet
    0xD97CC6,  // Z orchid
    0xC49A7A,  // W tan
    0x9EADB8,  // T slate
};
// The same twelve for a reader with a colour-vision deficiency: Okabe and Ito's hues in steps of
// lightness, any two apart under each deficiency; a dark one takes a white letter.
struct DistinctColour {
    QRgb colour;
    bool whiteLetter;
};
constexpr std::array<DistinctColour, kPieceCount> kDistinctColours = {{
    {0xC05500, true},   // F vermillion
    {0xCF8F00, false},  // U orange
    {0xF0C566, false},  // P orange, light
    {0xFAF7C6, false},  // N yellow, pale
    {0x006F50, true},   // X bluish green, dark
    {0x003959, true},   // V blue, deep
    {0x56B4E9, false},  // I sky blue
    {0x0072B2, true},   // L blue
    {0x8F5575, true},   // Y reddish purple, dark
    {0xBBE1F6, false},  // Z sky blue, pale
    {0x803800, true},   // W vermillion, deep
    {0xB0B0B0, false},  // T grey
}};
const QColor kPieceLine(58, 58, 58);
const QColor kLetter(32, 32, 32);
const QColor kEmptyFill(247, 247, 247);
const QColor kEmptyLine(176, 176, 176);
const QColor kFoundText(32, 32, 32);
const QColor kUnfoundText(128, 128, 128);
constexpr qreal kFadedOpacity = 0.3;
qreal deviceRatio(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

// The piece on each cell, -1 on a left-out one.
using Cover = std::array<int, kMaxBoardCells>;

Cover coverOf(const Solutions& solutions, int tiling) {
    Cover cover;
    cover.fill(-1);
    for (int piece = 0; piece < kPieceCount; ++piece) {
        for (const int cell : solutions.cellsOf(tiling, piece)) {
            cover[static_cast<std::size_t>(cell)] = piece;
        }
    }
    return cover;
}

// Only which cells are left out: an empty board.
Cover shapeOf(const Board& board) {
    Cover cover;
    cover.fill(-1);
    for (int k = 0; k < board.cellCount(); ++k) {
        if (!board.isBlocked(k)) {
            cover[static_cast<std::size_t>(k)] = 0;
        }
    }
    return cover;
}

}  // namespace

QColor pieceColour(int piece) {
    return pieceColour(piece, looks().palette);
}

QColor pieceColour(int piece, pictures::Palette palette) {
    const auto k = static_cast<std::size_t>(piece);
    return QColor::fromRgb(palette == pictures::Palette::Designed ? kPieceColours[k]
                                                                  : kDistinctColours[k].colour);
}

QColor letterInk(int piece, pictures::Palette palette) {
    return palette == pictures::Palette::Distinct &&
                   kDistinctColours[static_cast<std::size_t>(piece)].whiteLetter
               ? QColor(Qt::white)
               : kLetter;
}

void paintBoard(QPainter& painter, const QRectF& rect, const Board& board,
                const Solutions* solutions, int tiling, BoardLook look, bool letters) {
    painter.save();
    // Only outlines: a brush left by the caller would wash over the board.
    painter.setBrush(Qt::NoBrush);
    const qreal dpr = deviceRatio(painter);
    const qreal cell = rect.width() / board.columns();
    // Whole device pixels, so that every edge is as sharp as its neighbours.
    const qreal line = std::max(1.0, std::round(cell * dpr / 12.0)) / dpr;
    const QRectF frame = rect.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const auto cellRect = [&](int k) {
        return QRectF(rect.left() + board.columnOf(k) * cell, rect.top() + board.rowOf(k) * cell,
                      cell, cell);
    };
    // A line between neighbours of different pieces, and round the left-out cells, which stay
    // unpainted: a hole in the board, showing what lies under it.
    const auto drawEdges = [&](const Cover& cover, const QColor& colour) {
        // Square caps close the corners where edges meet; the clip keeps them off the margin.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::SquareCap));
        const int columns = board.columns();
        for (int k = 0; k < board.cellCount(); ++k) {
            const QRectF r = cellRect(k);
            if (board.columnOf(k) < columns - 1 && cover[k + 1] != cover[k]) {
                painter.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
            }
            if (board.rowOf(k) < board.rows() - 1 && cover[k + columns] != cover[k]) {
                painter.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
            }
        }
        painter.drawRect(frame);
    };
    if (look == BoardLook::Outline || solutions == nullptr) {
        if (board.blocked() == 0) {
            painter.fillRect(rect, kEmptyFill);
            painter.setPen(QPen(kEmptyLine, line));
            painter.drawRect(frame);
        } else {
            const Cover shape = shapeOf(board);
            for (int k = 0; k < board.cellCount(); ++k) {
                if (shape[k] >= 0) {
                    painter.fillRect(cellRect(k), kEmptyFill);
                }
            }
            drawEdges(shape, kEmptyLine);
        }
        painter.restore();
        return;
    }
    if (look == BoardLook::Faded) {
        painter.setOpacity(kFadedOpacity);
    }
    const Cover cover = coverOf(*solutions, tiling);
    const pictures::Palette palette = looks().palette;
    for (int k = 0; k < board.cellCount(); ++k) {
        if (cover[k] >= 0) {
            painter.fillRect(cellRect(k), pieceColour(cover[k], palette));
        }
    }
    drawEdges(cover, kPieceLine);
    if (letters && (looks().letters || cell * dpr >= kLetterMinDevicePixels)) {
        QFont font = msPGothic(9, true);
        // A small cell needs a letter nearer its own size to stay readable.
        const qreal share = cell < 12 ? 0.75 : 0.62;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * share))));
        painter.setFont(font);
        for (int piece = 0; piece < kPieceCount; ++piece) {
            const int k = letterCellOf(board, solutions->cellsOf(tiling, piece));
            if (k >= 0) {
                painter.setPen(letterInk(piece, palette));
                painter.drawText(cellRect(k), Qt::AlignCenter,
                                 QString(QChar::fromLatin1(kPieceLetters[piece])));
            }
        }
    }
    painter.restore();
}

void paintBoard(QPainter& painter, const QRectF& rect, const Solutions* solutions, int tiling,
                BoardLook look, bool letters) {
    paintBoard(painter, rect, solutions != nullptr ? solutions->board() : kStandardBoard, solutions,
               tiling, look, letters);
}

CollectionDelegate::CollectionDelegate(const Board& board, QObject* parent)
    : QStyledItemDelegate(parent),
      board_(board),
      cell_(zoomed(kCell)),
      boardAt_(zoomed(kItemInset), zoomed(5)),
      itemSize_(itemSizeOf(board)),
      numberGap_(zoomed(2)),
      frame_(zoomed(1)),
      numberFont_(msPGothic(8)) {}

QSize CollectionDelegate::itemSizeOf(const Board& board) {
    // Every board at the same cell, so a wide one makes wide items; the board in the middle,
    // whatever the rounding of its cells and margins.
    const int cell = zoomed(kCell);
    return {board.columns() * cell + 2 * zoomed(kItemInset), board.rows() * cell + zoomed(26)};
}

QRect CollectionDelegate::boardRect(const QRect& item) const {
    return {item.topLeft() + boardAt_, QSize(board_.columns() * cell_, board_.rows() * cell_)};
}

void CollectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    const QRect item = option.rect;
    if ((option.state & QStyle::State_Selected) != 0) {
        QColor fill = option.palette.color(QPalette::Highlight);
        painter->setPen(QPen(fill, frame_));
        fill.setAlpha(56);
        painter->setBrush(fill);
        // A pen's pixels lie half on either side of its line, the odd one right of and below
        // it: the line placed so that they fall frame_ in from every edge.
        const int near = frame_ + frame_ / 2;
        const int far = frame_ + (frame_ + 1) / 2;
        painter->drawRect(item.adjusted(near, near, -far, -far));
    }
    const auto* model = qobject_cast<const CollectionModel*>(index.model());
    const auto look = static_cast<BoardLook>(index.data(CollectionModel::LookRole).toInt());
    const QRect board = boardRect(item);
    paintBoard(*painter, board, board_, model != nullptr ? model->solutions() : nullptr,
               index.data(CollectionModel::TilingRole).toInt(), look, true);

    painter->setFont(numberFont_);
    painter->setPen(look == BoardLook::Coloured ? kFoundText : kUnfoundText);
    const QRect number(item.x(), board.bottom() + numberGap_, item.width(),
                       item.bottom() - board.bottom());
    painter->drawText(number, Qt::AlignHCenter | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

BoardPicture::BoardPicture(const Board& board, int cell, QWidget* parent)
    : QWidget(parent), board_(board) {
    setFixedSize(board.columns() * cell, board.rows() * cell);
}

void BoardPicture::setBoard(const Solutions* solutions, int tiling, BoardLook look) {
    const ShownBoard next{solutions, tiling, look};
    if (std::exchange(shown_, next) != next) {
        update();
    }
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBoard(painter, rect(), board_, shown_.solutions, shown_.tiling, shown_.look, true);
}

ImageChip::ImageChip(const Board& board, const QString& caption, int cell, int width,
                     QWidget* parent)
    : QAbstractButton(parent),
      board_(board),
      cell_(cell),
      width_(width),
      margin_(zoomed(kMargin)),
      captionGap_(zoomed(kCaptionGap)),
      ring_(zoomed(2)),
      focusRoom_(focusRoom()) {
    setText(caption);
    setFont(captionFont());
    setCheckable(true);
    setAutoExclusive(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ImageChip::captionFont() {
    return msPGothic(8);
}

QMargins ImageChip::focusRoom() {
    return {zoomed(2), zoomed(1), zoomed(2), zoomed(1)};
}

void ImageChip::setBoard(const Solutions* solutions, int tiling, BoardLook look) {
    const ShownBoard next{solutions, tiling, look};
    if (std::exchange(shown_, next) != next) {
        update();
    }
}

QRect ImageChip::boardRect() const {
    return {(width_ - board_.columns() * cell_) / 2, margin_, board_.columns() * cell_,
            board_.rows() * cell_};
}

QRect ImageChip::captionRect() const {
    const QRect wide(0, boardRect().bottom() + margin_ + captionGap_, width_, 1 << 16);
    const QRect text = fontMetrics().boundingRect(wide, kCaptionFlags, this->text());
    return {0, wide.top(), width_, text.height()};
}

QSize ImageChip::sizeHint() const {
    return {width_, captionRect().bottom() + 1 + margin_};
}

void ImageChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect board = boardRect();
    // The chips' boards are small: letters only while the player has them shown.
    paintBoard(painter, board, board_, shown_.solutions, shown_.tiling, shown_.look,
               looks().letters);
    if (isChecked() && shown_.look != BoardLook::Outline) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), ring_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(board.adjusted(-ring_, -ring_, ring_ / 2, ring_ / 2));
    }
    const QRect caption = captionRect();
    painter.setPen(shown_.look == BoardLook::Coloured ? kFoundText : kUnfoundText);
    painter.drawText(caption, kCaptionFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = fontMetrics()
                          .boundingRect(caption, kCaptionFlags, text())
                          .marginsAdded(focusRoom_)
                          .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace vuxa::qt
