// The titles the window system is told, under a private X server: what a window manager shows
// in the title bar and the task list.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <optional>

#include "records/scores.h"
#include "tests/ui/qt/qt_support.h"
#include "tests/ui/qt/x_server.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

vuxa::qt::test::XServer* server = nullptr;

}  // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QtWorld> w;

    // The title as the window system has it.
    static QString shownTitle(QWidget* window) {
        return QString::fromStdString(server->property(window->winId(), "_NET_WM_NAME"));
    }
    QAction* action(const char* name) {
        return w->window().findChild<QAction*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() {
        if (server->display().empty()) {
            QSKIP("no X server could be started (Xvfb)");
        }
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        setUpApplication();
    }
    void init() {
        w = std::make_unique<QtWorld>();
        w->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup() { w.reset(); }

    // Each title reads exactly as the game gives it, with nothing appended.
    void theMainWindowsTitleIsItsOwn() {
        QTRY_COMPARE(shownTitle(&w->window()), QStringLiteral("VUXA_Quintet"));
        action("menuBoard8x8")->trigger();
        settle();
        QCOMPARE(w->window().windowTitle(), QStringLiteral("VUXA_Quintet 8×8"));
        QTRY_COMPARE(shownTitle(&w->window()), QStringLiteral("VUXA_Quintet 8×8"));
        // The window still names its menu entry, which the desktop takes its icon from.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.vuxa.Quintet"));
    }

    void theSecondaryWindowsTitlesAreTheirOwn_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("score list") << "menuScor" << int(Window::Sucor) << "スコア表示";
        QTest::newRow("how to play") << "menuGame" << int(Window::Gaid) << "ゲームの遊び方";
        QTest::newRow("version") << "menuVer" << int(Window::Version) << "ﾊﾞｰｼﾞｮﾝ情報";
        QTest::newRow("keys") << "menuKeys" << int(Window::Keys) << "キー操作";
        QTest::newRow("collection") << "menuCollection" << int(Window::Collection) << "";
        QTest::newRow("statistics") << "menuStatistics" << int(Window::Statistics) << "統計";
    }
    void theSecondaryWindowsTitlesAreTheirOwn() {
        QFETCH(QString, item);
        QFETCH(int, window);
        QFETCH(QString, title);
        w->window().findChild<QAction*>(item)->trigger();
        settle();
        QWidget* opened = w->app->toolkit.window(static_cast<Window>(window));
        QVERIFY(opened && QTest::qWaitForWindowExposed(opened));
        if (!title.isEmpty()) {
            QCOMPARE(opened->windowTitle(), title);
        }
        QVERIFY(!opened->windowTitle().isEmpty());
        QTRY_COMPARE(shownTitle(opened), opened->windowTitle());
    }

    // The boxes too: the question with the default title, the name box with its own.
    void theBoxesTitlesAreTheirOwn() {
        QString question;
        QString nameBox;
        // Read once the box has told the window system its title; the box closes either way.
        auto titleOf = [](QWidget* modal) {
            (void)QTest::qWaitFor([&] { return !shownTitle(modal).isEmpty(); });
            return shownTitle(modal);
        };
        ModalScript answers({[&](QWidget* modal) {
                                 question = titleOf(modal);
                                 QMetaObject::invokeMethod(modal, "reject");
                             },
                             [&](QWidget* modal) {
                                 nameBox = titleOf(modal);
                                 QMetaObject::invokeMethod(modal, "reject");
                             }});
        w->clickWidget("ComEnd");
        w->app->toolkit.inputBox(msg::kNamePrompt, msg::kNameTitle, "", kNameBytes);
        QVERIFY(answers.finished());
        QCOMPARE(question, QStringLiteral("VUXA_Quintet"));
        QCOMPARE(nameBox, QStringLiteral("スコア記録"));
    }
};

// The X server comes first and goes last: the application is its client.
int main(int argc, char* argv[]) {
    vuxa::qt::test::XServer x;
    server = &x;
    if (x.display().empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // to say why the tests are skipped
    } else {
        qputenv("DISPLAY", QByteArray::fromStdString(x.display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        WindowTitlesTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "window_titles_test.moc"
