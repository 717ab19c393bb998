#include "ui/qt/board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "ui/form_main.h"
#include "ui/qt/pictures.h"
#include "ui/qt/qt_toolkit.h"

namespace vuxa::qt {
namespace {

constexpr int kInnerWidth = kBoardWidthTwips / 15;    // 320
constexpr int kInnerHeight = kBoardHeightTwips / 15;  // 192
// ImagePic reaches a little past the board: 4815 x 2895 twips.
const QRect kPictureRect(0, 0, 321, 193);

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

}  // namespace

BoardView::BoardView(FormMain& form, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), form_(form), tk_(toolkit) {
    setFixedSize(kInnerWidth + 2 * kBorder, kInnerHeight + 2 * kBorder);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(QStringLiteral("ゲーム枠"));
}

const QPixmap& BoardView::tile(PictureKind kind) {
    const qreal dpr = devicePixelRatioF();
    if (dpr != cachedDpr_) {
        cachedDpr_ = dpr;
        normal_ = pictures::normalTile(dpr);
        gray_ = pictures::grayTile(dpr);
        mask_ = pictures::dotScreen(dpr);
        omake_ = pictures::omakeTile(dpr);
        cursor_ = pictures::cursorTile(dpr);
        stretched_ = QPixmap();
    }
    switch (kind) {
        case PictureKind::Gray:
            return gray_;
        case PictureKind::Mask:
            return mask_;
        case PictureKind::Omake:
            return omake_;
        default:
            return normal_;
    }
}

const QPixmap& BoardView::cursorTile() {
    tile(PictureKind::Normal);
    return cursor_;
}

void BoardView::paintPicture(QPainter& p, const Picture& picture, const QRect& target) {
    switch (picture.kind) {
        case PictureKind::None:
            return;
        case PictureKind::Photo: {
            // Stretch once per picture and density, not on every repaint.
            const qreal dpr = devicePixelRatioF();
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
            p.drawPixmap(target.topLeft(), stretched_);
            return;
        }
        default: {
            // A plain tile stretched over the target is its flat colour.
            const QPixmap& t = tile(picture.kind);
            p.drawPixmap(target, t, QRectF(0, 0, t.width(), t.height()));
            return;
        }
    }
}

void BoardView::paintEvent(QPaintEvent*) {
    const MainForm& f = form_.game().form();
    QPainter p(this);
    pictures::paintSunkenBorder(p, rect());

    p.translate(kBorder, kBorder);
    p.setClipRect(0, 0, kInnerWidth, kInnerHeight);
    p.fillRect(0, 0, kInnerWidth, kInnerHeight, QColor(128, 128, 128));
    paintPicture(p, f.ImagePic, kPictureRect);
    for (int i = 0; i < kBoardCells; ++i) {
        const BoardCell& cell = f.ImageBase[i];
        if (cell.Visible && cell.picture.kind != PictureKind::None) {
            p.drawPixmap(QPoint((i % 10) * kCell, (i / 10) * kCell), tile(cell.picture.kind));
        }
    }
    const QColor line(192, 192, 192);
    for (int i = 0; i < kBoardCells; ++i) {
        const int x = (i % 10) * kCell;
        const int y = (i / 10) * kCell;
        if (f.PicGameLines[i] & kTopLine) {
            fillLine(p, QRect(x, y, kCell, 1), line);
        }
        if (f.PicGameLines[i] & kLeftLine) {
            fillLine(p, QRect(x, y, 1, kCell), line);
        }
    }
    const QPixmap& cursor = cursorTile();
    for (const CursorCell& c : f.PicturePeace) {
        if (c.Visible) {
            p.drawPixmap(QPointF(c.Left / 15.0, c.Top / 15.0), cursor);
        }
    }
}

BoardView::Hit BoardView::hitTest(QPointF at) const {
    const MainForm& f = form_.game().form();
    if (at.x() < 0 || at.y() < 0 || at.x() >= kInnerWidth || at.y() >= kInnerHeight) {
        return {};
    }
    const double tx = twips(at.x());
    const double ty = twips(at.y());
    for (int i = kBoxCells - 1; i >= 0; --i) {
        const CursorCell& c = f.PicturePeace[i];
        if (c.Visible && tx >= c.Left && tx < c.Left + kTwipsPerCell && ty >= c.Top &&
            ty < c.Top + kTwipsPerCell) {
            return {Hit::Cursor, i};
        }
    }
    const int cell = static_cast<int>(at.y()) / kCell * 10 + static_cast<int>(at.x()) / kCell;
    if (cell >= 0 && cell < kBoardCells && f.ImageBase[cell].Visible) {
        return {Hit::Cell, cell};
    }
    if (kPictureRect.contains(at.toPoint())) {
        return {Hit::Picture, 0};
    }
    return {};
}

void BoardView::cellPoint(int index, const QPointF& at, double& x, double& y) const {
    const CursorCell& c = form_.game().form().PicturePeace[index];
    x = twips(at.x()) - c.Left;
    y = twips(at.y()) - c.Top;
}

void BoardView::done() {
    update();
    if (changed_) {
        changed_();
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = inner(event->position());
    if (captured_) {
        // A second button while the first is held goes to the captured cell.
        lastPress_ = {Hit::Cursor, *captured_};
        double x, y;
        cellPoint(*captured_, at, x, y);
        form_.cursorPressed(*captured_, buttonNumber(event->button()), x, y);
        done();
        return;
    }
    const Hit hit = hitTest(at);
    lastPress_ = hit;
    switch (hit.kind) {
        case Hit::Cursor: {
            captured_ = static_cast<std::int16_t>(hit.index);
            double x, y;
            cellPoint(hit.index, at, x, y);
            form_.cursorPressed(*captured_, buttonNumber(event->button()), x, y);
            done();
            break;
        }
        case Hit::Cell:
            pressedCell_ = hit.index;
            break;
        case Hit::Picture:
            form_.ImagePic_MouseDown(twips(at.x()), twips(at.y()));
            done();
            break;
        case Hit::None:
            break;
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = inner(event->position());
    std::optional<std::int16_t> target = captured_;
    if (!target) {
        const Hit hit = hitTest(at);
        if (hit.kind != Hit::Cursor) {
            return;
        }
        target = static_cast<std::int16_t>(hit.index);
    }
    if (form_.Dragging != 1) {
        return;  // nothing would move: spare the repaint
    }
    double x, y;
    cellPoint(*target, at, x, y);
    form_.cursorMoved(*target, x, y);
    done();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = inner(event->position());
    if (captured_) {
        const std::int16_t index = *captured_;
        if (event->buttons() == Qt::NoButton) {
            captured_.reset();
        }
        form_.cursorReleased(index);
        done();
        return;
    }
    if (pressedCell_ >= 0) {
        const int pressed = pressedCell_;
        pressedCell_ = -1;
        const Hit hit = hitTest(at);
        if (hit.kind == Hit::Cell && hit.index == pressed) {
            form_.game().imageBase_Click(static_cast<std::int16_t>(pressed));
            done();
        }
    }
}

void BoardView::leaveEvent(QEvent*) {
    // A press on another widget can be the first of Qt's pair; it landed on no control here.
    lastPress_ = {};
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    const Hit hit = captured_ ? Hit{Hit::Cursor, *captured_} : hitTest(inner(event->position()));
    if (hit != lastPress_) {
        if (lastPress_.kind == Hit::Cursor && hit.kind != Hit::Cursor &&
            !form_.game().form().PicturePeace[lastPress_.index].Visible) {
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
        captured_ = static_cast<std::int16_t>(hit.index);
        form_.cursorDoubleClicked(*captured_);
        done();
    }
}

}  // namespace vuxa::qt
