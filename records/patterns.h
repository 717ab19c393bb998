#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/text.h"
#include "records/data_file.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kNewPattern = VUXA_TR("おめでとう新しいパターンです。");
inline constexpr const char* kNewPatternTitle = VUXA_TR("新パターン完成");
inline constexpr const char* kPatternNumber = VUXA_TR(" %1番めの登録パターンです。");
inline constexpr const char* kPatternsEnd = VUXA_TR("登録パターンは以上です。");
inline constexpr const char* kViewerQuestion = VUXA_TR("ゲームを終了して良いですか");
inline constexpr const char* kViewerTitle = VUXA_TR("パターン表示の確認");
inline constexpr const char* kViewerHint =
    VUXA_TR("パターン表示ボタンを押すと登録されているパターンが順番に表示されます。");
// A register line that cannot be drawn is named and passed over.
inline constexpr const char* kBadPattern =
    VUXA_TR(" %1番めの登録パターンは読み取れないため表示できません。");
// The last line unreadable: both sentences on the one line.
inline constexpr const char* kBadLastPattern =
    VUXA_TR(" %1番めの登録パターンは読み取れないため表示できません。登録パターンは以上です。");
inline constexpr const char* kPatternNotSaved =
    VUXA_TR("新しいパターンを登録できませんでした（PATERN.log に書き込めません）");
inline constexpr const char* kRegisterNotRead =
    VUXA_TR("登録パターン（PATERN.log）を読めませんでした");
}  // namespace msg

// The four characters of one piece: its position code with a sign place, then its orientation.
std::string pieceField(std::int16_t position, std::int16_t orientation);
// "P" and the twelve fields, from placements as they stand (no normalising).
std::string buildRecord(const Placements& placements);
// The placements of a record, or no value when the line is not a record whose every piece lies
// on the board; on a board other than the 6 x 10, nor when its pieces do not cover the board's
// free cells exactly once.
std::optional<Placements> parseRecord(std::string_view line, const Tables& tables,
                                      const Board& board = kStandardBoard);

// The solution register "PATERN.log" and its viewer.
class Patterns {
public:
    Patterns(Game& game, Toolkit& toolkit, std::filesystem::path file)
        : game_(game), tk_(toolkit), file_(std::move(file)) {}

    // Appends the finished tiling when the register does not hold it yet, and then says so in
    // the "new pattern" box.
    void RegisterPattern();
    void ShowPattern();
    void menuPatern_Click();
    void ComPatern_Click();

    // The register line the viewer shows (0 before the first press).
    std::int16_t viewIndex() const { return ViewIndex; }
    // Where the viewer stands, so that the next press shows the line after `index`.
    void setViewIndex(std::int16_t index) { ViewIndex = index; }

    const std::filesystem::path& file() const { return file_; }
    // Another board's register: the viewer starts again at its first line.
    void setFile(std::filesystem::path file) {
        file_ = std::move(file);
        ViewIndex = 0;
    }

private:
    Game& game_;
    Toolkit& tk_;
    std::filesystem::path file_;
    std::int16_t ViewIndex = 0;
};

}  // namespace vuxa
