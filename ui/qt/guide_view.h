#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

#include "core/main_form.h"

namespace vuxa::qt {

// PicGaid, the piece guide: the twelve guide images ImageGaid on white, painted from the form's
// state; a click with any button on a shown one is reported as guideClicked.
class GuideView : public QWidget {
    Q_OBJECT
public:
    GuideView(const MainForm& form, QWidget* parent = nullptr);

    // The place of guide image i inside the inner area, in logical pixels.
    static QRect guideRect(int i);
    static constexpr int kBorder = 2;

signals:
    void guideClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int guideAt(QPointF widgetPos) const;

    const MainForm& form_;
    int pressed_ = -1;
    int lastPress_ = -1;  // the image the last press landed on
    qreal cachedDpr_ = 0;
    std::array<QPixmap, kPieceCount> pictures_;
};

}  // namespace vuxa::qt
