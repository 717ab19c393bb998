#pragma once

// The main window's controls as a table, one row per control, which MainWindow builds in one
// loop. A new control is one row here, at its place in the order. Captions are marked in the
// window's context ("vuxa::qt::MainWindow"), so that lupdate files them where tr() inside
// MainWindow finds them.

#include <QtGlobal>

#include <optional>

#include "core/game.h"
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
    // Where the caption's spaces are for the eye: a screen reader would read the characters apart.
    const char* accessibleName = nullptr;
    const char* description = nullptr;             // the accessible description
    std::optional<pictures::ButtonGlyph> glyph{};  // a button that shows a picture
    Handler pressed = nullptr;                     // a button's
    const char* names = nullptr;  // a label: the object name of the control it names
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
     .names = "TextSucor"},  // for a screen reader too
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

}  // namespace vuxa::qt
