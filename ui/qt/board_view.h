#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "core/main_form.h"

namespace vuxa {
class FormMain;
}

namespace vuxa::qt {

class QtToolkit;

// The board frame: paints the frame, the picture under the board, the cells, the separating
// lines and the cursor cells from the form's state, and turns mouse events into the handlers'
// calls in their order, holding the capture on a pressed cursor cell.
class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(FormMain& form, QtToolkit& toolkit, QWidget* parent = nullptr);

    // Called after every handler the view runs, so the window can show what changed.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // The frame's border; the board's inner area starts here.
    static constexpr int kBorder = 2;
    static constexpr int kCell = 32;

    // What lies under a point of the inner area (logical pixels), topmost first.
    struct Hit {
        enum Kind { None, Cursor, Cell, Picture } kind = None;
        int index = -1;
        bool operator==(const Hit&) const = default;
    };
    Hit hitTest(QPointF inner) const;

    // Inner-area pixel to twips.
    static double twips(double px) { return px * 15.0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF inner(const QPointF& widgetPos) const { return widgetPos - QPointF(kBorder, kBorder); }
    const QPixmap& tile(PictureKind kind);
    const QPixmap& cursorTile();
    void paintPicture(QPainter& p, const Picture& picture, const QRect& target);
    void cellPoint(int index, const QPointF& at, double& x, double& y) const;
    void done();

    FormMain& form_;
    QtToolkit& tk_;
    std::function<void()> changed_;
    std::optional<std::int16_t> captured_;
    int pressedCell_ = -1;
    // What the last press landed on: a double click counts only on the control of its first click.
    Hit lastPress_;
    // Pictures drawn for the current device pixel ratio.
    qreal cachedDpr_ = 0;
    QPixmap normal_, gray_, mask_, omake_, cursor_;
    QPixmap stretched_;
    Picture stretchedOf_{};
    QSize stretchedSize_;
};

}  // namespace vuxa::qt
