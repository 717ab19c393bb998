#pragma once

#include <QString>

#include <filesystem>
#include <memory>

#include "core/game.h"
#include "records/records.h"
#include "ui/form_main.h"
#include "ui/qt/board_windows.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_toolkit.h"

namespace vuxa::qt {

// Where the data files live. A copy installed under a prefix (its bin directory beside the
// prefix's share/applications entry of the program) keeps them in the per-user data directory,
// unless an older copy left its score file or register beside it. A build tree or a folder
// holding a copy keeps them beside the program, where it can write; else in the per-user
// data directory too.
std::filesystem::path chooseDataDir(const QString& programDir);

// The file that an install puts beside the program's bin directory, relative to that directory:
// what tells an installed copy from a copy in a folder.
QString installedCopyMarker();

// The composition root: the state's owner, the records, the front and the window.
class App {
public:
    App(const std::filesystem::path& dataDir, const QString& programDir);

    // Start-up: splash, load sequence, main window.
    void start() {
        form.Main();
        window->showChanges();
    }

    QtToolkit toolkit;
    Game game{toolkit};
    Records records;
    FormMain form;
    std::unique_ptr<MainWindow> window;
    // The library and the editor of boards of any form.
    std::unique_ptr<BoardWindows> boardWindows;
};

// What main() does before creating the App: fonts, translations, icon, names.
void setUpApplication();

}  // namespace vuxa::qt
