#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

#include "core/main_form.h"

namespace vuxa::qt {

// The piece guide: twelve guide images on white; a click with any button on a shown one
// chooses it.
class GuideView : public QWidget {
    Q_OBJECT
public:
    GuideView(const MainForm& form, QWidget* parent = nullptr);

    void setClicked(std::function<void(int)> clicked) { clicked_ = std::move(clicked); }

    // The place of guide image i inside the inner area, in logical pixels.
    static QRect guideRect(int i);
    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int guideAt(QPointF widgetPos) const;

    const MainForm& form_;
    std::function<void(int)> clicked_;
    int pressed_ = -1;
    int lastPress_ = -1;  // the image the last press landed on
    qreal cachedDpr_ = 0;
    std::array<QPixmap, kPieceCount> pictures_;
};

}  // namespace vuxa::qt
