#pragma once

// The main window's controls and menus as tables, one row per control or item, which
// MainWindow builds in one loop each. A new control or menu item is one row here, at its place
// in the order. Captions are marked in the window's context ("vuxa::qt::MainWindow"), so that
// lupdate files them where tr() inside MainWindow finds them; a check item's caption is its row
// of kCheckItems, a board's its row of kBoardChoices.

#include <QKeySequence>
#include <QtGlobal>

#include <optional>
#include <span>
#include <string_view>

#include "core/board.h"
#include "core/game.h"
#include "core/main_form.h"
#include "ui/form_main.h"
#include "ui/qt/pictures/pictures.h"

namespace vuxa::qt {

// What a control or an item runs on the front.
using Handler = void (*)(FormMain&);

// A marked text with its disambiguation, where one source text has two translations
// (QT_TRANSLATE_NOOP3 gives both).
struct Caption {
    constexpr Caption() = default;
    constexpr Caption(const char* source) : source(source) {}
    constexpr Caption(const char* source, const char* disambiguation)
        : source(source), disambiguation(disambiguation) {}
    const char* source = nullptr;
    const char* disambiguation = nullptr;
};

// ---- The controls of the inner area ----

// The alike controls are built from their rows alone; the two views, the clock and the message
// line each have code of their own, run at their row.
enum class Control { Board, Frame, Button, Label, Guide, Clock, Message };

// A place in twips at the 6 x 10; MainWindow::layOut moves it with the board's size.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ControlRow {
    Control kind;
    const char* name;   // the object name
    Twips at{};         // unused for the views, which layOut places itself
    Caption caption{};  // a button's or a label's text
    // A button's tooltip, also its accessible description, and its accessible name while it
    // shows no caption.
    const char* tip = nullptr;
    // The accessible name where the caption will not do: spaced for the eye, which a screen
    // reader would read character by character, or none (the clock's box).
    const char* accessibleName = nullptr;
    const char* description = nullptr;             // the accessible description
    std::optional<pictures::ButtonGlyph> glyph{};  // a button that shows a picture
    Handler pressed = nullptr;                     // a button's
    // A label: the object name of the control it names, for a screen reader too (its buddy).
    const char* names = nullptr;
};

// In the order Tab and a screen reader meet them.
inline constexpr ControlRow kControls[] = {
    {.kind = Control::Board, .name = "PicGame"},
    {.kind = Control::Frame, .name = "Frame1", .at = {5295, 150, 2175, 3045}},
    {.kind = Control::Frame, .name = "Frame2", .at = {5295, 3210, 2175, 1125}},
    {.kind = Control::Button,
     .name = "ComMove1_0",
     .at = {6120, 360, 495, 495},
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "上方向に移動"),
     .glyph = pictures::ButtonGlyph::Up,
     .pressed = [](FormMain& f) { f.ComMove1_Click(code(MoveDirection::Up)); }},
    {.kind = Control::Button,
     .name = "ComMove1_1",
     .at = {5580, 900, 495, 495},
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "左方向に移動"),
     .glyph = pictures::ButtonGlyph::Left,
     .pressed = [](FormMain& f) { f.ComMove1_Click(code(MoveDirection::Left)); }},
    {.kind = Control::Button,
     .name = "ComFix",
     .at = {6120, 900, 495, 495},
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "決定（ピースを固定）"),
     .glyph = pictures::ButtonGlyph::Fix,
     .pressed = [](FormMain& f) { f.comFix_Click(); }},
    {.kind = Control::Button,
     .name = "ComMove1_2",
     .at = {6660, 900, 495, 495},
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "右方向に移動"),
     .glyph = pictures::ButtonGlyph::Right,
     .pressed = [](FormMain& f) { f.ComMove1_Click(code(MoveDirection::Right)); }},
    {.kind = Control::Button,
     .name = "ComMove1_3",
     .at = {6120, 1440, 495, 495},
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "下方向に移動"),
     .glyph = pictures::ButtonGlyph::Down,
     .pressed = [](FormMain& f) { f.ComMove1_Click(code(MoveDirection::Down)); }},
    {.kind = Control::Button,
     .name = "ComMove2_0",
     .at = {5580, 1980, 1575, 495},
     .caption = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "回  転"),
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ピースの９０度回転"),
     .accessibleName = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "回転"),
     .pressed = [](FormMain& f) { f.ComMove2_Click(0); }},
    {.kind = Control::Button,
     .name = "ComMove2_1",
     .at = {5580, 2520, 1575, 495},
     .caption = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "反  転"),
     .tip = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ピースの裏返し"),
     .accessibleName = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "反転"),
     .pressed = [](FormMain& f) { f.ComMove2_Click(1); }},
    {.kind = Control::Button,
     .name = "ComStart",
     .at = {5580, 3360, 1575, 435},
     .caption = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "スタート"),
     .description = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "新しいゲームを始めます"),
     .pressed = [](FormMain& f) { f.ComStart_Click(); }},
    {.kind = Control::Button,
     .name = "ComEnd",
     .at = {5580, 3840, 1575, 435},
     .caption = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "終    了"),
     .accessibleName = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "終了"),
     .description = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ゲームを終了します"),
     .pressed = [](FormMain& f) { f.ComEnd_Click(); }},
    // The mode's caption; its text, colour and font are the game's.
    {.kind = Control::Label, .name = "Label1", .at = {360, 3480, 1755, 255}},
    // The viewer's step: in Japanese the menu item's words, in English a name of its own.
    {.kind = Control::Button,
     .name = "ComPatern",
     .at = {420, 3360, 1620, 435},
     .caption = QT_TRANSLATE_NOOP3("vuxa::qt::MainWindow", "パターンの表示", "next pattern"),
     .description = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "次の登録パターンを表示します"),
     .pressed = [](FormMain& f) { f.ComPatern_Click(); }},
    {.kind = Control::Guide, .name = "PicGaid"},
    {.kind = Control::Label,
     .name = "Label3",
     .at = {300, 4020, 735, 195},
     .caption = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "経過時間"),
     .names = "TextSucor"},
    {.kind = Control::Clock,
     .name = "TextSucor",
     .at = {1080, 3960, 945, 270},
     .accessibleName = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "経過時間")},
    // A notification read by what it tells, and by what it is while it says nothing.
    {.kind = Control::Message,
     .name = "LabelMsg",
     .at = {60, 4545, 7635, 495},
     .description = QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "メッセージ")},
};

// ---- The menus ----

enum class Entry {
    Item,
    Check,  // a row of kCheckItems, ticked as its member of MainForm says
    Separator,
    Menu,    // a submenu, or a menu of the bar
    Boards,  // one check item per row of kBoardChoices
    Zooms,   // one check item per size of kZoomPercents
};

// What a menu does as it opens.
enum class Opening {
    Nothing,
    WantsTilings,  // its items need every tiling of the board
    OffersSpeech,  // looks for an engine: "読み上げ" greyed out, the reason its tooltip, if none
};

// The keys of an item. They are the window's, not the item's, so that they reach the handler
// (which says why nothing happens) also while the item is greyed out.
struct Keys {
    // In PortableText, "; " between keys: shown beside the caption, every one, as a menu shows
    // a shortcut (an action would show only its first).
    const char* shown = nullptr;
    const char* more = nullptr;  // more keys for it, not shown
    // The platform's keys for it, which reach it too; its first is shown where `shown` is empty.
    QKeySequence::StandardKey platform = QKeySequence::UnknownKey;
};

struct MenuRow {
    Entry kind;
    const char* name = "";          // the object name
    const char* caption = nullptr;  // marked; a check item's is its row's of kCheckItems
    Handler handler = nullptr;
    Keys keys{};                       // of an item; of a list of sizes, the designed size's
    const CheckItem* check = nullptr;  // a check item's row
    std::span<const MenuRow> items{};  // a menu's
    Opening opening = Opening::Nothing;
    // Asked after every handler: the item is greyed out while it would only refuse.
    bool (FormMain::*enabled)() const = nullptr;
    // A switch of the game's own, its new state told to a screen reader; the other items say
    // what they did in phrases of their own, or choose one of several.
    bool told = false;
    // An item that opens a window of the Qt layer's: the window's signal it sends.
    void (MainWindow::*wanted)() = nullptr;

    consteval MenuRow greyedUnless(bool (FormMain::*can)() const) const {
        MenuRow row = *this;
        row.enabled = can;
        return row;
    }
    consteval MenuRow toldAsSwitch() const {
        MenuRow row = *this;
        row.told = true;
        return row;
    }
};

// A check item's place in kCheckItems, and so in MainWindow::checks_.
constexpr std::size_t indexOf(const CheckItem& row) {
    return static_cast<std::size_t>(&row - kCheckItems.data());
}

consteval MenuRow item(const char* name, const char* caption, Handler handler, Keys keys = {}) {
    return {
        .kind = Entry::Item, .name = name, .caption = caption, .handler = handler, .keys = keys};
}
// A name not in kCheckItems does not compile.
consteval MenuRow check(std::string_view name, Handler handler, Keys keys = {}) {
    const CheckItem& row = checkItem(name);
    return {
        .kind = Entry::Check, .name = row.name, .handler = handler, .keys = keys, .check = &row};
}
// An item that asks for a window the game does not know of (its signal, connected in App).
consteval MenuRow opens(const char* name, const char* caption, void (MainWindow::*wanted)()) {
    return {.kind = Entry::Item, .name = name, .caption = caption, .wanted = wanted};
}
consteval MenuRow separator() {
    return {.kind = Entry::Separator};
}
consteval MenuRow menu(const char* name, const char* caption, std::span<const MenuRow> items,
                       Opening opening = Opening::Nothing) {
    return {
        .kind = Entry::Menu, .name = name, .caption = caption, .items = items, .opening = opening};
}
consteval MenuRow boards() {
    return {.kind = Entry::Boards};
}
consteval MenuRow zooms(Keys designed) {
    return {.kind = Entry::Zooms, .keys = designed};
}

// A menu's items in order, one row each; each menu before the menu that holds it. A new item
// is one row in its menu's table, a new menu one table and its row in the menu that holds it.
inline constexpr MenuRow kKindMenu[] = {
    check("menuNormal", [](FormMain& f) { f.menuNormal_Click(); }),
    check("menuOmake", [](FormMain& f) { f.menuOmake_Click(); }),
};
inline constexpr MenuRow kBoardMenu[] = {
    boards(),
    // The boards of any form: the library's and the player's, and the editor that draws them.
    separator(),
    opens("menuBoardLibrary", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "盤の一覧…"),
          &MainWindow::libraryWanted),
    opens("menuBoardEditor", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "盤を作る…"),
          &MainWindow::editorWanted),
};
inline constexpr MenuRow kPlayMenu[] = {
    check("menuchild", [](FormMain& f) { f.menuchild_Click(); }),
    check("menuadlt", [](FormMain& f) { f.menuadlt_Click(); }),
};
inline constexpr MenuRow kZoomMenu[] = {
    item("menuZoomIn", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "大きく"),
         [](FormMain& f) { f.zoomStep(1); },
         {.shown = "Ctrl++", .more = "Ctrl+=", .platform = QKeySequence::ZoomIn}),
    item("menuZoomOut", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "小さく"),
         [](FormMain& f) { f.zoomStep(-1); },
         {.shown = "Ctrl+-", .platform = QKeySequence::ZoomOut}),
    separator(),
    zooms({.shown = "Ctrl+0"}),
};
inline constexpr MenuRow kAccessibilityMenu[] = {
    check("menuSpeech", [](FormMain& f) { f.menuSpeech_Click(); }).toldAsSwitch(),
    check("menuLetters", [](FormMain& f) { f.menuLetters_Click(); }).toldAsSwitch(),
    check("menuPalette", [](FormMain& f) { f.menuPalette_Click(); }).toldAsSwitch(),
};
inline constexpr MenuRow kOptionMenu[] = {
    item("menuScor", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "スコアの表示"),
         [](FormMain& f) { f.menuScor_Click(); }),
    item("menuPatern", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "パターンの表示"),
         [](FormMain& f) { f.menuPatern_Click(); }),
    item("menuStatistics", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "統計の表示"),
         [](FormMain& f) { f.menuStatistics_Click(); }),
    separator(),
    menu("menuSyurui", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ゲームの種類"), kKindMenu),
    menu("menuBoard", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "盤の形"), kBoardMenu),
    menu("menuPlay", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ゲームスタイル"), kPlayMenu),
    menu("menuZoom", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "表示の大きさ"), kZoomMenu),
    menu("menuAccessibility", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "アクセシビリティ"),
         kAccessibilityMenu, Opening::OffersSpeech),
    separator(),
    item("menuPic", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "背景の読込"),
         [](FormMain& f) { f.menuPic_Click(); }),
    separator(),
    item("menuEnd", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ゲームの終了"),
         [](FormMain& f) { f.menuEnd_Click(); }),
};
// Steps of the game taken back and done again; the shortcuts are the platform's own. The
// letter P keeps choosing its piece: the pause takes the Pause key and Ctrl+P.
inline constexpr MenuRow kOperationMenu[] = {
    item("menuUndo", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "元に戻す"),
         [](FormMain& f) { f.menuUndo_Click(); }, {.platform = QKeySequence::Undo})
        .greyedUnless(&FormMain::canUndo),
    item("menuRedo", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "やり直す"),
         [](FormMain& f) { f.menuRedo_Click(); },
         {.shown = "Ctrl+Shift+Z; Ctrl+Y", .platform = QKeySequence::Redo})
        .greyedUnless(&FormMain::canRedo),
    separator(),
    check("menuPause", [](FormMain& f) { f.menuPause_Click(); }, {.shown = "Pause; Ctrl+P"})
        .greyedUnless(&FormMain::canPause),
};
inline constexpr MenuRow kHintMenu[] = {
    check("menuCount", [](FormMain& f) { f.menuCount_Click(); }).toldAsSwitch(),
    item("menuNameHint", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ピースの名前を教える"),
         [](FormMain& f) { f.menuNameHint_Click(); }),
    item("menuHint", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ピースを１つ教える"),
         [](FormMain& f) { f.menuHint_Click(); }),
    item("menuCollection", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "解の一覧"),
         [](FormMain& f) { f.menuCollection_Click(); }),
};
inline constexpr MenuRow kPuzzleMenu[] = {
    item("menuToday", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "今日の問題"),
         [](FormMain& f) { f.menuPuzzle_Click(PuzzleChoice::Today); }),
    item("menuEasy", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "初級の問題"),
         [](FormMain& f) { f.menuPuzzle_Click(PuzzleChoice::Easy); }),
    item("menuMedium", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "中級の問題"),
         [](FormMain& f) { f.menuPuzzle_Click(PuzzleChoice::Medium); }),
    item("menuHard", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "上級の問題"),
         [](FormMain& f) { f.menuPuzzle_Click(PuzzleChoice::Hard); }),
    // Puzzles and results passed on as text.
    separator(),
    item("menuCopyCode", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "問題のコードをコピー"),
         [](FormMain& f) { f.menuCopyCode_Click(); }),
    item("menuOpenCode", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "コードから問題を開く…"),
         [](FormMain& f) { f.menuOpenCode_Click(); }),
    item("menuCopyResult", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "今日の結果をコピー"),
         [](FormMain& f) { f.menuCopyResult_Click(); }),
};
inline constexpr MenuRow kHelpMenu[] = {
    item("menuGame", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ゲームの遊び方"),
         [](FormMain& f) { f.menuGame_Click(); }),
    item("menuVer", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "バージョン情報"),
         [](FormMain& f) { f.menuVer_Click(); }),
    item("menuKeys", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "キー操作"),
         [](FormMain& f) { f.menuKeys_Click(); }),
};
inline constexpr MenuRow kMenuBar[] = {
    menu("menuOption", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "Option"), kOptionMenu),
    menu("menuOperation", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "操作"), kOperationMenu),
    menu("menuHintTop", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "ヒント"), kHintMenu,
         Opening::WantsTilings),
    menu("menuPuzzle", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "問題"), kPuzzleMenu,
         Opening::WantsTilings),
    menu("menuHelp", QT_TRANSLATE_NOOP("vuxa::qt::MainWindow", "HELP"), kHelpMenu),
};

// Every row of kCheckItems has its one place in the menus, since the window ticks each of them.
consteval int placesOf(const CheckItem& check, std::span<const MenuRow> rows) {
    int places = 0;
    for (const MenuRow& row : rows) {
        const bool placed = row.kind == Entry::Check && std::string_view(row.name) == check.name;
        places += (placed ? 1 : 0) + placesOf(check, row.items);
    }
    return places;
}
consteval bool everyCheckItemPlacedOnce() {
    for (const CheckItem& check : kCheckItems) {
        if (placesOf(check, kMenuBar) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(everyCheckItemPlacedOnce(), "a row of kCheckItems is not in the menus, or twice");

}  // namespace vuxa::qt
