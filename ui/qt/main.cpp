#include <QApplication>

#include "records/data_file.h"
#include "ui/qt/app.h"

int main(int argc, char* argv[]) {
    vuxa::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    vuxa::qt::setUpApplication();
    const QString programDir = QCoreApplication::applicationDirPath();
    vuxa::qt::App app(vuxa::qt::chooseDataDir(programDir), programDir);
    app.start();
    return QApplication::exec();
}
