// The yardstick for start-up time: the least a Qt Widgets program with a menu and a label does
// before its window shows.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VUXA_Quintet"));
    window.menuBar()->addMenu(QStringLiteral("ゲーム"))->addAction(QStringLiteral("スタート"));
    window.setCentralWidget(new QLabel(QStringLiteral("スタートボタンでゲームが始まります")));
    window.resize(516, 339);
    window.show();
    return QApplication::exec();
}
