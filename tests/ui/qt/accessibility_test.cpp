// What assistive technology finds in the game: every window's tree, the board as a table of its
// cells, the guide as piece buttons, and a whole game played through them alone.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QtTest>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <set>

#include "records/scores.h"
#include "tests/support/tiling.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/qt/board_windows.h"
#include "ui/settings.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

// ---- Listening as a screen reader does ----

// An event as the platform's bridge receives it: what kind, about which interface.
struct Heard {
    QAccessible::Event type;
    QAccessible::Id target;
    QAccessible::State changed;  // for StateChanged
    QString name;                // the target's name as the event came (what a show tells)
};
std::vector<Heard>& heard() {
    static std::vector<Heard> events;
    return events;
}

void record(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::Focus:
        case QAccessible::StateChanged:
        case QAccessible::ObjectShow:
        case QAccessible::TableModelChanged: {
            Heard h{event->type(), event->uniqueId(), {}, {}};
            if (QAccessibleInterface* target = event->accessibleInterface()) {
                h.name = target->text(QAccessible::Name);
            }
            if (event->type() == QAccessible::StateChanged) {
                h.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
            }
            heard().push_back(h);
            break;
        }
        default:
            break;
    }
}

// As when a screen reader runs: the toolkit sends its events, and this process hears them.
void listen() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(record);
}

// The events of a kind about an interface since the last clear.
int heardOf(QAccessible::Event type, QAccessibleInterface* target) {
    const QAccessible::Id id = QAccessible::uniqueId(target);
    return static_cast<int>(std::count_if(heard().begin(), heard().end(), [&](const Heard& h) {
        return h.type == type && h.target == id;
    }));
}

// What the notifications told since the last clear, in order.
QStringList notified() {
    QStringList out;
    for (const Heard& h : heard()) {
        QAccessibleInterface* target = QAccessible::accessibleInterface(h.target);
        if (h.type == QAccessible::ObjectShow && target != nullptr &&
            target->role() == QAccessible::Notification) {
            out << h.name;
        }
    }
    return out;
}

// The last interface given the accessible focus since the last clear.
QAccessible::Id lastFocus() {
    for (auto it = heard().rbegin(); it != heard().rend(); ++it) {
        if (it->type == QAccessible::Focus) {
            return it->target;
        }
    }
    return 0;
}

// ---- Reading the trees ----

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

void walk(QAccessibleInterface* a, const std::function<bool(QAccessibleInterface*)>& visit) {
    if (a == nullptr || !visit(a)) {
        return;
    }
    for (int i = 0; i < a->childCount(); ++i) {
        walk(a->child(i), visit);
    }
}

QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role,
                           const QString& name) {
    QAccessibleInterface* found = nullptr;
    walk(root, [&](QAccessibleInterface* a) {
        if (found == nullptr && a->role() == role && a->text(QAccessible::Name) == name) {
            found = a;
        }
        return found == nullptr;
    });
    return found;
}

// What a screen reader would be left to guess at in a window: a window without a window's
// role, a control read as a filler (Qt's client) or as nothing, a control without a name. A
// hidden control is not read (but a menu's items are, which show only when it opens); a
// separator and a pure group need no name, nor does a label that shows nothing.
QStringList unclear(QWidget* window) {
    QStringList found;
    QAccessibleInterface* top = of(window);
    if (top == nullptr) {
        return {QStringLiteral("no interface")};
    }
    const QAccessible::Role role = top->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog &&
        role != QAccessible::AlertMessage) {
        found << QStringLiteral("window read as ") + roleName(role);
    }
    std::function<void(QAccessibleInterface*, const QString&)> visit = [&](QAccessibleInterface* a,
                                                                           const QString& path) {
        const QAccessible::Role r = a->role();
        const bool menu = r == QAccessible::PopupMenu || r == QAccessible::MenuItem ||
                          r == QAccessible::Separator;
        if (a->state().invisible && !menu) {
            return;
        }
        const QString name = a->text(QAccessible::Name);
        const QString here =
            path + QLatin1Char('/') + roleName(r) + QLatin1Char('[') + name + QLatin1Char(']') +
            (a->object() ? QLatin1Char(' ') + a->object()->objectName() : QString());
        // Qt's own corner of a table (above the row headers, even hidden ones) is a pane with no
        // object and no name, which no control of ours can name; screen readers pass it by.
        const bool tableCorner = r == QAccessible::Pane && a->object() == nullptr &&
                                 a->parent() != nullptr &&
                                 a->parent()->role() == QAccessible::Table;
        if (tableCorner) {
            return;
        }
        if (r == QAccessible::NoRole || r == QAccessible::Client || r == QAccessible::Whitespace) {
            found << here;
        } else if (name.isEmpty() && r != QAccessible::Separator && r != QAccessible::Grouping &&
                   r != QAccessible::StaticText) {
            found << here;
        }
        for (int i = 0; i < a->childCount(); ++i) {
            visit(a->child(i), here);
        }
    };
    for (int i = 0; i < top->childCount(); ++i) {
        visit(top->child(i), roleName(role));
    }
    return found;
}

// A box's button by the start of its name ("いいえ(N)": Qt's own captions carry their keys).
QAccessibleInterface* button(QWidget* box, const QString& caption) {
    QAccessibleInterface* found = nullptr;
    walk(of(box), [&](QAccessibleInterface* a) {
        if (found == nullptr && a->role() == QAccessible::Button &&
            a->text(QAccessible::Name).startsWith(caption)) {
            found = a;
        }
        return found == nullptr;
    });
    return found;
}

// Whether the application's tree still lists a window.
bool inTree(const QObject* window) {
    QAccessibleInterface* application = of(qApp);
    for (int i = 0; i < application->childCount(); ++i) {
        if (application->child(i)->object() == window) {
            return true;
        }
    }
    return false;
}

// What a press of a control does through its interface, as a screen reader asks.
bool press(QAccessibleInterface* control) {
    QAccessibleActionInterface* action = control ? control->actionInterface() : nullptr;
    if (action == nullptr ||
        !action->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    action->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// ---- The board's table ----

struct BoardReader {
    QtWorld& w;

    QAccessibleInterface* table() { return of(w.window().board()); }
    QAccessibleInterface* guide() { return of(w.window().guide()); }
    QAccessibleInterface* cell(int k) { return table()->child(k); }
    QString name(int k) { return cell(k)->text(QAccessible::Name); }
    QStringList names() {
        QStringList out;
        for (int k = 0; k < table()->childCount(); ++k) {
            out << name(k);
        }
        return out;
    }
    // The cells the cursor's piece lies over, as their names tell.
    std::set<int> cursor() {
        std::set<int> out;
        for (int k = 0; k < table()->childCount(); ++k) {
            if (name(k).startsWith(QStringLiteral("カーソル："))) {
                out.insert(k);
            }
        }
        return out;
    }
    QAccessibleInterface* guideButton(char letter) {
        return find(guide(), QAccessible::Button, QString(QLatin1Char(letter)));
    }
    // The cells whose change was told since the last clear.
    std::set<int> told() {
        std::set<int> out;
        for (const Heard& h : heard()) {
            QAccessibleInterface* target = QAccessible::accessibleInterface(h.target);
            if (h.type == QAccessible::NameChanged && target != nullptr &&
                target->parent() == table()) {
                out.insert(table()->indexOfChild(target));
            }
        }
        return out;
    }
    void key(int key) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        settle();
    }
};

std::set<int> differing(const QStringList& before, const QStringList& after) {
    std::set<int> out;
    for (int k = 0; k < std::min(before.size(), after.size()); ++k) {
        if (before[k] != after[k]) {
            out.insert(k);
        }
    }
    return out;
}

std::set<int> shifted(const std::set<int>& cells, int by) {
    std::set<int> out;
    for (const int k : cells) {
        out.insert(k + by);
    }
    return out;
}

using Open = std::function<QStringList(QtWorld&)>;

// A secondary window opened from its menu item, walked, then closed by its close button.
QStringList secondary(QtWorld& w, const char* item, Window which) {
    w.window().findChild<QAction*>(QString::fromLatin1(item))->trigger();
    QPointer<QWidget> window = w.app->toolkit.window(which);
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        return {QStringLiteral("did not open")};
    }
    QStringList found = unclear(window);
    if (!press(find(of(window), QAccessible::Button, QStringLiteral("閉じる")))) {
        found << QStringLiteral("no close button");
    }
    if (!QTest::qWaitFor([&] { return window == nullptr || !inTree(window); })) {
        found << QStringLiteral("still in the tree once closed");
    }
    return found;
}

// Answers a box by pressing its button through the button's interface; a box without that
// button is closed all the same, so that the test goes on to fail rather than wait.
bool answer(QWidget* box, const QString& caption) {
    if (press(button(box, caption))) {
        return true;
    }
    box->close();
    return false;
}

// A modal box the game opens, walked from inside it, then answered by its button `caption`.
QStringList modal(const std::function<void()>& open, const QString& caption) {
    QStringList found;
    QPointer<QWidget> box;
    ModalScript script({[&](QWidget* m) {
        box = m;
        found = unclear(m);
        if (!answer(m, caption)) {
            found << QStringLiteral("no button ") + caption;
        }
    }});
    open();
    if (!QTest::qWaitFor([&] { return script.finished(); })) {
        found << QStringLiteral("did not open");
    }
    if (!QTest::qWaitFor([&] { return box == nullptr || !inTree(box); })) {
        found << QStringLiteral("still in the tree once answered");
    }
    return found;
}

}  // namespace

Q_DECLARE_METATYPE(Open)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        listen();  // from before the first window, as when a screen reader runs at start-up
    }
    void init() { heard().clear(); }

    // Every window as the game opens it: each control named, each read as what it is, each
    // window a window, and gone from the tree once closed.
    void everyControlIsNamed_data() {
        QTest::addColumn<Open>("open");
        QTest::newRow("main window, in a game") << Open([](QtWorld& w) {
            w.clickWidget("ComStart");
            return unclear(&w.window());
        });
        QTest::newRow("splash") << Open([](QtWorld& w) {
            w.app->toolkit.showWindow(Window::Startup);
            QPointer<QWidget> splash = w.app->toolkit.window(Window::Startup);
            QStringList found = unclear(splash);
            w.app->toolkit.unloadWindow(Window::Startup);
            if (splash != nullptr && inTree(splash)) {
                found << QStringLiteral("still in the tree once unloaded");
            }
            return found;
        });
        QTest::newRow("how to play")
            << Open([](QtWorld& w) { return secondary(w, "menuGame", Window::Gaid); });
        QTest::newRow("version") << Open(
            [](QtWorld& w) { return secondary(w, "menuVer", Window::Version); });
        QTest::newRow("keys") << Open(
            [](QtWorld& w) { return secondary(w, "menuKeys", Window::Keys); });
        QTest::newRow("score list")
            << Open([](QtWorld& w) { return secondary(w, "menuScor", Window::Sucor); });
        QTest::newRow("collection")
            << Open([](QtWorld& w) { return secondary(w, "menuCollection", Window::Collection); });
        QTest::newRow("statistics") << Open([](QtWorld& w) {
            // Games to show, so that the figures, the charts' tables and the calendar are there.
            QFile history(w.data.filePath(QStringLiteral("HISTORY.log")));
            if (!history.open(QIODevice::WriteOnly)) {
                return QStringList{QStringLiteral("no history written")};
            }
            history.write(
                "2027-01-02T09:05 6x10 normal 83 0 2 completed\r\n"
                "2027-01-03T09:05 6x10 normal 95 1 0 completed\r\n"
                "2027-01-03T10:00 6x10 daily 40 0 0 completed\r\n");
            history.close();
            return secondary(w, "menuStatistics", Window::Statistics);
        });
        QTest::newRow("board library") << Open([](QtWorld& w) {
            w.window().findChild<QAction*>(QStringLiteral("menuBoardLibrary"))->trigger();
            QWidget* window = w.app->boardWindows->library();
            return window != nullptr && QTest::qWaitForWindowExposed(window)
                       ? unclear(window)
                       : QStringList{QStringLiteral("did not open")};
        });
        QTest::newRow("board editor") << Open([](QtWorld& w) {
            w.window().findChild<QAction*>(QStringLiteral("menuBoardEditor"))->trigger();
            QWidget* window = w.app->boardWindows->editor();
            return window != nullptr && QTest::qWaitForWindowExposed(window)
                       ? unclear(window)
                       : QStringList{QStringLiteral("did not open")};
        });
        QTest::newRow("question box") << Open([](QtWorld& w) {
            QAccessibleInterface* end =
                find(of(&w.window()), QAccessible::Button, QStringLiteral("終了"));
            return modal([&] { QVERIFY(press(end)); }, QStringLiteral("いいえ"));
        });
        QTest::newRow("name box") << Open([](QtWorld& w) {
            return modal(
                [&] { w.app->toolkit.inputBox(msg::kNamePrompt, msg::kNameTitle, "", kNameBytes); },
                QStringLiteral("OK"));
        });
    }
    void everyControlIsNamed() {
        QFETCH(Open, open);
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        const QStringList found = open(w);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    // The controls say what they do; the clock says its time in words.
    void controlsSayWhatTheyDo() {
        QtWorld w;
        w.start();
        const struct {
            const char* control;
            const char* name;
            const char* description;
        } rows[] = {
            {"ComMove1_0", "上方向に移動", "上方向に移動"},
            {"ComMove1_1", "左方向に移動", "左方向に移動"},
            {"ComMove1_2", "右方向に移動", "右方向に移動"},
            {"ComMove1_3", "下方向に移動", "下方向に移動"},
            {"ComFix", "決定（ピースを固定）", "決定（ピースを固定）"},
            {"ComMove2_0", "回転", "ピースの９０度回転"},
            {"ComMove2_1", "反転", "ピースの裏返し"},
            {"ComStart", "スタート", "新しいゲームを始めます"},
            {"ComEnd", "終了", "ゲームを終了します"},
            {"TextSucor", "経過時間", ""},
        };
        for (const auto& r : rows) {
            QAccessibleInterface* a = of(w.window().findChild<QWidget*>(r.control));
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(r.name));
            QCOMPARE(a->text(QAccessible::Description), QString::fromUtf8(r.description));
        }
        QAccessibleInterface* clock = of(w.window().findChild<QWidget*>("TextSucor"));
        w.app->form.ComStart_Click();
        const struct {
            int ticks;
            const char* words;
        } times[] = {{1, "1秒"}, {64, "1分 5秒"}};
        for (const auto& t : times) {
            for (int i = 0; i < t.ticks; ++i) {
                w.app->form.Counter_Timer();
            }
            w.window().showChanges();
            QCOMPARE(clock->text(QAccessible::Description), QString::fromUtf8(t.words));
            QVERIFY(heardOf(QAccessible::DescriptionChanged, clock) > 0);
        }
        // The message line is read by its text, and by what it is while it says nothing (a
        // start leaves it empty).
        QAccessibleInterface* message = of(w.window().findChild<QWidget*>("LabelMsg"));
        QCOMPARE(message->text(QAccessible::Name), QStringLiteral("メッセージ"));
        for (int i = 0; i < 5; ++i) {
            w.app->form.ComMove1_Click(0);  // up, past the top row
        }
        w.window().showChanges();
        QCOMPARE(message->text(QAccessible::Name), QString::fromUtf8(msg::kCannotMove));
    }

    // The message line is a notification: each message is told once as it is written (a
    // refusal made again again), the clock never; with "読み上げ" on, the game's phrases are told
    // there instead of by the game's own voice, which stays silent and is never stopped.
    void theMessageLineTellsEachMessage() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        BoardReader r{w};
        QAccessibleInterface* line = of(w.window().findChild<QWidget*>("LabelMsg"));
        QCOMPARE(line->role(), QAccessible::Notification);
        QAccessibleInterface* clock = of(w.window().findChild<QWidget*>("TextSucor"));
        struct Recording : QtToolkit::Speaker {
            QStringList heard;
            void say(const QString& phrase) override { heard << phrase; }
            void stop() override { heard << QStringLiteral("(stop)"); }
        } engine;
        w.app->toolkit.setSpeaker(&engine);
        w.clickWidget("ComStart");
        while (w.state().MoveBlocked == 0) {
            r.key(Qt::Key_Up);  // to the top row
        }
        w.clickWidget("ComMove1_3");  // a row down, and the line cleared
        heard().clear();
        for (int i = 0; i < 4; ++i) {
            r.key(Qt::Key_Up);  // one row up, then three refusals
        }
        for (int i = 0; i < 3; ++i) {
            w.app->form.Counter_Timer();
            w.window().showChanges();
        }
        const QString refusal = QString::fromUtf8(msg::kCannotMove);
        QCOMPARE(notified(), QStringList(3, refusal));
        QCOMPARE(line->text(QAccessible::Name), refusal);
        QCOMPARE(heardOf(QAccessible::ObjectShow, clock), 0);
        QCOMPARE(heardOf(QAccessible::NameChanged, clock), 0);

        // Speech on: each step's phrase through the notification, the refusal in its words.
        w.window().findChild<QAction*>(QStringLiteral("menuSpeech"))->trigger();
        QCOMPARE(notified().back(), QStringLiteral("読み上げ：オン"));
        heard().clear();
        r.key(Qt::Key_Down);
        r.key(Qt::Key_Up);
        r.key(Qt::Key_Up);
        r.key(Qt::Key_F5);
        const std::set<int> cells = r.cursor();
        const int first = *cells.begin();
        const QString place = QStringLiteral("%1 行 %2 列").arg(first / 10 + 1).arg(first % 10 + 1);
        QCOMPARE(
            notified(),
            (QStringList{
                QStringLiteral("2 行 %1 列").arg(first % 10 + 1), place,
                QStringLiteral("上に動かせません"),
                QStringLiteral("カーソル：%1、%2")
                    .arg(QLatin1Char(kPieceLetters[static_cast<std::size_t>(w.state().CurPiece)]))
                    .arg(place)}));
        QVERIFY2(engine.heard.isEmpty(), qPrintable(engine.heard.join(QLatin1Char('|'))));
    }

    // The first message is told once, also when the game's speech, on from the start, says it
    // a step later.
    void theFirstMessageIsToldOnce() {
        QtWorld w;
        w.app->toolkit.writeSetting(kSettingsApp, kSettingsSection, "Speech", "1");
        heard().clear();
        w.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        // A step, as the redraw timer's: the game's speech catches up with the line.
        w.app->form.Timer_Timer();
        w.app->form.afterEvent();
        w.window().showChanges();
        QCOMPARE(notified().count(QString::fromUtf8(msg::kStartHint)), 1);
    }

    // A check item tells its new state as it is switched.
    void theSwitchesTellTheirState() {
        QtWorld w;
        w.start();
        heard().clear();
        QAction* letters = w.window().findChild<QAction*>(QStringLiteral("menuLetters"));
        letters->trigger();
        letters->trigger();
        QCOMPARE(notified(), (QStringList{QStringLiteral("ピースに文字を表示：オン"),
                                          QStringLiteral("ピースに文字を表示：オフ")}));
    }

    // The table has the board's rows and columns; each cell knows its place and says what lies
    // there; another board is told as a new table.
    void theTableIsTheBoard_data() {
        QTest::addColumn<int>("board");
        for (std::size_t k = 0; k < std::size(kBoardChoices); ++k) {
            QTest::newRow(kBoardChoices[k].name) << static_cast<int>(k);
        }
    }
    void theTableIsTheBoard() {
        QFETCH(int, board);
        const BoardChoice& choice = kBoardChoices[board];
        QtWorld w;
        w.start();
        BoardReader r{w};
        QAccessibleInterface* table = r.table();
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("ゲーム枠"));
        w.window()
            .findChild<QAction*>(QStringLiteral("menuBoard%1").arg(QLatin1String(choice.name)))
            ->trigger();
        const Board& shape = *choice.board;
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), shape.rows());
        QCOMPARE(cells->columnCount(), shape.columns());
        QCOMPARE(table->childCount(), shape.cellCount());
        QCOMPARE(heardOf(QAccessible::TableModelChanged, table), shape == kStandardBoard ? 0 : 1);
        const QRect frame(w.window().board()->mapToGlobal(QPoint(0, 0)),
                          w.window().board()->size());
        for (int row = 0; row < shape.rows(); ++row) {
            for (int column = 0; column < shape.columns(); ++column) {
                QAccessibleInterface* cell = cells->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->parent(), table);
                const int k = shape.cellAt(row, column);
                QCOMPARE(table->indexOfChild(cell), k);
                QCOMPARE(table->child(k), cell);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QCOMPARE(QPair(place->rowIndex(), place->columnIndex()), QPair(row, column));
                QVERIFY(frame.contains(cell->rect()));
                QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()),
                         cell);
                // The 8 x 8's centre belongs to the frame.
                QCOMPARE(cell->text(QAccessible::Name),
                         shape.isBlocked(k) ? QStringLiteral("枠") : QStringLiteral("空き"));
            }
        }
    }

    // Every step of the play changes the names of the cells it changes, and tells those cells
    // (and no others) that they did; the cursor's top left cell takes the focus.
    void cellsFollowThePlay() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        BoardReader r{w};
        const QStringList idle = r.names();
        QVERIFY(std::all_of(idle.begin(), idle.end(),
                            [](const QString& n) { return n == QStringLiteral("空き"); }));
        w.clickWidget("ComStart");
        const auto places = vuxa::test::placementsOf(w.app->game.tables(), vuxa::test::kExample);

        QStringList after;
        auto step = [&](const std::function<void()>& act) {
            const QStringList before = r.names();
            heard().clear();
            act();
            after = r.names();
            QCOMPARE(r.told(), differing(before, after));
        };
        // Eleven pieces of the example fixed where it has them; the T's cells stay free.
        for (int p = 0; p < kPieceCount - 1; ++p) {
            step([&] {
                w.app->game.putInCursor(static_cast<std::int16_t>(p), places[p].code,
                                        static_cast<std::int16_t>(places[p].dir));
                w.app->form.comFix_Click();
                w.window().showChanges();
            });
        }
        for (int k = 0; k < kBoardCells; ++k) {
            const char letter = vuxa::test::kExample[k / 10][k % 10];
            QCOMPARE(r.name(k),
                     letter == 'T' ? QStringLiteral("空き") : QString(QLatin1Char(letter)));
        }

        // The T from its key: it lies at its first place, over pieces already fixed.
        step([&] { r.key(Qt::Key_T); });
        const std::set<int> first = r.cursor();
        QCOMPARE(first.size(), std::size_t{5});
        for (const int k : first) {
            const char under = vuxa::test::kExample[k / 10][k % 10];
            QCOMPARE(r.name(k),
                     under == 'T'
                         ? QStringLiteral("カーソル：T")
                         : QStringLiteral("カーソル：T（%1と重なり）").arg(QLatin1Char(under)));
        }
        const int topLeft = *first.begin();
        QCOMPARE(r.table()->focusChild(), r.cell(topLeft));
        QVERIFY(r.cell(topLeft)->state().focused);
        QCOMPARE(heardOf(QAccessible::Focus, r.cell(topLeft)), 1);

        // A move: the same cells one column on, the focus with them.
        step([&] { r.key(Qt::Key_Right); });
        QCOMPARE(r.cursor(), shifted(first, 1));
        QCOMPARE(heardOf(QAccessible::Focus, r.cell(topLeft + 1)), 1);
        QVERIFY(!r.cell(topLeft)->state().focused);
        // Back on the board from a button: the board's own focus, then its cursor's cell's.
        w.window().findChild<QWidget*>("ComStart")->setFocus();
        heard().clear();
        w.window().board()->setFocus();
        settle();
        QCOMPARE(heardOf(QAccessible::Focus, r.table()), 1);
        QCOMPARE(lastFocus(), QAccessible::uniqueId(r.cell(topLeft + 1)));

        // A pick-up: the F goes into the cursor where it lay, the T leaves the board.
        step([&] { r.key(Qt::Key_F); });
        std::set<int> fCells;
        for (int k = 0; k < kBoardCells; ++k) {
            if (vuxa::test::kExample[k / 10][k % 10] == 'F') {
                fCells.insert(k);
                QCOMPARE(r.name(k), QStringLiteral("カーソル：F"));
            }
        }
        QCOMPARE(r.cursor(), fCells);
        // Fixed again where it was: its letter.
        step([&] { r.key(Qt::Key_Return); });
        QVERIFY(r.cursor().empty());
        for (const int k : fCells) {
            QCOMPARE(r.name(k), QStringLiteral("F"));
        }
        // The fix is told, "読み上げ" off as it is: the focus alone would not say it.
        QCOMPARE(notified(), QStringList{QStringLiteral("F を置きました")});
        // No piece in the cursor: the focus stays on the fixed piece's cell, which now says
        // the piece's letter, then its place.
        const int fFirst = *fCells.begin();
        QCOMPARE(heardOf(QAccessible::Focus, r.table()), 0);
        QCOMPARE(lastFocus(), QAccessible::uniqueId(r.cell(fFirst)));
        QCOMPARE(r.table()->focusChild(), r.cell(fFirst));
        QVERIFY(r.cell(fFirst)->state().focused);
        QCOMPARE(r.cell(fFirst)->text(QAccessible::Description),
                 QStringLiteral("%1 行 %2 列").arg(fFirst / 10 + 1).arg(fFirst % 10 + 1));

        // The pause: the cells tell nothing of the pieces until it ends.
        const QStringList playing = r.names();
        QAction* pause = w.window().findChild<QAction*>(QStringLiteral("menuPause"));
        step([&] { pause->trigger(); });
        QCOMPARE(after, QStringList(kBoardCells, QStringLiteral("一時停止中")));
        step([&] { pause->trigger(); });
        QCOMPARE(after, playing);
    }

    // The 8 x 8's centre is the frame, also under the cursor.
    void theCentreOfTheSquareIsFrame() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        w.window().findChild<QAction*>(QStringLiteral("menuBoard8x8"))->trigger();
        w.clickWidget("ComStart");
        BoardReader r{w};
        const std::set<int> centre{27, 28, 35, 36};
        r.key(Qt::Key_X);
        for (int moves = 0; moves < 4 && r.name(28) == QStringLiteral("枠"); ++moves) {
            r.key(Qt::Key_Down);
        }
        QCOMPARE(r.name(28), QStringLiteral("カーソル：X（枠と重なり）"));
        for (const int k : centre) {
            QVERIFY(r.name(k) == QStringLiteral("枠") ||
                    r.name(k) == QStringLiteral("カーソル：X（枠と重なり）"));
        }
    }

    // The guide's pictures are buttons by their letters: a press chooses as a click does,
    // checked while the piece is in the cursor, "置いてあります" once it lies on the board.
    void guideButtonsChooseTheirPieces() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        BoardReader r{w};
        QAccessibleInterface* guide = r.guide();
        QCOMPARE(guide->text(QAccessible::Name), QStringLiteral("ピースガイド"));
        QCOMPARE(guide->childCount(), kPieceCount);
        for (int p = 0; p < kPieceCount; ++p) {
            QAccessibleInterface* button = guide->child(p);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), QString(QLatin1Char(kPieceLetters[p])));
            QCOMPARE(guide->indexOfChild(button), p);
            QVERIFY(button->state().checkable);
            QCOMPARE(button->actionInterface()->keyBindingsForAction(
                         QAccessibleActionInterface::pressAction()),
                     QStringList{QString(QLatin1Char(kPieceLetters[p]))});
            const QPoint centre = button->rect().center();
            QCOMPARE(guide->childAt(centre.x(), centre.y()), button);
        }
        w.clickWidget("ComStart");
        r.key(Qt::Key_F);  // not the L, whichever piece the start chose
        QAccessibleInterface* l = r.guideButton('L');
        QAccessibleInterface* f = r.guideButton('F');
        QVERIFY(f->state().checked);
        w.window().findChild<QWidget*>("ComStart")->setFocus();
        heard().clear();
        QVERIFY(press(l));
        settle();  // the press is queued, as a button's own is
        QVERIFY(l->state().checked);
        QCOMPARE(r.name(*r.cursor().begin()), QStringLiteral("カーソル：L"));
        QCOMPARE(QApplication::focusWidget(), w.window().board());  // as after a click
        QCOMPARE(heardOf(QAccessible::StateChanged, l), 1);
        QCOMPARE(heardOf(QAccessible::StateChanged, f), 1);
        for (int p = 0; p < kPieceCount; ++p) {
            QCOMPARE(guide->child(p)->state().checked, p == 7);
        }

        // Fixed: it lies on the board, its picture hidden; a press then chooses nothing.
        heard().clear();
        r.key(Qt::Key_Return);
        QVERIFY(!l->state().checked);
        QCOMPARE(l->text(QAccessible::Description), QStringLiteral("置いてあります"));
        QCOMPARE(heardOf(QAccessible::DescriptionChanged, l), 1);
        QVERIFY(press(l));
        settle();
        QVERIFY(r.cursor().empty());

        // Paused, no button tells what is left; a press ends the pause, as a click on the cover.
        w.window().findChild<QAction*>(QStringLiteral("menuPause"))->trigger();
        QCOMPARE(f->text(QAccessible::Description), QStringLiteral("一時停止中"));
        QCOMPARE(l->text(QAccessible::Description), QStringLiteral("一時停止中"));
        QVERIFY(press(f));
        QTRY_VERIFY(!w.app->game.paused());
        QCOMPARE(l->text(QAccessible::Description), QStringLiteral("置いてあります"));
        QCOMPARE(f->text(QAccessible::Description), QString());
    }

    // The piece a hint named is told on its guide button's description, which goes with the fix
    // that takes the mark away.
    void theNamedPieceIsDescribedOnItsButton() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        BoardReader r{w};
        w.clickWidget("ComStart");
        heard().clear();
        w.window().findChild<QAction*>(QStringLiteral("menuNameHint"))->trigger();
        settle();
        const int named = w.app->game.namedPiece();
        QVERIFY(named >= 0);
        QAccessibleInterface* button =
            r.guideButton(kPieceLetters[static_cast<std::size_t>(named)]);
        QCOMPARE(button->text(QAccessible::Description),
                 QStringLiteral("ヒント：左上の空きに入るピースです"));
        QCOMPARE(heardOf(QAccessible::DescriptionChanged, button), 1);
        for (int p = 0; p < kPieceCount; ++p) {
            if (p != named) {
                QCOMPARE(r.guide()->child(p)->text(QAccessible::Description), QString());
            }
        }
        w.window().findChild<QAction*>(QStringLiteral("menuHint"))->trigger();
        settle();
        heard().clear();
        r.key(Qt::Key_Return);
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("置いてあります"));
        QCOMPARE(heardOf(QAccessible::DescriptionChanged, button), 1);
    }

    // A whole game of the example tiling through the interfaces and the keys alone: the start
    // button's press, the guide's buttons, the arrow and turn keys to the focused control, the
    // fix button's press or Enter, and the boxes answered by their buttons' presses.
    void aWholeGameThroughTheInterfaces() {
        QtWorld w;
        w.start();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        BoardReader r{w};
        QAccessibleInterface* window = of(&w.window());
        QAccessibleInterface* fix =
            find(window, QAccessible::Button, QStringLiteral("決定（ピースを固定）"));
        // The player hears the game: "読み上げ" on, its phrases told through the message line's
        // notification in the screen reader's voice; the engine says nothing.
        QStringList engine;
        w.app->toolkit.setSpeaker([&engine](const QString& phrase) { engine << phrase; });
        w.window().findChild<QAction*>(QStringLiteral("menuSpeech"))->trigger();
        heard().clear();
        QVERIFY(press(find(window, QAccessible::Button, QStringLiteral("スタート"))));
        QTRY_COMPARE(r.cursor().size(), std::size_t{5});  // the first piece is in the cursor

        const auto places = vuxa::test::placementsOf(w.app->game.tables(), vuxa::test::kExample);
        QString completed, prompt, fresh;
        auto ok = [](QString* said) {
            return [said](QWidget* box) {
                *said = of(box)->text(QAccessible::Description);
                QVERIFY(answer(box, QStringLiteral("OK")));
            };
        };
        std::unique_ptr<ModalScript> answers;
        for (int p = 0; p < kPieceCount; ++p) {
            const char letter = kPieceLetters[p];
            std::set<int> target;
            for (int k = 0; k < kBoardCells; ++k) {
                if (vuxa::test::kExample[k / 10][k % 10] == letter) {
                    target.insert(k);
                }
            }
            QVERIFY(press(r.guideButton(letter)));
            settle();  // the press is queued, as a button's own is
            QVERIFY(r.guideButton(letter)->state().checked);
            // At its first place every orientation fits: flip first, then turn.
            if (places[p].dir >= 4) {
                r.key(Qt::Key_Comma);
            }
            for (int i = 0; i < places[p].dir % 4; ++i) {
                r.key(Qt::Key_Period);
            }
            // The cells it covers now, moved by whole rows and columns, are the target's.
            std::set<int> now = r.cursor();
            QCOMPARE(now.size(), std::size_t{5});
            const auto corner = [](const std::set<int>& cells) {
                int row = 99, column = 99;
                for (const int k : cells) {
                    row = std::min(row, k / 10);
                    column = std::min(column, k % 10);
                }
                return QPoint(column, row);
            };
            const QPoint by = corner(target) - corner(now);
            QCOMPARE(shifted(now, by.y() * 10 + by.x()), target);
            // Each move says where the piece's first cell is now.
            const auto place = [](const std::set<int>& cells) {
                return QStringLiteral("%1 行 %2 列")
                    .arg(*cells.begin() / 10 + 1)
                    .arg(*cells.begin() % 10 + 1);
            };
            for (int i = 0; i < std::abs(by.y()); ++i) {
                r.key(by.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
                now = shifted(now, by.y() > 0 ? 10 : -10);
                QCOMPARE(r.cursor(), now);
                QCOMPARE(notified().back(), place(now));
            }
            for (int i = 0; i < std::abs(by.x()); ++i) {
                r.key(by.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
                now = shifted(now, by.x() > 0 ? 1 : -1);
                QCOMPARE(r.cursor(), now);
                QCOMPARE(notified().back(), place(now));
            }
            QCOMPARE(r.table()->focusChild(), r.cell(*target.begin()));
            // The focused cell says where it is after its name.
            QCOMPARE(r.cell(*target.begin())->text(QAccessible::Description), place(target));
            for (const int k : target) {
                QCOMPARE(r.name(k), QStringLiteral("カーソル：%1").arg(QLatin1Char(letter)));
            }
            if (p == kPieceCount - 1) {
                answers = std::make_unique<ModalScript>(std::vector<ModalScript::Step>{
                    ok(&completed),
                    [&](QWidget* dialog) {
                        prompt = of(dialog)->text(QAccessible::Description);
                        QAccessibleInterface* name =
                            find(of(dialog), QAccessible::EditableText, prompt);
                        if (name != nullptr) {
                            name->setText(QAccessible::Value, QStringLiteral("山田"));
                        }
                        QVERIFY(answer(dialog, QStringLiteral("OK")));
                        QVERIFY(name);
                    },
                    ok(&fresh),
                });
            }
            if (p % 2 == 0) {
                QVERIFY(press(fix));
            } else {
                r.key(Qt::Key_Return);
            }
            QTRY_COMPARE(r.name(*target.begin()), QString(QLatin1Char(letter)));
            // The fix is heard with the piece and its place (the last one's before the boxes').
            const QString placed = QStringLiteral("%1 を %2 行 %3 列に置きました")
                                       .arg(QLatin1Char(letter))
                                       .arg(*target.begin() / 10 + 1)
                                       .arg(*target.begin() % 10 + 1);
            QVERIFY2(notified().contains(placed), qPrintable(placed));
            // The focus stays on the piece just fixed, which says its letter.
            QCOMPARE(lastFocus(), QAccessible::uniqueId(r.cell(*target.begin())));
            for (const int k : target) {
                QCOMPARE(r.name(k), QString(QLatin1Char(letter)));
            }
            QVERIFY(!r.guideButton(letter)->state().checked);
            QCOMPARE(r.guideButton(letter)->text(QAccessible::Description),
                     QStringLiteral("置いてあります"));
        }
        QTRY_VERIFY(answers->finished());
        QCOMPARE(completed, QStringLiteral("完成おめでとうございます"));
        QCOMPARE(prompt, QStringLiteral("名前を入力して下さい"));
        QCOMPARE(fresh, QStringLiteral("おめでとう新しいパターンです。"));
        // The screen reader reads the boxes as they open; the game's own voice said nothing.
        for (const QString& box : {completed, prompt, fresh}) {
            QVERIFY2(!notified().contains(box), qPrintable(box));
        }
        QVERIFY2(engine.isEmpty(), qPrintable(engine.join(QLatin1Char('|'))));
        QFile scores(w.data.path() + "/VUXA.log");
        QVERIFY(scores.open(QIODevice::ReadOnly));
        QVERIFY(scores.readAll().startsWith("\x8E\x52\x93\x63"));  // 山田 in code page 932
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
