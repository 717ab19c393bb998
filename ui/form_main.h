#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"
#include "records/records.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kStartHint = "スタートボタンでゲームが始まります";
inline constexpr const char* kEndQuestion = "ゲームを終了しますか？";
inline constexpr const char* kPictureFilter =
    "ＪＰＧ（*.jpg）|*.jpg|ビットマップ（*.bmp）|*.bmp|全てのファイル（*.*）|*.*";
}  // namespace msg

inline constexpr const char* kSettingsApp = "VUXA";
inline constexpr const char* kSettingsSection = "Startup";

// The number at the start of a setting's text, rounded half to even into 16 bits (0 when the
// text does not begin with a number; out-of-range values are held at the range's ends).
std::int16_t settingNumber(const std::string& text);
// Rounds half to even, held within 16 bits.
std::int16_t roundHalfEven16(double value);

// Mouse buttons as the handlers number them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The main window's form logic: start-up and load, menus, the end command and the mouse.
class FormMain {
public:
    FormMain(Game& game, Records& records, Toolkit& toolkit, std::string programDir)
        : game_(game), records_(records), tk_(toolkit), programDir_(std::move(programDir)) {}

    void Main();
    void Form_Load();

    void menuNormal_Click();
    void menuOmake_Click();
    void ComEnd_Click();
    void menuEnd_Click() { ComEnd_Click(); }
    void menuGame_Click() { tk_.showWindow(Window::Gaid); }
    void menuVer_Click() { tk_.showWindow(Window::Version); }
    void menuScor_Click() { records_.scores.ShowScores(); }
    void menuPatern_Click() { records_.patterns.menuPatern_Click(); }
    void ComPatern_Click() { records_.patterns.ComPatern_Click(); }
    void menuPic_Click();

    // The cursor cells' mouse handlers, in the toolkit's event order.
    void picturePeace_MouseDown(std::int16_t index, int button, double x, double y);
    void picturePeace_MouseMove(std::int16_t index, double x, double y);
    void picturePeace_MouseUp(std::int16_t index);
    void picturePeace_Click(std::int16_t index);
    void picturePeace_DblClick(std::int16_t index);
    void ImagePic_MouseDown(double x, double y);

    // What the window delivers: press, release, double click, move on cursor cell `index`
    // (x and y in twips inside that cell). Events for a cell that is hidden by then are
    // dropped. A release runs MouseUp then Click; the release after a double click runs
    // MouseUp alone. A refusal written during one gesture stays readable: the Click that
    // follows a drop does not wipe what the drop or its fix reported.
    void cursorPressed(std::int16_t index, int button, double x, double y);
    void cursorMoved(std::int16_t index, double x, double y);
    void cursorReleased(std::int16_t index);
    void cursorDoubleClicked(std::int16_t index);

    Game& game() { return game_; }
    Records& records() { return records_; }
    const std::string& programDir() const { return programDir_; }

    std::string PhotoPath;
    std::int16_t RightButton = 0;
    std::int16_t Dragging = 0;
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;

private:
    bool cursorShown(std::int16_t index) const;
    void loadPhoto();

    // Remembers the last refusal written while one gesture runs.
    struct GestureMessage {
        std::optional<std::string> refusal;
    };
    template <typename Step>
    void track(GestureMessage& gesture, Step step);
    void finish(const GestureMessage& gesture);

    Game& game_;
    Records& records_;
    Toolkit& tk_;
    std::string programDir_;
    std::string dialogPath_;  // the file name of the last use of the open dialog in this run
    GestureMessage doubleClickGesture_;
    bool afterDoubleClick_ = false;
};

}  // namespace vuxa
