#include <QApplication>
#include <QStandardPaths>

#include "ui/qt/app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vuxa::qt::setUpApplication();
    const QString programDir = QCoreApplication::applicationDirPath();
    vuxa::qt::App app(vuxa::qt::chooseDataDir(programDir), programDir);
    app.toolkit.setSplashCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    app.start();
    return QApplication::exec();
}
