#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "core/main_form.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/wheel_steps.h"

namespace vuxa {
class Game;
}

namespace vuxa::qt {

class QtToolkit;

// PicGame, the board frame: paints the frame, the picture under the board, the cells, the
// separating lines and the cursor cells from the game's state, read only. It turns the mouse into
// signals in the order the handlers expect, holding the capture on a pressed cursor cell; it runs
// no rule itself.
class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const Game& game, const QtToolkit& toolkit, QWidget* parent = nullptr);

    // The frame's border; the board's inner area starts here.
    static constexpr int kBorder = 2;
    static constexpr int kCell = kTwipsPerCell / kTwipsPerPixel;

    // What lies under a point of the inner area (logical pixels), topmost first.
    struct Hit {
        enum Kind { None, Cursor, Cell, Picture } kind = None;
        int index = -1;
        bool operator==(const Hit&) const = default;
    };
    Hit hitTest(QPointF inner) const;
    // What a cell is named while the game is paused.
    static QString pausedText();
    // What the cover says: that the game is paused, and how it goes on.
    static QString coverText();

    // Inner-area pixel to twips.
    static double twips(double px) { return px * kTwipsPerPixel; }

    // Repaints what the cursor box covered and what it covers now, and nothing else.
    void cursorChanged();
    // Repaints the whole board (cells, lines, pictures).
    void boardChanged();
    // The player's size: the board is drawn `factor` times as large, every picture crisp at it;
    // positions inside (hitTest, twips) stay those of the designed size.
    void setZoom(qreal factor);
    // The game's board took another shape: the frame takes its size.
    void shapeChanged();
    qreal zoomFactor() const { return zoom_; }
    const Game& game() const { return game_; }
    // The widget's point for a point of the inner area, and back.
    QPointF toWidget(const QPointF& inner) const {
        return (inner + QPointF(kBorder, kBorder)) * zoom_;
    }

signals:
    // Cursor cell `index`: x and y in twips inside that cell; button 1 left, 2 right, 0 other.
    void cursorPressed(int index, int button, double x, double y);
    void cursorMoved(int index, double x, double y);
    void cursorReleased(int index);
    void cursorDoubleClicked(int index);
    // A press and release on the same board cell.
    void cellClicked(int index);
    // A press on the picture under the board, in twips inside it.
    void picturePressed(double x, double y);
    // A click on the cover of a paused game.
    void coverClicked();
    // Whole steps of the mouse wheel, up positive.
    void wheelTurned(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF inner(const QPointF& widgetPos) const {
        return widgetPos / zoom_ - QPointF(kBorder, kBorder);
    }
    // The frame and board at the designed size.
    QSize designedSize() const;
    // Device pixels to one logical pixel of the designed size.
    qreal scale() const { return devicePixelRatioF() * zoom_; }
    // A region of the designed size's widget pixels as the widget's own, and back (each
    // rectangle taken whole).
    QRegion toWidget(const QRegion& designed) const;
    QRegion toDesigned(const QRegion& widget) const;
    void paintCover(QPainter& p);
    // The cells a board leaves out, drawn as islands of the frame.
    void paintLeftOut(QPainter& p, const QRegion& dirty);
    void takeSize();
    const QPixmap& tile(PictureKind kind);
    // The cursor's tile, over a piece or not.
    const QPixmap& cursorTile(bool overPiece);
    // The visible board cell under the middle of a cursor cell holds something, not a free cell.
    bool overPiece(const CursorCell& c) const;
    // The letters of the pieces on the board whose letter cell lies in `dirty`, and of the
    // piece in the cursor, while the option shows them.
    void paintBoardLetters(QPainter& p, const QRegion& dirty);
    void paintCursorLetter(QPainter& p);
    // Paints `picture` stretched over `target`, the part inside `visible` only.
    void paintPicture(QPainter& p, const Picture& picture, const QRect& target,
                      const QRect& visible);
    QColor flatColour(PictureKind kind);
    void cellPoint(int index, const QPointF& at, double& x, double& y) const;
    // The widget area the shown cursor cells cover.
    QRegion cursorRegion() const;

    const Game& game_;
    const QtToolkit& tk_;
    qreal zoom_ = 1;
    bool coverPressed_ = false;
    std::optional<int> captured_;
    int pressedCell_ = -1;
    // What the last press landed on: a double click counts only on the control of its first click.
    Hit lastPress_;
    WheelSteps wheel_;
    // The cursor area as last painted, to be repainted when the cursor moves away.
    QRegion paintedCursor_;
    // Pictures drawn for the current device pixel ratio and palette.
    qreal cachedDpr_ = 0;
    pictures::Palette cachedPalette_ = pictures::Palette::Designed;
    QPixmap normal_, gray_, mask_, omake_, cursor_, overPiece_, given_;
    std::array<QColor, 7> flatColours_;  // by PictureKind
    QPixmap stretched_;
    Picture stretchedOf_{};
    QSize stretchedSize_;
};

}  // namespace vuxa::qt
