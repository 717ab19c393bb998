#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>
#include <QWidget>

#include "core/board.h"
#include "ui/qt/pictures/pictures.h"

class QPainter;

namespace vuxa {
class Solutions;
}

namespace vuxa::qt {

// How a board is drawn: in the pieces' colours, the same pale and faint, or as an empty outline
// that gives nothing of the tiling away.
enum class BoardLook { Coloured, Faded, Outline };

// The colour of piece 0..11 in the palette the windows are drawn in (looks()), and in each
// palette; the letter's ink on it.
QColor pieceColour(int piece);
QColor pieceColour(int piece, pictures::Palette palette);
QColor letterInk(int piece, pictures::Palette palette);

// Draws one tiling of the board filling the rectangle, its left-out cells left unpainted. Letters
// are drawn only when asked for and a cell is at least kLetterMinDevicePixels wide on the
// painter's device, at every width while the player has the letters shown (looks()). Without a
// table only the outline can be drawn.
void paintBoard(QPainter& painter, const QRectF& rect, const Board& board,
                const Solutions* solutions, int tiling, BoardLook look, bool letters);
// The same on the table's own board (the 6 x 10 without a table).
void paintBoard(QPainter& painter, const QRectF& rect, const Solutions* solutions, int tiling,
                BoardLook look, bool letters);
inline constexpr int kLetterMinDevicePixels = 14;

// One small board with its class number under it, drawn from the model's roles, at the
// player's size when the delegate was made.
class CollectionDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // A cell of the small board at the designed size, on every board.
    static constexpr int kCell = 7;

    explicit CollectionDelegate(const Board& board = kStandardBoard, QObject* parent = nullptr);

    // Every item's size on a board, at the player's size.
    static QSize itemSizeOf(const Board& board);

    // A cell at the player's size, and every item's size.
    int cell() const { return cell_; }
    QSize itemSize() const { return itemSize_; }
    // The board inside an item's rectangle.
    QRect boardRect(const QRect& item) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return itemSize_;
    }

private:
    static constexpr int kItemInset = 7;  // left and right of the board, at the designed size

    Board board_;
    int cell_;
    QPoint boardAt_;  // the board's corner in its item
    QSize itemSize_;
    int numberGap_;  // between the board and its number
    int frame_;      // the chosen item's frame: its width and its inset
    QFont numberFont_;
};

// Which board a picture draws and how.
struct ShownBoard {
    const Solutions* solutions = nullptr;
    int tiling = 0;
    BoardLook look = BoardLook::Outline;
    friend bool operator==(const ShownBoard&, const ShownBoard&) = default;
};

// A board drawn large, with its letters.
class BoardPicture final : public QWidget {
    Q_OBJECT
public:
    BoardPicture(const Board& board, int cell, QWidget* parent = nullptr);

    void setBoard(const Solutions* solutions, int tiling, BoardLook look);
    BoardLook look() const { return shown_.look; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Board board_;
    ShownBoard shown_;
};

// One image of the chosen class small, with its name under it: a button that shows the image
// large, checked while it does.
class ImageChip final : public QAbstractButton {
    Q_OBJECT
public:
    ImageChip(const Board& board, const QString& caption, int cell, int width,
              QWidget* parent = nullptr);
    // The caption's font, and the room round its text for the focus frame, at the player's size.
    static QFont captionFont();
    static QMargins focusRoom();

    void setBoard(const Solutions* solutions, int tiling, BoardLook look);
    BoardLook look() const { return shown_.look; }
    // The small board, and the name under it as wide as the chip, wrapped where it must be.
    QRect boardRect() const;
    QRect captionRect() const;
    static constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Room for the ring round the board and the focus frame round the caption, at the designed
    // size.
    static constexpr int kMargin = 3;
    static constexpr int kCaptionGap = 3;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Board board_;
    int cell_;
    int width_;
    int margin_;          // round the board, room for its ring
    int captionGap_;      // from that room to the caption
    int ring_;            // the width of the ring round a checked board
    QMargins focusRoom_;  // round the caption's text, for the focus frame
    ShownBoard shown_;
};

}  // namespace vuxa::qt
