#include "ui/qt/app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/region.h"
#include "solutions/solutions.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/fonts.h"
#include "ui/qt/pictures/pictures.h"
#include "ui/qt/translation.h"

namespace vuxa::qt {

namespace {

bool writable(const QString& dir) {
    // Trying to create a file is the only test that sees read-only mounts and ACLs alike.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".vuxa-write-test-XXXXXX")));
    return probe.open();
}

// Installed by `cmake --install`: the menu entry that the same install puts under the prefix
// lies where the build configured it, seen from the program's directory. A bin directory alone
// would also claim a portable folder that happens to be called bin.
bool installedCopy(const QDir& programDir) {
    return QFileInfo(programDir.filePath(installedCopyMarker())).isFile();
}

bool holdsDataFiles(const QDir& dir) {
    return QFileInfo::exists(dir.filePath(QStringLiteral("VUXA.log"))) ||
           QFileInfo::exists(dir.filePath(QStringLiteral("PATERN.log")));
}

// The application's style with one stock icon left out: the menu bar's overflow button, which
// never shows in the fixed-size window. Building its icon from the style's PNG probes every image
// format plugin (and loads the JPEG library) at start-up; no other picture needs them by then.
class AppStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget)) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

QString installedCopyMarker() {
    return QStringLiteral(VUXA_INSTALLED_MARKER);
}

std::filesystem::path chooseDataDir(const QString& programDir) {
    const QDir dir(programDir);
    // Files an older copy kept beside an installed program stay in use, so no score is lost.
    const bool besideProgram = !installedCopy(dir) || holdsDataFiles(dir);
    if (besideProgram && writable(programDir)) {
        return std::filesystem::path(programDir.toStdString());
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return std::filesystem::path(data.toStdString());
}

App::App(const std::filesystem::path& dataDir, const QString& programDir)
    : records(game, toolkit, dataDir), form(game, records, toolkit, programDir.toStdString()) {
    game.setGameEnd(&records);
    window = std::make_unique<MainWindow>(form, toolkit);
    // Enumerated off the GUI thread as the menu opens, so that a choice in it finds them ready.
    QObject::connect(window.get(), &MainWindow::tilingsWanted,
                     [this] { Solutions::startSharedBuild(game.board()); });
    boardWindows = std::make_unique<BoardWindows>(dataDir, toolkit);
    QObject::connect(window.get(), &MainWindow::libraryWanted,
                     [this] { boardWindows->openLibrary(); });
    QObject::connect(window.get(), &MainWindow::editorWanted,
                     [this] { boardWindows->openEditor(); });
    QObject::connect(window.get(), &MainWindow::looksChanged,
                     [this] { boardWindows->looksChanged(); });
    // A board chosen there is played as a board of the menu is chosen: asked first while a game
    // runs, through the window's one route, and the window comes forward to play it.
    boardWindows->hooks.play = [this](const Board& board, const std::string& name) {
        window->playBoard(board, name);
    };
    boardWindows->hooks.bestTime = [this](const Board& board) -> std::optional<int> {
        return records.bestTime(board);
    };
    toolkit.setMainWindow(window.get());
    toolkit.setPlayed(&game, &records);
    // The step's phrase first, then what the box says.
    toolkit.setBeforeModal([this] {
        form.speakSoFar();
        window->showChanges();
    });
}

void setUpApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("VUXA"));
    QCoreApplication::setApplicationName(QStringLiteral("VUXA"));
    // No display name: Qt's X11 and Wayland plug-ins append it to every title that does not end
    // in it ("スコア表示 — VUXA_Quintet"), and each window's title is the game's own. The menu
    // entry still names the program, and a title left empty still reads "VUXA".
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vuxa.Quintet"));
    installFontSubstitutes();
    installAccessibility();
    QApplication::setStyle(new AppStyle);
    QGuiApplication::setWindowIcon(pictures::windowIcon());
    // English or Japanese, whichever comes first in the player's interface languages.
    installTranslations(interfaceLanguages(QProcessEnvironment::systemEnvironment()));
    // The default font of every text that names none: the proportional Gothic at 9 points, or
    // the interface font in English, so it follows the language just chosen.
    QApplication::setFont(msPGothic(9));
}

}  // namespace vuxa::qt
