#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "core/text.h"
#include "solutions/solutions.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kCollectionTitle = VUXA_TR("解の一覧");
inline constexpr const char* kShowUnfound = VUXA_TR("未発見の解も見る");
inline constexpr const char* kCollectionLoading = VUXA_TR("解を数えています…");
inline constexpr const char* kCollectionHeading =
    VUXA_TR("発見した解：%1 / %2（鏡像と回転を区別すると %3 / %4）");
// The names of the images found, each pair of neighbours joined by kImageList.
inline constexpr const char* kFoundImages = VUXA_TR("登録済みの向き：%1");
inline constexpr const char* kImageList = VUXA_TR("%1・%2");
inline constexpr const char* kNoImageFound = VUXA_TR("未発見の解です");
inline constexpr const char* kUnreadableLines = VUXA_TR("読み取れない行（表示しません）：%1 行");
// Names of a board's symmetries, indexed like Board's kIdentity .. kHalfTurn, then the square's
// four (the mirror in the main diagonal, the quarter turns right and left, the mirror in the
// other diagonal).
inline constexpr std::array<const char*, Board::kMaxSymmetries> kImageNames = {
    VUXA_TR("そのまま"),     VUXA_TR("左右反転"),      VUXA_TR("上下反転"),
    VUXA_TR("180度回転"),    VUXA_TR("対角線で反転"),  VUXA_TR("右に90度回転"),
    VUXA_TR("左に90度回転"), VUXA_TR("逆対角線で反転")};
}  // namespace msg
using msg::kImageNames;

// What a board's register holds, counted by class: which of each class's images (four, or eight
// on a square) the player has found. Lines that are not tilings are counted, never placed in a
// class.
struct Collection {
    // Entry c - 1 for class c: bit k set when image k of the class is registered.
    std::vector<std::uint8_t> images;
    // The board's numbers, K and M of the heading.
    int classCount = 0;
    int tilingCount = 0;
    int lines = 0;
    int unreadable = 0;
    // The register could not be read to its end; then nothing counts as found, so that a part
    // is never shown as the whole.
    bool failed = false;

    std::uint8_t imagesOf(int classNumber) const {
        return classNumber >= 1 && classNumber <= static_cast<int>(images.size())
                   ? images[static_cast<std::size_t>(classNumber - 1)]
                   : 0;
    }
    // X: classes with at least one image found.
    int classesFound() const;
    // Y: distinct tilings found (a line repeated counts once).
    int tilingsFound() const;
};

// Reads the register through the bounded line reader. A stop request ends the read early and
// marks the result failed, since it is then not the whole register.
Collection readCollection(const std::filesystem::path& registerFile, const Solutions& solutions,
                          std::stop_token stop = {});

// "発見した解：X / 2339（鏡像と回転を区別すると Y / 9356）" with the board's numbers, or the
// read error.
Text collectionHeading(const Collection& collection);
// The unreadable lines, or an empty text when there are none.
Text unreadableText(const Collection& collection);
// "登録済みの向き：そのまま・左右反転" for the images in the mask, in image order.
Text foundImagesText(std::uint8_t images);
// The same for a board whose image k is its symmetry board.symmetry(k) (a board kept by fewer
// symmetries than its rectangle's).
Text foundImagesText(std::uint8_t images, const Board& board);
// The name of a board's image k.
const char* imageName(const Board& board, int image);

}  // namespace vuxa
