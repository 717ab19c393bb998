#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/pieces.h"

namespace vuxa {

inline constexpr int kTwipsPerCell = 480;
inline constexpr int kBoardWidthTwips = 4800;
inline constexpr int kBoardHeightTwips = 2880;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Which picture an image shows. Cells copy the picture holders' tiles; ImagePic and ImagePhot
// may show a photo, named by the id the toolkit gave it (0 is the built-in photo).
enum class PictureKind : std::uint8_t { None, Normal, Gray, Mask, Omake, Photo };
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
};

struct CursorCell {
    float Left = 0;  // twips inside PicGame; the toolkit keeps single precision
    float Top = 0;
    bool Visible = true;
};

struct ImageView {
    bool Visible = true;
};

struct Label {
    std::string Caption;
    Rgb ForeColor;
    bool Visible = true;
};

struct Button {
    bool Visible = true;
};

struct MenuItem {
    bool Checked = false;
};

struct TextBox {
    std::string Text;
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
};

// The message line. Every write is counted, so that the input layer can tell a refusal written
// during one mouse gesture from a text that was already there.
class MessageLine {
public:
    MessageLine& operator=(std::string_view text) {
        text_ = text;
        ++writes_;
        return *this;
    }
    const std::string& text() const { return text_; }
    std::uint32_t writes() const { return writes_; }
    bool empty() const { return text_.empty(); }

private:
    std::string text_ = "Label";
    std::uint32_t writes_ = 0;
};

// Separating lines shown on the board frame: per cell, bit 0 the line along its top edge and
// bit 1 the line along its left edge (each lies on that cell's own first pixel row or column).
using BorderLines = std::array<std::uint8_t, kBoardCells>;
inline constexpr std::uint8_t kTopLine = 1;
inline constexpr std::uint8_t kLeftLine = 2;

// What the rules read and write in the main window, as plain data. The view paints from it.
struct MainForm {
    MainForm();

    std::array<BoardCell, kBoardCells> ImageBase;
    std::array<CursorCell, kBoxCells> PicturePeace;
    std::array<ImageView, kPieceCount> ImageGaid;
    MessageLine LabelMsg;
    TextBox TextSucor{"0"};
    Label Label1{"ＶＵＸＡ＿Ｑｕｉｎｔｅｔ", kRed, true};
    Button ComPatern;
    MenuItem menuNormal, menuOmake, menuchild, menuadlt;
    TimerControl Counter, Timer;
    Picture ImagePic{PictureKind::None};
    Picture ImagePhot{PictureKind::Photo, kBuiltInPhoto};
    BorderLines PicGameLines{};
};

inline MainForm::MainForm() {
    for (int i = 0; i < kBoxCells; ++i) {
        PicturePeace[i].Left = static_cast<float>((i % 5) * kTwipsPerCell);
        PicturePeace[i].Top = static_cast<float>((i / 5) * kTwipsPerCell);
    }
}

}  // namespace vuxa
