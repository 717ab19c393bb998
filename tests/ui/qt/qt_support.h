#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/ui/qt/test_zoom.h"
#include "ui/qt/app.h"
#include "ui/qt/board_view.h"
#include "ui/qt/fonts.h"
#include "ui/qt/guide_view.h"

namespace vuxa::qt::test {

// Lets queued events run. QTest moves its event clock past the double-click interval after each
// release, so the next press starts a new click without waiting.
inline void settle() {
    QCoreApplication::processEvents();
}

// Makes the next press come half the real double-click interval after the last release, as a
// player's quick second press does, so Qt takes it as the second press of a double click.
inline void nextPressSoon() {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::lastMouseTimestamp += interval / 2 - QTest::mouseDoubleClickInterval;
}

// A board tile in the palette as designed, the one the window starts with.
inline QPixmap designedTile(pictures::Tile tile, qreal dpr) {
    return pictures::tile(tile, pictures::Palette::Designed, dpr);
}

// A whole program with its real window, its data and settings in temporary directories.
struct QtWorld {
    QTemporaryDir data;
    QTemporaryDir settings;
    std::unique_ptr<App> app;

    QtWorld() {
        setZoom(1);  // as in a new process: the designed size until the game chooses another
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        app = std::make_unique<App>(std::filesystem::path(data.path().toStdString()), data.path());
        app->toolkit.setEndHook([] {});
    }

    // Starts the program, then takes it to this run's size as the player's choice of it does.
    void start() {
        app->start();
        if (zoomPercent() != kDesignedZoom) {
            app->form.menuZoom_Click(zoomPercent());
            window().showChanges();
        }
    }

    MainWindow& window() { return *app->window; }
    // The game's state, read only: only its commands write it.
    const GameState& state() { return app->game.state(); }
    const MainForm& form() { return app->game.form(); }
    QWindow* handle() { return app->window->windowHandle(); }

    // Window coordinates of a point of the board's inner area (designed pixels).
    QPoint boardPoint(QPointF inner) {
        const QPointF border(BoardView::kBorder, BoardView::kBorder);
        return window().board()->mapTo(&window(), scaled(inner + border).toPoint());
    }
    // The first cursor cell the current piece shows.
    int shownCursorCell() {
        int i = 0;
        while (i < kBoxCells - 1 && !app->game.cursorCell(i).Visible) {
            ++i;
        }
        return i;
    }
    // The centre of cursor cell i as it lies now.
    QPoint cursorCentre(int i) { return boardPoint(cursorRect(i).center()); }
    // Cursor cell i as it lies now, in the board's inner area (designed pixels).
    QRectF cursorRect(int i) {
        const CursorCell c = app->game.cursorCell(i);
        return QRectF(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, BoardView::kCell,
                      BoardView::kCell);
    }
    QPoint cellCentre(int k) { return boardPoint(QPointF((k % 10) * 32 + 16, (k / 10) * 32 + 16)); }
    // Window coordinates of a point of the guide's inner area (designed pixels).
    QPoint guidePoint(QPointF inner) {
        const QPointF border(GuideView::kBorder, GuideView::kBorder);
        return window().guide()->mapTo(&window(), scaled(inner + border).toPoint());
    }
    QPoint guideCentre(int i) { return guidePoint(GuideView::guideRect(i).center()); }
    QPoint widgetCentre(const char* name) {
        auto* w = window().findChild<QWidget*>(QString::fromLatin1(name));
        return w->mapTo(&window(), w->rect().center());
    }
    void click(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(handle(), b, Qt::NoModifier, at);
        settle();
    }
    void clickWidget(const char* name) { click(widgetCentre(name)); }
};

// Answers the modal boxes that open from now on, one script step per box, in order, from inside
// their own event loops.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    bool finished() const { return next_ == steps_.size(); }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_.data() || finished()) {
            return;
        }
        last_ = modal;
        steps_[next_++](modal);
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};

inline ModalScript::Step press(QMessageBox::StandardButton button, QString* text = nullptr,
                               QString* title = nullptr) {
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (text) {
            *text = box->text();
        }
        if (title) {
            *title = box->windowTitle();
        }
        box->button(button)->click();
    };
}

inline ModalScript::Step type(const QString& name, QString* prompt = nullptr) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        if (prompt) {
            *prompt = dialog->labelText();
        }
        dialog->setTextValue(name);
        dialog->accept();
    };
}

}  // namespace vuxa::qt::test
