#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/pieces.h"
#include "core/text.h"

namespace vuxa {

// Window coordinates are twips, 15 to a pixel; a board cell and a cursor cell are 480 square.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerCell = 480;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Which picture an image shows. Cells copy the picture holders' tiles; ImagePic and ImagePhot
// may show a photo, named by the id the toolkit gave it (0 is the built-in photo). Given is
// ours: the cells of a puzzle's given pieces.
enum class PictureKind : std::uint8_t { None, Normal, Gray, Mask, Omake, Photo, Given };
struct Picture {
    PictureKind kind = PictureKind::None;
    std::uint32_t photo = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};
inline constexpr std::uint32_t kBuiltInPhoto = 0;

struct BoardCell {
    std::int16_t Tag = 0;  // canonical decimal of the tag text; 0 until the load sets "-1"
    Picture picture{PictureKind::Normal};
    bool Visible = true;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// One cursor cell PicturePeace(i) as the view sees it; derived from the cursor box.
struct CursorCell {
    float Left = 0;  // twips inside PicGame; the toolkit keeps single precision
    float Top = 0;
    bool Visible = false;
};

// The 25 cursor cells always move together, so the place of cell 0 and whether the piece is shown
// describe them all; which of them show follows from CurPiece and CurDir (Game::cursorCell).
struct CursorBox {
    float Left = 0;  // cell 0, twips inside PicGame
    float Top = 0;
    bool Shown = false;
    friend bool operator==(const CursorBox&, const CursorBox&) = default;
};

struct ImageView {
    bool Visible = true;
    // Ours: the guide picture of the piece a hint named ("ピースの名前を教える").
    bool Marked = false;
    friend bool operator==(const ImageView&, const ImageView&) = default;
};

struct Label {
    vuxa::Text Caption;
    Rgb ForeColor;
    bool Visible = true;
    friend bool operator==(const Label&, const Label&) = default;
};

struct Button {
    bool Visible = true;
    friend bool operator==(const Button&, const Button&) = default;
};

struct MenuItem {
    bool Checked = false;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

struct TextBox {
    vuxa::Text Text;
    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct TimerControl {
    bool Enabled = false;
    // Counts the starts that enable the timer, also those of a timer that is already running:
    // each begins a whole interval anew, so the view restarts its clock when this changes.
    std::uint32_t generation = 0;

    void start() {
        Enabled = true;
        ++generation;
    }
    friend bool operator==(const TimerControl&, const TimerControl&) = default;
};

// The message line. Every write is counted, so that the input layer can tell a refusal written
// during one mouse gesture from a text that was already there.
class MessageLine {
public:
    MessageLine& operator=(Text message) {
        message_ = std::move(message);
        ++writes_;
        return *this;
    }
    const Text& message() const { return message_; }
    // The line as the game writes it, in Japanese.
    std::string text() const { return message_.text(); }
    std::uint32_t writes() const { return writes_; }
    bool empty() const { return message_.empty(); }

private:
    Text message_ = Text::verbatim("Label");
    std::uint32_t writes_ = 0;
};

namespace msg {
// The mode label's caption until the load names the mode.
inline constexpr const char* kTitle = VUXA_TR("ＶＵＸＡ＿Ｑｕｉｎｔｅｔ");
}  // namespace msg

// The sizes the windows can be shown at ("表示の大きさ"), in percent of the designed size.
inline constexpr std::array<std::int16_t, 5> kZoomPercents{100, 125, 150, 200, 300};
inline constexpr std::int16_t kDesignedZoom = 100;
// A percentage of that list, else the designed size (a stored value read back).
constexpr std::int16_t listedZoom(int percent) {
    for (const std::int16_t listed : kZoomPercents) {
        if (listed == percent) {
            return listed;
        }
    }
    return kDesignedZoom;
}

// Separating lines shown on the board frame: per cell, bit 0 the line along its top edge and
// bit 1 the line along its left edge (each lies on that cell's own first pixel row or column).
using BorderLines = std::array<std::uint8_t, kMaxBoardCells>;
inline constexpr std::uint8_t kTopLine = 1;
inline constexpr std::uint8_t kLeftLine = 2;

// The main window's state as plain data. Game owns it and is its only writer; the views paint
// from a const reference.
struct MainForm {
    // The board's cells, row by row (Board::cellAt); those past its cellCount() are unused, kept
    // blocked and hidden.
    std::array<BoardCell, kMaxBoardCells> ImageBase;
    CursorBox PicturePeace{0, 0, true};
    std::array<ImageView, kPieceCount> ImageGaid;
    MessageLine LabelMsg;
    TextBox TextSucor{Text::verbatim("0")};
    Label Label1{msg::kTitle, kRed, true};
    Button ComPatern;
    MenuItem menuNormal, menuOmake, menuchild, menuadlt;
    MenuItem menuCount;  // "残りの解の数を表示"
    // "一時停止": checked while the game is paused; the board and the guide are then covered.
    MenuItem menuPause;
    // The menu "アクセシビリティ": "読み上げ" (the game speaks), "ピースに文字を表示" (each piece
    // shows its letter), "色覚に配慮した配色" (the looks from a palette for every eye).
    MenuItem menuSpeech, menuLetters, menuPalette;
    // The size every window is shown at, in percent: one of kZoomPercents, the check item of
    // "表示の大きさ" that is checked.
    std::int16_t Zoom = kDesignedZoom;
    TimerControl Counter, Timer;
    Picture ImagePic{PictureKind::None};
    Picture ImagePhot{PictureKind::Photo, kBuiltInPhoto};
    BorderLines PicGameLines{};
};

// The check items of the menus that each show one MenuItem of the form, one row per item: the
// window's object name for it, its caption and the member whose Checked it shows. The window
// builds and ticks them from here and the game reports a change of any of them, so a new check
// item is one row (and its place in the menu tree).
struct CheckItem {
    const char* name;
    const char* caption;
    MenuItem MainForm::*shows;
};
inline constexpr std::array<CheckItem, 9> kCheckItems{{
    {"menuNormal", VUXA_TR("通常のゲーム"), &MainForm::menuNormal},
    {"menuOmake", VUXA_TR("練習用ゲーム"), &MainForm::menuOmake},
    {"menuchild", VUXA_TR("背景無し"), &MainForm::menuchild},
    {"menuadlt", VUXA_TR("背景有り"), &MainForm::menuadlt},
    {"menuSpeech", VUXA_TR("読み上げ"), &MainForm::menuSpeech},
    {"menuLetters", VUXA_TR("ピースに文字を表示"), &MainForm::menuLetters},
    {"menuPalette", VUXA_TR("色覚に配慮した配色"), &MainForm::menuPalette},
    {"menuPause", VUXA_TR("一時停止"), &MainForm::menuPause},
    {"menuCount", VUXA_TR("残りの解の数を表示"), &MainForm::menuCount},
}};
// The row of a check item by its object name; a name not in the table does not compile.
consteval const CheckItem& checkItem(std::string_view name) {
    for (const CheckItem& row : kCheckItems) {
        if (name == row.name) {
            return row;
        }
    }
    throw "not a check item";
}

}  // namespace vuxa
