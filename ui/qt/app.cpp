#include "ui/qt/app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>

#include "ui/qt/fonts.h"
#include "ui/qt/pictures.h"

namespace vuxa::qt {

std::filesystem::path chooseDataDir(const QString& programDir) {
    // Trying to create a file is the only test that sees read-only mounts and ACLs alike.
    QTemporaryFile probe(QDir(programDir).filePath(QStringLiteral(".vuxa-write-test-XXXXXX")));
    if (probe.open()) {
        return std::filesystem::path(programDir.toStdString());
    }
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return std::filesystem::path(dir.toStdString());
}

App::App(const std::filesystem::path& dataDir, const QString& programDir)
    : records(game, toolkit, dataDir), form(game, records, toolkit, programDir.toStdString()) {
    game.setGameEnd(&records);
    window = std::make_unique<MainWindow>(form, toolkit);
    toolkit.setMainWindow(window.get());
    toolkit.setBeforeModal([this] { window->refresh(); });
}

void setUpApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("VUXA"));
    QCoreApplication::setApplicationName(QStringLiteral("VUXA"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VUXA_Quintet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vuxa-quintet"));
    installFontSubstitutes();
    // The default font of every text that names none: the proportional Gothic at 9 points.
    QApplication::setFont(msPGothic(9));
    QGuiApplication::setWindowIcon(pictures::appIcon());
    // The standard boxes' buttons in Japanese, like the rest of the interface.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace vuxa::qt
