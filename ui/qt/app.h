#pragma once

#include <QString>

#include <filesystem>
#include <memory>

#include "core/game.h"
#include "records/records.h"
#include "ui/form_main.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_toolkit.h"

namespace vuxa::qt {

// Where the data files live: the program's own directory when it can be written there (a build
// tree or a portable copy), else the per-user data directory.
std::filesystem::path chooseDataDir(const QString& programDir);

// The composition root: the state, the rules, the records, the form logic and the window.
class App {
public:
    App(const std::filesystem::path& dataDir, const QString& programDir);

    // Start-up: splash, load sequence, main window.
    void start() {
        form.Main();
        window->refresh();
    }

    QtToolkit toolkit;
    GameState state;
    MainForm mainForm;
    Tables tables;
    Game game{state, mainForm, tables, toolkit};
    Records records;
    FormMain form;
    std::unique_ptr<MainWindow> window;
};

// What main() does before creating the App: fonts, translations, icon, names.
void setUpApplication();

}  // namespace vuxa::qt
