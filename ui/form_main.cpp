#include "ui/form_main.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace vuxa {

std::int16_t roundHalfEven16(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);  // the default mode rounds half to even
    if (rounded <= std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (rounded >= std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t settingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) {
        return 0;
    }
    // Long digit runs stay finite in a double and are then held at the 16-bit ends.
    return roundHalfEven16(std::strtod(text.substr(start, i - start).c_str(), nullptr));
}

// ---- Start-up and load ----

void FormMain::Main() {
    tk_.showWindow(Window::Startup);
    tk_.processEvents();
    Form_Load();
    tk_.showWindow(Window::Main);
    tk_.unloadWindow(Window::Startup);
}

void FormMain::loadPhoto() {
    MainForm& f = game_.form();
    if (PhotoPath.empty()) {
        f.ImagePhot = Picture{PictureKind::None};
        return;
    }
    if (const std::optional<std::uint32_t> id = tk_.loadPicture(PhotoPath)) {
        f.ImagePhot = Picture{PictureKind::Photo, *id};
    }
}

void FormMain::Form_Load() {
    GameState& g = game_.state();
    MainForm& f = game_.form();
    g.GameMode = settingNumber(tk_.readSetting(kSettingsApp, kSettingsSection, "Game", "0"));
    g.PlayStyle = settingNumber(tk_.readSetting(kSettingsApp, kSettingsSection, "Play", "0"));
    PhotoPath = tk_.readSetting(kSettingsApp, kSettingsSection, "Phot", "");
    if (!PhotoPath.empty()) {
        if (const std::optional<std::uint32_t> id = tk_.loadPicture(PhotoPath)) {
            f.ImagePhot = Picture{PictureKind::Photo, *id};
        } else {
            PhotoPath.clear();  // the stored value stays, so the next start tries it again
        }
    }
    for (auto& cell : f.ImageBase) {
        cell.Tag = -1;
    }
    if (g.GameMode == 0) {
        menuNormal_Click();
    } else {
        menuOmake_Click();
    }
    if (g.PlayStyle == 0) {
        game_.menuchild_Click();
    } else {
        game_.menuadlt_Click();
    }
    f.ComPatern.Visible = false;
    f.Label1.Visible = true;
    g.startMode = g.GameMode;
    game_.ResetBoard();
    game_.HidePiece();
    f.LabelMsg = msg::kStartHint;
    g.InGame = 0;
    g.MoveBlocked = 0;
    f.TextSucor.Text = "";
    f.Counter.Enabled = false;
    f.Timer.Enabled = true;
    game_.InitTables();
}

// ---- Menus and the end command ----

void FormMain::menuNormal_Click() {
    MainForm& f = game_.form();
    game_.state().GameMode = 0;
    f.Label1.Caption = "VUXA_Quintet";
    f.Label1.ForeColor = kRed;
    f.menuNormal.Checked = true;
    f.menuOmake.Checked = false;
}

void FormMain::menuOmake_Click() {
    MainForm& f = game_.form();
    game_.state().GameMode = 1;
    f.Label1.Caption = "VUXA_Omake";
    f.Label1.ForeColor = kBlue;
    f.menuNormal.Checked = false;
    f.menuOmake.Checked = true;
}

void FormMain::ComEnd_Click() {
    if (tk_.messageBox(msg::kEndQuestion, std::nullopt, Buttons::YesNo) != Answer::Yes) {
        return;
    }
    const GameState& g = game_.state();
    tk_.writeSetting(kSettingsApp, kSettingsSection, "Game", std::to_string(g.GameMode));
    tk_.writeSetting(kSettingsApp, kSettingsSection, "Play", std::to_string(g.PlayStyle));
    if (!PhotoPath.empty()) {
        tk_.writeSetting(kSettingsApp, kSettingsSection, "Phot", PhotoPath);
    }
    tk_.endProgram();
}

void FormMain::menuPic_Click() {
    if (std::optional<std::string> chosen = tk_.openFileDialog(programDir_, msg::kPictureFilter)) {
        dialogPath_ = *chosen;
    }
    PhotoPath = dialogPath_;
    loadPhoto();
    if (game_.state().PlayStyle == 1) {
        game_.menuadlt_Click();
    }
}

// ---- Mouse ----

void FormMain::picturePeace_MouseDown(std::int16_t, int button, double x, double y) {
    if (button == kLeftButton) {
        RightButton = 0;
        Dragging = 1;
        DragX = roundHalfEven16(x);
        DragY = roundHalfEven16(y);
    } else if (button == kRightButton) {
        RightButton = 1;
    }
}

void FormMain::picturePeace_MouseMove(std::int16_t, double x, double y) {
    if (Dragging != 1) {
        return;
    }
    MainForm& f = game_.form();
    std::array<float, kBoxCells> left{};
    std::array<float, kBoxCells> top{};
    for (int i = 0; i < kBoxCells; ++i) {
        left[i] = roundHalfEven16(f.PicturePeace[i].Left - (DragX - x));
        top[i] = roundHalfEven16(f.PicturePeace[i].Top - (DragY - y));
    }
    for (int i = 0; i < kBoxCells; ++i) {
        f.PicturePeace[i].Left = left[i];
        f.PicturePeace[i].Top = top[i];
    }
}

void FormMain::picturePeace_MouseUp(std::int16_t) {
    if (RightButton != 0) {
        return;
    }
    GameState& g = game_.state();
    const MainForm& f = game_.form();
    Dragging = 0;
    g.OldPos = g.CurPos;
    g.OldDir = g.CurDir;
    const double column = std::floor(f.PicturePeace[0].Left / 480.0 + 0.5);
    const double row = std::floor(f.PicturePeace[0].Top / 480.0 + 0.5);
    g.CurPos = roundHalfEven16(column + 10 * row);
    game_.ShowPiece();
    if (g.activeMode() == 0) {
        game_.comFix_Click();
    }
}

void FormMain::picturePeace_Click(std::int16_t index) {
    game_.form().LabelMsg = "";
    if (cursorShown(index) && RightButton == 1) {
        game_.ComMove2_Click(0);
    }
}

void FormMain::picturePeace_DblClick(std::int16_t index) {
    GameState& g = game_.state();
    game_.form().LabelMsg = "";
    if (!cursorShown(index)) {
        return;
    }
    if (RightButton == 0) {
        game_.comFix_Click();
    }
    if (RightButton == 1) {
        g.CurPos = g.OldPos;
        g.CurDir = g.OldDir;
        game_.ComMove2_Click(1);
    }
}

void FormMain::ImagePic_MouseDown(double x, double y) {
    const std::int16_t tx = roundHalfEven16(x);
    const std::int16_t ty = roundHalfEven16(y);
    if (tx < 0 || ty < 0 || tx >= kBoardWidthTwips || ty >= kBoardHeightTwips) {
        return;
    }
    game_.imageBase_Click(static_cast<std::int16_t>((ty / 480) * 10 + tx / 480));
}

bool FormMain::cursorShown(std::int16_t index) const {
    return index >= 0 && index < kBoxCells && game_.form().PicturePeace[index].Visible;
}

template <typename Step>
void FormMain::track(GestureMessage& gesture, Step step) {
    const MessageLine& line = game_.form().LabelMsg;
    const std::uint32_t before = line.writes();
    step();
    if (line.writes() != before && !line.empty()) {
        gesture.refusal = line.text();
    }
}

void FormMain::finish(const GestureMessage& gesture) {
    MessageLine& line = game_.form().LabelMsg;
    if (line.empty() && gesture.refusal) {
        line = *gesture.refusal;
    }
}

void FormMain::cursorPressed(std::int16_t index, int button, double x, double y) {
    afterDoubleClick_ = false;
    if (cursorShown(index)) {
        picturePeace_MouseDown(index, button, x, y);
    }
}

void FormMain::cursorMoved(std::int16_t index, double x, double y) {
    if (cursorShown(index)) {
        picturePeace_MouseMove(index, x, y);
    }
}

void FormMain::cursorReleased(std::int16_t index) {
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        GestureMessage gesture = doubleClickGesture_;
        if (cursorShown(index)) {
            track(gesture, [&] { picturePeace_MouseUp(index); });
        }
        finish(gesture);
        return;
    }
    GestureMessage gesture;
    if (cursorShown(index)) {
        track(gesture, [&] { picturePeace_MouseUp(index); });
    }
    if (cursorShown(index)) {
        track(gesture, [&] { picturePeace_Click(index); });
    }
    finish(gesture);
}

void FormMain::cursorDoubleClicked(std::int16_t index) {
    afterDoubleClick_ = true;
    doubleClickGesture_ = {};
    if (cursorShown(index)) {
        track(doubleClickGesture_, [&] { picturePeace_DblClick(index); });
    }
}

}  // namespace vuxa
