#include "ui/qt/guide_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <array>

#include "core/game.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/board_view.h"
#include "ui/qt/game_accessibility_parts.h"
#include "ui/qt/guide_view.h"

namespace vuxa::qt {
namespace {

// The pieces both the board's table and the guide's buttons are made of.
using namespace accessible;

// A guide button whose piece lies on the board (its picture is hidden).
const char* const kPlaced = QT_TRANSLATE_NOOP("vuxa::qt::GuideView", "置いてあります");
// The guide button of the piece a hint named, its picture marked.
const char* const kNamed =
    QT_TRANSLATE_NOOP("vuxa::qt::GuideView", "ヒント：左上の空きに入るピースです");

// What a guide button shows of its piece.
struct GuideLook {
    bool checked = false;
    bool shown = true;
    QString description;
    friend bool operator==(const GuideLook&, const GuideLook&) = default;
};

GuideLook lookOf(const GuideView& guide, int piece) {
    const Game& game = guide.game();
    const GameState& g = game.state();
    GuideLook look;
    look.shown = guide.isVisible();
    if (game.paused()) {
        look.description = BoardView::pausedText();  // the cover hides which pieces are left
        return look;
    }
    const bool pictured = game.form().ImageGaid[static_cast<std::size_t>(piece)].Visible;
    if (practice(game)) {
        // The pictures are the outlines to fill: the one being filled is chosen, and a piece
        // without an outline shows none.
        look.checked = g.InGame != 0 && g.TargetNo == piece;
        look.shown = look.shown && pictured;
        return look;
    }
    look.checked = game.form().PicturePeace.Shown && g.CurPiece == piece;
    if (!pictured) {
        look.description = QCoreApplication::translate("vuxa::qt::GuideView", kPlaced);
    } else if (game.form().ImageGaid[static_cast<std::size_t>(piece)].Marked) {
        look.description = QCoreApplication::translate("vuxa::qt::GuideView", kNamed);
    }
    return look;
}

// What a click on guide picture `piece` does, as the view reports it: on the cover the pause
// ends, on a shown picture its piece is chosen, elsewhere nothing.
void pressGuide(GuideView* guide, int piece) {
    const Game& game = guide->game();
    if (game.paused()) {
        emit guide->coverClicked();
    } else if (game.form().ImageGaid[static_cast<std::size_t>(piece)].Visible) {
        emit guide->guideClicked(piece);
    }
}

class GuideButton final : public Leaf, public QAccessibleActionInterface {
public:
    GuideButton(GuideView* guide, int piece) : guide_(guide), piece_(piece) {}

    const GuideView* guide() const { return guide_.data(); }
    int piece() const { return piece_; }

    bool isValid() const override { return guide_ != nullptr; }
    QWindow* window() const override { return windowOf(guide_); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(guide_.data());
    }
    QString text(QAccessible::Text type) const override {
        if (!isValid()) {
            return {};
        }
        switch (type) {
            case QAccessible::Name:
                return letter(piece_);
            case QAccessible::Description:
                return lookOf(*guide_, piece_).description;
            default:
                return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRectF at(GuideView::guideRect(piece_));
        return onScreen(guide_,
                        QRectF(guide_->toWidget(at.topLeft()), guide_->toWidget(at.bottomRight())));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State liveState() const override {
        QAccessible::State s;
        const GuideLook look = lookOf(*guide_, piece_);
        s.checkable = true;
        s.checked = look.checked;
        s.invisible = !look.shown;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Queued, as a button's own press is: a box the choice opens runs from the event loop, not
    // inside the caller's request.
    void doAction(const QString& name) override {
        if (name != pressAction() || guide_ == nullptr) {
            return;
        }
        QMetaObject::invokeMethod(
            guide_.data(), [guide = guide_, piece = piece_] { pressGuide(guide.data(), piece); },
            Qt::QueuedConnection);
    }
    // The letter key chooses the piece too.
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{letter(piece_)} : QStringList{};
    }

private:
    QPointer<GuideView> guide_;
    int piece_;
};

// The guide: its twelve pictures as buttons, in the order they are drawn (row by row, the
// pieces' order).
class GuideGroup final : public QAccessibleWidget {
public:
    explicit GuideGroup(GuideView* guide)
        : QAccessibleWidget(guide, QAccessible::Grouping), key_(guide) {
        made<GuideGroup>().insert(key_, this);
        buttons_.reset(kPieceCount);
        for (int p = 0; p < kPieceCount; ++p) {
            looks_[static_cast<std::size_t>(p)] = lookOf(*guide, p);
        }
    }
    ~GuideGroup() override { made<GuideGroup>().remove(key_); }

    int childCount() const override { return buttons_.count(); }
    QAccessibleInterface* child(int index) const override {
        return buttons_.at(index, [&] { return new GuideButton(view(), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* button = dynamic_cast<const GuideButton*>(child);
        return button != nullptr && button->guide() == view() ? button->piece() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int p = kPieceCount - 1; p >= 0; --p) {  // the later picture lies on top
            QAccessibleInterface* button = child(p);
            if (button != nullptr && !button->state().invisible && button->rect().contains(x, y)) {
                return button;
            }
        }
        return nullptr;
    }

    // Tells each button's change since the last call: chosen or not, its description, shown.
    void update() {
        const GuideView* guide = view();
        if (guide == nullptr || !QAccessible::isActive()) {
            return;
        }
        for (int p = 0; p < kPieceCount; ++p) {
            GuideLook now = lookOf(*guide, p);
            GuideLook& was = looks_[static_cast<std::size_t>(p)];
            if (now == was) {
                continue;
            }
            QAccessibleInterface* button = child(p);
            if (now.shown != was.shown) {
                send(button, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            }
            if (now.checked != was.checked) {
                QAccessible::State changed;
                changed.checked = true;
                QAccessibleStateChangeEvent event(button, changed);
                QAccessible::updateAccessibility(&event);
            }
            if (now.description != was.description) {
                send(button, QAccessible::DescriptionChanged);
            }
            was = std::move(now);
        }
    }

private:
    GuideView* view() const { return static_cast<GuideView*>(widget()); }

    const QObject* key_;
    mutable Children buttons_;
    std::array<GuideLook, kPieceCount> looks_;
};

}  // namespace

QAccessibleInterface* guideAccessible(GuideView* guide) {
    return new GuideGroup(guide);
}

void guideAccessibilityChanged(GuideView* guide) {
    accessible::tellChanges<GuideGroup>(guide);
}

}  // namespace vuxa::qt
