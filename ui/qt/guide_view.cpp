#include "ui/qt/guide_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include <utility>

#include "core/game.h"
#include "ui/qt/pictures/pictures.h"

namespace vuxa::qt {
namespace {

constexpr int kLeft[kPieceCount] = {60, 480, 960,  1440, 1920, 2340,
                                    60, 540, 1020, 1500, 1920, 2340};
constexpr int kTop[kPieceCount] = {0, 0, 0, 0, 0, 0, 480, 480, 480, 480, 480, 480};

constexpr QSize kDesignedSize(2895 / kTwipsPerPixel, 1035 / kTwipsPerPixel);

}  // namespace

GuideView::GuideView(const Game& game, QWidget* parent)
    : QWidget(parent), game_(game), form_(game.form()) {
    setFixedSize(kDesignedSize);
    setAccessibleName(QCoreApplication::translate("vuxa::qt::GuideView", "ピースガイド"));
    setCursor(Qt::PointingHandCursor);
}

QRect GuideView::guideRect(int i) {
    return QRect(kLeft[i] / kTwipsPerPixel, kTop[i] / kTwipsPerPixel, 32, 32);
}

void GuideView::setZoom(qreal factor) {
    if (factor == zoom_) {
        return;
    }
    zoom_ = factor;
    setFixedSize(qRound(kDesignedSize.width() * zoom_), qRound(kDesignedSize.height() * zoom_));
    cachedDpr_ = 0;
    update();
}

void GuideView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(zoom_, zoom_);
    const int w = kDesignedSize.width();
    const int h = kDesignedSize.height();
    const QRect all(QPoint(), kDesignedSize);
    p.fillRect(all, Qt::white);
    pictures::paintSunkenBorder(p, all);
    if (form_.menuPause.Checked) {
        // Which pieces are left is part of the position: the cover hides it too.
        p.fillRect(all.adjusted(kBorder, kBorder, -kBorder, -kBorder), QColor(128, 128, 128));
        return;
    }
    // Drawn at the density of a designed pixel, so that the painter's zoom shows them 1:1.
    const qreal dpr = devicePixelRatioF() * zoom_;
    if (dpr != cachedDpr_) {
        cachedDpr_ = dpr;
        for (int i = 0; i < kPieceCount; ++i) {
            pictures_[i] = pictures::guide(i, dpr);
        }
    }
    p.translate(kBorder, kBorder);
    p.setClipRect(0, 0, w - 2 * kBorder, h - 2 * kBorder);
    for (int i = 0; i < kPieceCount; ++i) {
        if (form_.ImageGaid[i].Visible) {
            p.drawPixmap(guideRect(i).topLeft(), pictures_[i]);
        }
    }
    // The piece a hint named, over its neighbours.
    for (int i = 0; i < kPieceCount; ++i) {
        if (form_.ImageGaid[i].Visible && form_.ImageGaid[i].Marked) {
            p.save();
            p.translate(guideRect(i).topLeft());
            pictures::paintGuideMark(p, i);
            p.restore();
        }
    }
}

int GuideView::guideAt(QPointF widgetPos) const {
    const QPointF designed = widgetPos / zoom_ - QPointF(kBorder, kBorder);
    // At a larger size each designed pixel is several: all of them belong to it.
    const QPoint at =
        zoom_ == 1 ? designed.toPoint() : QPoint(qFloor(designed.x()), qFloor(designed.y()));
    // The later image lies on top where two overlap (5 and 11 touch 4 and 10).
    for (int i = kPieceCount - 1; i >= 0; --i) {
        if (form_.ImageGaid[i].Visible && guideRect(i).contains(at)) {
            return i;
        }
    }
    return -1;
}

void GuideView::mousePressEvent(QMouseEvent* event) {
    coverPressed_ = form_.menuPause.Checked;
    if (coverPressed_) {
        pressed_ = lastPress_ = -1;
        return;
    }
    pressed_ = guideAt(event->position());
    lastPress_ = pressed_;
}

void GuideView::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(coverPressed_, false)) {
        if (form_.menuPause.Checked && rect().contains(event->position().toPoint())) {
            emit coverClicked();
        }
        return;
    }
    const int pressed = pressed_;
    pressed_ = -1;
    if (pressed >= 0 && guideAt(event->position()) == pressed) {
        emit guideClicked(pressed);
    }
}

void GuideView::leaveEvent(QEvent*) {
    // A press on another widget can be the first of Qt's pair; it landed on no image here.
    lastPress_ = -1;
}

void GuideView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on one image is one choice: its second press and release choose nothing.
    // A second press on another image is a click of its own.
    if (form_.menuPause.Checked || guideAt(event->position()) != lastPress_) {
        mousePressEvent(event);
    }
}

void GuideView::wheelEvent(QWheelEvent* event) {
    // Turns the cursor's piece, as players of other pentomino games expect of the wheel.
    if (const int steps = wheel_.take(event->angleDelta()); steps != 0) {
        emit wheelTurned(steps);
    }
    event->accept();
}

}  // namespace vuxa::qt
