#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

#include "core/main_form.h"
#include "ui/qt/wheel_steps.h"

namespace vuxa {
class Game;
}

namespace vuxa::qt {

// PicGaid, the piece guide: the twelve guide images ImageGaid on white, painted from the form's
// state; a click with any button on a shown one is reported as guideClicked.
class GuideView : public QWidget {
    Q_OBJECT
public:
    GuideView(const Game& game, QWidget* parent = nullptr);
    const Game& game() const { return game_; }

    // The place of guide image i inside the inner area, in logical pixels of the designed size.
    static QRect guideRect(int i);
    static constexpr int kBorder = 2;
    // The player's size: drawn `factor` times as large, the pictures crisp at it.
    void setZoom(qreal factor);
    // The widget's point for a point of the inner area at the designed size.
    QPointF toWidget(const QPointF& inner) const {
        return (inner + QPointF(kBorder, kBorder)) * zoom_;
    }

signals:
    void guideClicked(int index);
    // A click on the cover of a paused game.
    void coverClicked();
    // Whole steps of the mouse wheel, up positive.
    void wheelTurned(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int guideAt(QPointF widgetPos) const;

    const Game& game_;
    const MainForm& form_;
    qreal zoom_ = 1;
    bool coverPressed_ = false;
    int pressed_ = -1;
    int lastPress_ = -1;  // the image the last press landed on
    WheelSteps wheel_;
    qreal cachedDpr_ = 0;
    std::array<QPixmap, kPieceCount> pictures_;
};

}  // namespace vuxa::qt
