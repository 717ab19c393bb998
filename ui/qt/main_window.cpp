#include "ui/qt/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

#include "core/board_library.h"
#include "ui/form_main.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/board_view.h"
#include "ui/qt/fonts.h"
#include "ui/qt/guide_view.h"
#include "ui/qt/keyboard.h"
#include "ui/qt/looks.h"
#include "ui/qt/main_window_tables.h"
#include "ui/qt/message_label.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/qt_toolkit.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {
namespace {

QColor color(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The pictures' looks as the game's check items have them.
Looks looksOf(const Game& game) {
    return {game.lettersShown(),
            game.paletteChosen() ? pictures::Palette::Distinct : pictures::Palette::Designed};
}

// The window's inner area: light grey with the etched line under the menu bar.
class InnerArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        p.fillRect(0, 0, width(), 1, palette().color(QPalette::Shadow));
        p.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
    }
};

QFrame* frame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    setAccessibleRole(f, QAccessible::Separator);  // lines round a group of buttons, no control
    return f;
}

// Past 99 minutes the clock's text is wider than its box, which would scroll it to its end and
// show 166 minutes as 66. Condensed, it shows whole.
void setClockText(QLineEdit* box, const QString& text) {
    if (text.isEmpty()) {
        box->setText(text);  // nothing to fit: spare measuring the font
        return;
    }
    // The box's own font is its stretch alone: the rest is the window's, at the player's size.
    box->setFont(QFont());
    QFont font = box->font();
    font.setStretch(QFont::Unstretched);
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    // QLineEdit keeps two pixels free on either side of its text.
    const int room =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide > room && room > 0) {
        QFont narrowed;
        narrowed.setStretch(std::max(50, 100 * room / wide));
        box->setFont(narrowed);
    }
    box->setText(text);
}

// An item's caption with its keys beside it, as a menu shows a shortcut: every key the item
// answers to, where an action would show only its first. The keys themselves are the window's,
// so that they still reach the handler, which says why, while the item is greyed out.
QString withKeys(const QString& caption, const QList<QKeySequence>& keys) {
    QStringList shown;
    for (const QKeySequence& key : keys) {
        shown << key.toString(QKeySequence::NativeText);
    }
    return caption + QLatin1Char('\t') + shown.join(QStringLiteral(", "));
}

// The keys a row names, "; " between them.
QList<QKeySequence> keyList(const char* keys) {
    return keys == nullptr ? QList<QKeySequence>()
                           : QKeySequence::listFromString(QString::fromLatin1(keys));
}

}  // namespace

MainWindow::MainWindow(FormMain& form, QtToolkit& toolkit) : form_(form), tk_(toolkit) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("VUXA_Quintet"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    inner_ = new InnerArea(this);
    setAccessibleRole(inner_, QAccessible::Grouping);
    setCentralWidget(inner_);
    QPalette pal = inner_->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    inner_->setPalette(pal);

    for (const ControlRow& row : kControls) {
        addControl(row);
    }
    for (const ControlRow& row : kControls) {
        if (row.names != nullptr) {
            control<QLabel>(row.name)->setBuddy(control<QWidget>(row.names));
        }
    }
    // The controls that show the game's state besides the views.
    label1_ = control<QLabel>("Label1");
    comPatern_ = control<QPushButton>("ComPatern");
    toldWrites_ = form_.game().form().LabelMsg.writes();
    // While a screen reader listens the game's phrases are told through the line.
    tk_.setAnnouncer([this](const QString& phrase) { labelMsg_->announce(phrase); });
    tk_.setSpeechFailed([this] { offerSpeech(QtToolkit::speechAvailable()); });

    buildMenus();
    new KeyboardPlay(this, [this](const KeyCommand& command) {
        run([&] { perform(form_, command); });
        if (command.kind == KeyCommand::Kind::Choose) {
            board_->setFocus();  // as after a choice in the guide
        }
    });
    // The window opens with the board focused, so that Space fixes until the player tabs away.
    board_->setFocus();

    clockTimer_.setTimerType(Qt::PreciseTimer);
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, [this] { run([&] { form_.Counter_Timer(); }); });
    redraw_.setTimerType(Qt::PreciseTimer);
    redraw_.setInterval(500);
    // The board repaints only when the lines to draw differ from those shown: idle costs nothing.
    connect(&redraw_, &QTimer::timeout, this, [this] { run([&] { form_.Timer_Timer(); }); });

    setLooks(looksOf(form_.game()));
    layOut();
    form_.takeChanges();
    apply(Changes{Change::Board} | Change::Lines | Change::Cursor | Change::Guide |
          Change::Message | Change::Clock | Change::Menus | Change::Labels | Change::Timers |
          Change::Pictures);
}

template <typename Widget>
Widget* MainWindow::control(const char* name) const {
    auto* widget =
        inner_->findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(widget != nullptr);
    return widget;
}

QString MainWindow::translated(const Caption& caption) {
    return caption.source == nullptr ? QString() : tr(caption.source, caption.disambiguation);
}

void MainWindow::addControl(const ControlRow& row) {
    const QString name = QString::fromLatin1(row.name);
    const Twips& at = row.at;
    switch (row.kind) {
        case Control::Board:
            board_ = new BoardView(form_.game(), tk_, inner_);
            board_->setObjectName(name);
            connect(
                board_, &BoardView::cursorPressed, this,
                [this](int i, int button, double x, double y) {
                    run([&] { form_.cursorPressed(static_cast<std::int16_t>(i), button, x, y); });
                });
            connect(board_, &BoardView::cursorMoved, this, [this](int i, double x, double y) {
                run([&] { form_.cursorMoved(static_cast<std::int16_t>(i), x, y); });
            });
            connect(board_, &BoardView::cursorReleased, this, [this](int i) {
                run([&] { form_.cursorReleased(static_cast<std::int16_t>(i)); });
            });
            connect(board_, &BoardView::cursorDoubleClicked, this, [this](int i) {
                run([&] { form_.cursorDoubleClicked(static_cast<std::int16_t>(i)); });
            });
            connect(board_, &BoardView::cellClicked, this, [this](int i) {
                run([&] { form_.imageBase_Click(static_cast<std::int16_t>(i)); });
            });
            connect(board_, &BoardView::picturePressed, this,
                    [this](double x, double y) { run([&] { form_.ImagePic_MouseDown(x, y); }); });
            connect(board_, &BoardView::coverClicked, this,
                    [this] { run([&] { form_.menuPause_Click(); }); });
            connect(board_, &BoardView::wheelTurned, this,
                    [this](int steps) { run([&] { form_.wheelTurned(steps); }); });
            break;
        case Control::Frame:
            place(frame(inner_, row.name), at.left, at.top, at.width, at.height);
            break;
        case Control::Button: {
            QPushButton* b = button(row.name, at.left, at.top, at.width, at.height,
                                    translated(row.caption), translated(row.tip));
            if (row.accessibleName != nullptr) {
                b->setAccessibleName(tr(row.accessibleName));
            }
            if (row.description != nullptr) {
                b->setAccessibleDescription(tr(row.description));
            }
            if (row.glyph) {
                b->setIcon(pictures::buttonIcon(*row.glyph));
                iconButtons_.push_back(b);
            }
            connect(b, &QPushButton::clicked, this,
                    [this, pressed = row.pressed] { run([&] { pressed(form_); }); });
            break;
        }
        case Control::Label: {
            auto* label = new QLabel(translated(row.caption), inner_);
            label->setObjectName(name);
            place(label, at.left, at.top, at.width, at.height);
            break;
        }
        case Control::Guide:
            guide_ = new GuideView(form_.game(), inner_);
            guide_->setObjectName(name);
            connect(guide_, &GuideView::guideClicked, this, [this](int i) {
                run([&] { form_.imageGaid_Click(static_cast<std::int16_t>(i)); });
                board_->setFocus();
            });
            connect(guide_, &GuideView::coverClicked, this,
                    [this] { run([&] { form_.menuPause_Click(); }); });
            connect(guide_, &GuideView::wheelTurned, this,
                    [this](int steps) { run([&] { form_.wheelTurned(steps); }); });
            break;
        case Control::Clock:
            textSucor_ = new QLineEdit(inner_);
            // Locked before anything can ask for its accessible interface, which is chosen then.
            textSucor_->setReadOnly(true);
            textSucor_->setObjectName(name);
            place(textSucor_, at.left, at.top, at.width, at.height);
            textSucor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            textSucor_->setFocusPolicy(Qt::NoFocus);
            textSucor_->setAccessibleName(tr(row.accessibleName));
            break;
        case Control::Message:
            labelMsg_ = new MessageLabel(inner_);
            labelMsg_->setObjectName(name);
            place(labelMsg_, at.left, at.top, at.width, at.height);
            labelMsg_->setFrameShape(QFrame::Panel);
            labelMsg_->setFrameShadow(QFrame::Sunken);
            labelMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            labelMsg_->setWordWrap(true);
            labelMsg_->setAccessibleDescription(tr(row.description));
            break;
    }
}

QPushButton* MainWindow::button(const char* name, int left, int top, int width, int height,
                                const QString& caption, const QString& tooltip) {
    auto* b = new QPushButton(caption, inner_);
    b->setObjectName(QString::fromLatin1(name));
    place(b, left, top, width, height);
    // Reached by Tab only: a click leaves the focus where it was (the board, as a rule), so
    // that Space goes on fixing instead of pressing the button clicked last.
    b->setFocusPolicy(Qt::TabFocus);
    if (!tooltip.isEmpty()) {
        b->setToolTip(tooltip);
        b->setAccessibleName(caption.isEmpty() ? tooltip : caption);
        b->setAccessibleDescription(tooltip);
    }
    return b;
}

void MainWindow::place(QWidget* widget, int left, int top, int width, int height) {
    placed_.push_back({widget, QRect(left, top, width, height)});
}

void MainWindow::layOut() {
    const qreal factor = zoom();
    // The controls keep their places relative to the board: those beside it move with its right
    // edge, those below with its bottom; the message line stays under all of them. A board
    // narrower than the 6 x 10 stands in the middle of the 6 x 10's place. Under a board lower
    // than the 6 x 10 and wide enough to hold them, the start and end buttons stand beside the
    // guide, level with it: beside the board they would leave an empty band under the guide.
    const Board& board = form_.game().board();
    const int wider = (board.columns() - kStandardBoard.columns()) * kTwipsPerCell;
    const int dx = std::max(0, wider);
    const int dy = (board.rows() - kStandardBoard.rows()) * kTwipsPerCell;
    const bool startBelow = dy < 0 && dx >= kColumnWidth + kColumnGap;
    const auto placeOf = [&](const QRect& designed) {
        QRect at = designed;
        if (at.x() >= kRightColumn && at.y() >= kBelowBoard && startBelow) {
            at.translate(0, dy + kGuideTop - kBelowBoard);
        } else if (at.x() >= kRightColumn) {
            at.translate(dx, 0);
        } else if (at.y() >= kBelowBoard) {
            at.translate(0, dy);
        }
        return at;
    };
    // The message line keeps its designed distance under the lowest of them.
    QRect message;
    int designedBottom = kGuideTop + kGuideHeight;
    int bottom = designedBottom + dy;
    for (const Placed& p : placed_) {
        if (p.widget == labelMsg_) {
            message = p.twips;
        } else {
            designedBottom = std::max(designedBottom, p.twips.bottom() + 1);
            bottom = std::max(bottom, placeOf(p.twips).bottom() + 1);
        }
    }
    const int messageTop = bottom + message.y() - designedBottom;
    inner_->setFixedSize(zpx(7740 + dx), zpx(messageTop + 5085 - message.y()));
    for (const Placed& p : placed_) {
        const QRect at = p.widget == labelMsg_ ? QRect(message.x(), messageTop,
                                                       message.width() + dx, message.height())
                                               : placeOf(p.twips);
        p.widget->setGeometry(zoomedTwips(at.x(), at.y(), at.width(), at.height()));
        if (auto* f = qobject_cast<QFrame*>(p.widget);
            f != nullptr && f->frameShape() == QFrame::Box) {
            f->setLineWidth(std::max(1, zoomed(1)));
        }
    }
    board_->setZoom(factor);
    board_->shapeChanged();
    board_->move(zpx(315 + std::max(0, -wider) / 2), zpx(240));
    guide_->setZoom(factor);
    guide_->move(zpx(2280), zpx(kGuideTop + dy));
    for (QPushButton* b : iconButtons_) {
        b->setIconSize(QSize(zoomed(32), zoomed(32)));
    }
    // The window's own font reaches its controls and the menu bar; the menus are windows of
    // their own and take it one by one.
    const QFont font = msPGothic(9);
    setFont(font);
    for (QMenu* menu : findChildren<QMenu*>()) {
        menu->setFont(font);
    }
    label1_->setFont(msPGothic(9.75, true, true));
    setClockText(textSucor_, shown(form_.game().form().TextSucor.Text));
    // Fixed at each size; sized from what the controls now need, not from the last fixed size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    setFixedSize(sizeHint());
    keepOnScreen();
}

void MainWindow::keepOnScreen() {
    if (!isVisible() || screen() == nullptr) {
        return;
    }
    const QRect room = screen()->availableGeometry();
    QRect frame = frameGeometry();
    const QSize border = frame.size() - size();
    frame.setSize(size() + border);
    // The title bar stays in reach first: a window larger than the screen keeps its top left.
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) {
        move(left, top);
    }
}

void MainWindow::buildMenus() {
    addItems(nullptr, kMenuBar);
    // A menu is read by its title, which Qt does not give it; the bar by a name of its own.
    menuBar()->setAccessibleName(tr("メニューバー"));
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->setAccessibleName(menu->title());
    }
}

void MainWindow::addItems(QMenu* menu, std::span<const MenuRow> rows) {
    for (const MenuRow& row : rows) {
        switch (row.kind) {
            case Entry::Menu: {
                const QString title = tr(row.caption);
                QMenu* sub = menu != nullptr ? menu->addMenu(title) : menuBar()->addMenu(title);
                sub->setObjectName(QString::fromLatin1(row.name));
                if (row.opening == Opening::WantsTilings) {
                    connect(sub, &QMenu::aboutToShow, this, &MainWindow::tilingsWanted);
                }
                addItems(sub, row.items);
                if (row.opening == Opening::OffersSpeech) {
                    // Looked for as the menu opens, not at the start: most players never open it.
                    sub->setToolTipsVisible(true);
                    connect(sub, &QMenu::aboutToShow, this,
                            [this] { offerSpeech(QtToolkit::speechAvailable()); });
                }
                break;
            }
            case Entry::Separator:
                menu->addSeparator();
                break;
            case Entry::Item:
            case Entry::Check: {
                const auto run = [this, handler = row.handler, wanted = row.wanted] {
                    if (wanted != nullptr) {
                        emit(this->*wanted)();
                    } else {
                        handler(form_);
                    }
                };
                QAction* a = addItem(
                    menu, row.check != nullptr ? shown(Text(row.check->caption)) : tr(row.caption),
                    row.keys, row.told, run);
                a->setObjectName(QString::fromLatin1(row.name));
                a->setCheckable(row.check != nullptr);
                if (row.check != nullptr) {
                    checks_[indexOf(*row.check)] = a;
                }
                if (row.enabled != nullptr) {
                    greyed_.push_back({a, row.enabled});
                }
                break;
            }
            case Entry::Boards:
                for (const BoardChoice& choice : kBoardChoices) {
                    QAction* a = addItem(menu, shown(Text(choice.caption)), row.keys, row.told,
                                         [this, &choice] { form_.menuBoard_Click(*choice.board); });
                    a->setObjectName(
                        QStringLiteral("menuBoard%1").arg(QString::fromLatin1(choice.name)));
                    a->setCheckable(true);
                    menuBoards_.push_back(a);
                }
                break;
            case Entry::Zooms:
                for (const std::int16_t percent : kZoomPercents) {
                    // The keys of the list are the designed size's.
                    QAction* a = addItem(menu, QStringLiteral("%1%").arg(percent),
                                         percent == kDesignedZoom ? row.keys : Keys{}, row.told,
                                         [this, percent] { form_.menuZoom_Click(percent); });
                    a->setObjectName(QStringLiteral("menuZoom%1").arg(percent));
                    a->setCheckable(true);
                    menuZoom_.push_back(a);
                }
                break;
        }
    }
}

QAction* MainWindow::addItem(QMenu* menu, const QString& caption, const Keys& keys, bool told,
                             const std::function<void()>& handler) {
    QList<QKeySequence> shownKeys = keyList(keys.shown);
    if (shownKeys.isEmpty() && keys.platform != QKeySequence::UnknownKey) {
        shownKeys << QKeySequence(keys.platform);
    }
    QAction* a = menu->addAction(shownKeys.isEmpty() ? caption : withKeys(caption, shownKeys));
    connect(a, &QAction::triggered, this, [this, handler, a, told] {
        run(handler);
        // A check item ticks itself when triggered; the game's state says whether it is.
        syncChecks();
        if (told) {
            tellSwitch(a);
        }
    });
    // The keys, in this window only: they reach the handler also while the item is greyed out,
    // so that the handler can say why nothing happens.
    QList<QKeySequence> distinct;  // one key twice would make its shortcut ambiguous
    for (const QKeySequence& k :
         QKeySequence::keyBindings(keys.platform) + shownKeys + keyList(keys.more)) {
        if (!k.isEmpty() && !distinct.contains(k)) {
            distinct << k;
        }
    }
    if (!distinct.isEmpty()) {
        auto* key = new QAction(this);
        key->setShortcuts(distinct);
        connect(key, &QAction::triggered, this, [this, handler] { run(handler); });
        addAction(key);
    }
    return a;
}

template <typename Handler>
void MainWindow::run(Handler handler) {
    handler();
    form_.afterEvent();
    showChanges();
}

void MainWindow::playBoard(const Board& board, const std::string& name) {
    raise();
    activateWindow();
    run([this, board, name] { form_.playBoard(board, name); });
}

void MainWindow::showChanges() {
    apply(form_.takeChanges());
    // The front's history and the pause follow from every handler: asked after each.
    for (const auto& [item, enabled] : greyed_) {
        item->setEnabled((form_.*enabled)());
    }
    // A message written again (a refusal repeated) is told again, as a new one is.
    if (const std::uint32_t writes = form_.game().form().LabelMsg.writes(); writes != toldWrites_) {
        toldWrites_ = writes;
        labelMsg_->written(shown(form_.game().form().LabelMsg.message()));
    }
    labelMsg_->tell();
}

void MainWindow::apply(Changes changes) {
    const MainForm& f = form_.game().form();
    if (changes.has(Change::Labels)) {
        label1_->setText(shown(f.Label1.Caption));
        QPalette pal = label1_->palette();
        pal.setColor(QPalette::WindowText, color(f.Label1.ForeColor));
        label1_->setPalette(pal);
        label1_->setVisible(f.Label1.Visible);
        comPatern_->setVisible(f.ComPatern.Visible);
    }
    if (changes.has(Change::Clock)) {
        setClockText(textSucor_, shown(f.TextSucor.Text));
        const GameState& g = form_.game().state();
        textSucor_->setAccessibleDescription(
            clockInWords(!f.TextSucor.Text.empty(), g.Minutes, g.Seconds));
    }
    if (changes.has(Change::Message)) {
        labelMsg_->showMessage(shown(f.LabelMsg.message()));
    }
    if (changes.has(Change::Menus) || changes.has(Change::Zoom) || changes.has(Change::Shape)) {
        syncChecks();
    }
    if (changes.has(Change::Shape)) {
        setWindowTitle(boardWindowTitle());
        if (!changes.has(Change::Zoom)) {
            layOut();
        }
        tk_.boardChanged();
    }
    if (changes.has(Change::Zoom)) {
        setZoom(f.Zoom / 100.0);
        layOut();
        tk_.zoomChanged();
    }
    if (changes.has(Change::Looks)) {
        setLooks(looksOf(form_.game()));
        board_->boardChanged();
        guide_->update();
        tk_.looksChanged();
        emit looksChanged();
    }
    if (changes.has(Change::Cover)) {
        board_->boardChanged();
        guide_->update();
    }
    if (changes.has(Change::Timers)) {
        // A start of a running clock begins a whole second anew: keeping the old phase would let
        // the first second come at once and score a game a second short.
        if (f.Counter.Enabled &&
            (!clockTimer_.isActive() || f.Counter.generation != clockGeneration_)) {
            clockTimer_.start();
        } else if (!f.Counter.Enabled && clockTimer_.isActive()) {
            clockTimer_.stop();
        }
        clockGeneration_ = f.Counter.generation;
        if (f.Timer.Enabled != redraw_.isActive()) {
            f.Timer.Enabled ? redraw_.start() : redraw_.stop();
        }
    }
    if (changes.has(Change::Board) || changes.has(Change::Lines) || changes.has(Change::Pictures)) {
        board_->boardChanged();
    } else if (changes.has(Change::Cursor)) {
        board_->cursorChanged();
    }
    if (changes.has(Change::Guide)) {
        guide_->update();
    }
    if (changes.has(Change::Guide) || changes.has(Change::Cursor) || changes.has(Change::Cover) ||
        changes.has(Change::Board)) {
        guideAccessibilityChanged(guide_);
    }
}

void MainWindow::offerSpeech(bool available) {
    // An engine that failed says why; switched off and on again, a new one tries again.
    const QString failure = tk_.speechFailure();
    QAction* speech = checks_[indexOf(checkItem("menuSpeech"))];
    // Switched on already, it can still be switched off.
    speech->setEnabled((available && failure.isEmpty()) || speech->isChecked());
    speech->setToolTip(
        !failure.isEmpty() ? tr("音声合成エンジンが使えません：%1").arg(failure)
        : available        ? QString()
                           : tr("音声合成エンジンがありません（speech-dispatcher を入れると使えます）"));
}

void MainWindow::tellSwitch(const QAction* item) {
    labelMsg_->announce(item->isChecked() ? tr("%1：オン").arg(item->text())
                                          : tr("%1：オフ").arg(item->text()));
    labelMsg_->tell();
}

QString MainWindow::boardWindowTitle() const {
    const Board& board = form_.game().board();
    if (board == kStandardBoard) {
        return QStringLiteral("VUXA_Quintet");
    }
    return QStringLiteral("VUXA_Quintet ") + boardShownName(board, form_.boardTitle());
}

void MainWindow::syncChecks() {
    const MainForm& f = form_.game().form();
    for (std::size_t k = 0; k < kCheckItems.size(); ++k) {
        checks_[k]->setChecked((f.*kCheckItems[k].shows).Checked);
    }
    tk_.setSpeaking(f.menuSpeech.Checked);
    for (std::size_t k = 0; k < menuZoom_.size(); ++k) {
        menuZoom_[k]->setChecked(kZoomPercents[k] == f.Zoom);
    }
    for (std::size_t k = 0; k < menuBoards_.size(); ++k) {
        menuBoards_[k]->setChecked(*kBoardChoices[k].board == form_.game().board());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box saves nothing; the program ends once its other windows are closed too.
    redraw_.stop();
    clockTimer_.stop();
    event->accept();
}

}  // namespace vuxa::qt
