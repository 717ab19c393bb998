#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "solutions/record_text.h"
#include "solutions/search_control.h"

namespace vuxa {

// One piece lying on the board.
struct PlacedPiece {
    int piece = 0;  // 0..11
    CellSet cells = 0;
};

// The symmetries of every rectangle, in Board's numbering (applying a and then b is a ^ b).
inline constexpr int kIdentity = Board::kIdentity;
inline constexpr int kMirrorLeftRight = Board::kMirrorLeftRight;
inline constexpr int kMirrorUpDown = Board::kMirrorUpDown;
inline constexpr int kHalfTurn = Board::kHalfTurn;

// Where a tiling stands in the numbering.
struct TilingName {
    int classNumber = 0;  // 1..classCount()
    int image = 0;        // the symmetry that takes the class's representative to this tiling
    friend bool operator==(const TilingName&, const TilingName&) = default;
};

// The cells of a piece in an orientation (any of 0..7) with its box at a position code of the
// 10 x 6 board, or no value when a cell would leave the board or the rows of the box.
std::optional<CellSet> placementCells(int piece, int orientation, int code);

// One piece of a solution, to be shown where it lies in that solution.
struct Hint {
    int tiling = 0;
    int piece = 0;
    std::int16_t position = 0;     // position code of its box
    std::int16_t orientation = 0;  // canonical
};

// Every tiling of a board (Board: the 10 x 6 unless another is given) by the twelve pieces, with
// an index from placed pieces to the tilings that contain them.
//
// Numbering, the same on every machine. A tiling's key is its register record with canonical
// orientations (recordText), compared as bytes (blank < minus < digits). A class is a tiling
// with its images under the board's symmetries (Board's numbering: four for a rectangle, eight
// for a square). No tiling is its own image: the F has no symmetry of its own and lies once in
// every tiling, so a symmetry that kept the tiling would keep the F's cells. So each class has
// symmetryCount() members. Its representative is the member with the least key, and the classes
// are numbered 1..classCount() by their representatives' keys in ascending order. Image k of a
// class is the representative under symmetry k. Tilings are numbered 0..tilingCount() - 1 as
// symmetryCount() * (class number - 1) + image.
//
// On the 10 x 6: 2339 classes of four images (kIdentity, kMirrorLeftRight, kMirrorUpDown,
// kHalfTurn), tilings 0..9355 = 4 * (class number - 1) + image. The 5 x 12 has 1010 classes,
// the 4 x 15 368, the 3 x 20 2 (four images each), the 8 x 8 without its centre 65 of eight
// images (image 4..7 as Board numbers them: the transpose, then each of the three above).
//
// Placements carry the board's own position codes (Board::code: columns * row + column of the
// box), which on the 10 x 6 are the register's. Records are written in the register's format
// for every board; its fields hold codes -99..999, and those of the five boards lie in -41..44.
//
// A built table is never changed: its members may be called from any thread. Tiling numbers,
// pieces and cells passed in must be in range (0..tilingCount() - 1, 0..11, cells of the
// board), except where a member says how it treats others.
class Solutions {
public:
    // The 10 x 6 board's numbers: what shared() and the game's callers hold.
    static constexpr int kTilingCount = 9356;
    static constexpr int kClassCount = 2339;

    // Enumerates every tiling; threads 0 means one per hardware thread. About 20 ms of work for
    // the 10 x 6 in an optimised build, shared out over the threads.
    explicit Solutions(unsigned threads = 0) : Solutions(kStandardBoard, threads) {}
    explicit Solutions(const Board& board, unsigned threads = 0);
    // The same under a control (see SearchControl): throws SearchCancelled when it is cancelled
    // before the table is whole, between the search's tasks or between the setup's steps.
    Solutions(const Board& board, unsigned threads, SearchControl* control);

    // One table of each board for the program (the 10 x 6 unless another is named), built by
    // the first caller; concurrent callers wait for it. Kept until the program ends.
    static const Solutions& shared(const Board& board = kStandardBoard);
    // Starts building a board's shared table on a worker thread unless that has been started;
    // returns at once. The worker is joined when the program ends.
    static void startSharedBuild(const Board& board = kStandardBoard);
    // The board's shared table once it is built, else nullptr; never waits.
    static const Solutions* sharedIfReady(const Board& board = kStandardBoard);

    const Board& board() const { return board_; }
    // The images of a tiling: symmetryCount() of them, image k under the board's symmetry
    // symmetryOf(k) (Board's numbering; on the five boards symmetryOf(k) is k).
    int symmetryCount() const { return symmetryCount_; }
    int symmetryOf(int image) const { return symmetries_[image]; }
    int classCount() const { return static_cast<int>(representatives_.size()); }
    // kTilingCount for the 10 x 6; anything else would be a fault of the enumeration.
    int tilingCount() const { return symmetryCount_ * classCount(); }
    // Classes with fewer members than symmetryCount(): none, for the reason above; counted while
    // numbering so that a fault there shows.
    int symmetricClassCount() const { return symmetricClasses_; }

    // The numbering of any board.
    TilingName tilingName(int tiling) const {
        return {(tiling >> symmetryShift_) + 1, tiling & (symmetryCount_ - 1)};
    }
    int tilingNumber(TilingName name) const {
        return (name.classNumber - 1) << symmetryShift_ | name.image;
    }
    // The tiling number of an image of a tiling.
    int tilingImage(int tiling, int symmetry) const {
        const int image = tiling & (symmetryCount_ - 1);
        return (tiling - image) | compose_[image][symmetry];
    }
    // The same for a board of four symmetries, the 10 x 6 among them, without a table at hand.
    static TilingName nameOf(int tiling) { return {tiling / 4 + 1, tiling % 4}; }
    static int tilingOf(TilingName name) { return 4 * (name.classNumber - 1) + name.image; }
    static int imageOf(int tiling, int symmetry) {
        return (tiling & ~3) | ((tiling ^ symmetry) & 3);
    }

    // Position codes and canonical orientations of a tiling, as the register holds them.
    Placements placements(int tiling) const;
    std::string record(int tiling) const { return recordText(placements(tiling)); }
    CellSet cellsOf(int tiling, int piece) const;
    // The piece covering a board cell, or -1 for a blocked cell.
    int pieceAt(int tiling, int cell) const;

    // The tiling a register line stands for, or no value when the line is not a record of a
    // tiling (bad format, a piece off the board or on a blocked cell, pieces overlapping). A
    // piece may carry any orientation number with the right cells, not only the canonical one.
    std::optional<int> find(std::string_view recordLine) const;

    // How many tilings contain every one of the pieces at its cells. A piece given twice with
    // different cells, or at cells where it lies in no tiling, gives 0.
    int count(std::span<const PlacedPiece> fixed) const;
    // The lowest-numbered tiling that contains every one of the pieces, if any.
    std::optional<int> anyAgreeing(std::span<const PlacedPiece> fixed) const;
    // The piece of anyAgreeing's tiling that covers the first free cell, in reading order, that
    // no fixed piece covers; no value when no tiling agrees or no cell is left.
    std::optional<Hint> hint(std::span<const PlacedPiece> fixed) const;

    // Bytes held by the tilings, the placements and the index.
    std::size_t memoryBytes() const;

private:
    using PieceIds = std::array<std::uint16_t, 12>;

    struct Placement {
        CellSet cells = 0;
        std::int16_t piece = 0;
        std::int16_t orientation = 0;
        std::int16_t code = 0;
        std::array<std::uint16_t, Board::kMaxSymmetries> image{};  // its id under each symmetry
    };
    static constexpr std::uint16_t kNoRow = 0xFFFF;

    // Rows of the index that a query ANDs: for each image k, the rows of the fixed pieces'
    // images under k (count 0 when some image lies in no representative).
    // Only the first symmetryCount() entries are filled.
    struct QueryRows {
        std::array<std::array<std::uint16_t, 12>, Board::kMaxSymmetries> rows;
        std::array<int, Board::kMaxSymmetries> count;
        std::array<bool, Board::kMaxSymmetries> possible;
    };

    // Steps of the constructor.
    void listPlacements();
    // Every tiling's placement ids, found over `threads` threads, with the fields' ranks made
    // alongside.
    std::vector<PieceIds> search(unsigned threads, std::vector<std::uint16_t>& fieldRank,
                                 SearchControl* control);
    // The placements' images and the ranks of their fields, those of the tilings `found` (with
    // their images) or, with none given, of every placement.
    std::vector<std::uint16_t> linkImagesAndRankFields(
        const std::vector<PieceIds>* found = nullptr);
    CellSet cellsUnder(CellSet cells, int symmetry) const;
    void numberClasses(const std::vector<PieceIds>& found,
                       const std::vector<std::uint16_t>& fieldRank);
    void buildIndex();

    int placementId(int piece, CellSet cells) const;
    std::uint16_t placementOf(int tiling, int piece) const;
    // False when the fixed pieces agree with no tiling at all (an unknown piece or placement,
    // or one piece at two places).
    bool queryRows(std::span<const PlacedPiece> fixed, QueryRows& query) const;
    // Calls `f` with each class (0-based) whose representative holds every row of rows[0..count),
    // in ascending order, while f returns true.
    template <typename F>
    void forClassesHolding(const std::array<std::uint16_t, 12>& rows, int count, F f) const;

    Board board_;
    int symmetryCount_;  // 1, 2, 4 or 8, so that tiling numbers split by shifts
    int symmetryShift_;
    // compose_[a][b]: the symmetry a followed by b; inverse_[s]: the one that undoes s;
    // cellImages_[s][k]: where s takes cell k.
    std::array<std::array<std::uint8_t, Board::kMaxSymmetries>, Board::kMaxSymmetries> compose_{};
    std::array<std::uint8_t, Board::kMaxSymmetries> inverse_{};
    // The board's symmetry of each image (Board's numbering).
    std::array<std::uint8_t, Board::kMaxSymmetries> symmetries_{};
    std::array<std::array<std::uint16_t, Board::kMaxCells>, Board::kMaxSymmetries> cellImages_{};
    int symmetricClasses_ = 0;
    std::vector<Placement> placements_;
    // The placements by their first cell and piece: those of piece p whose first cell is c are
    // byFirst_[byFirstStart_[12 c + p]] up to byFirst_[byFirstStart_[12 c + p + 1]].
    std::vector<std::uint32_t> byFirstStart_;
    std::vector<std::uint16_t> byFirst_;
    // The twelve placement ids of each class's representative, in piece order. Image k of a
    // class holds the images under k of these placements.
    std::vector<std::array<std::uint16_t, 12>> representatives_;
    // One row of classWords_ words per placement that some representative holds: bit c is set
    // when the representative of class c + 1 holds it. Tiling symmetryCount() * c + k holds a
    // placement exactly when representative c holds the placement's image under k's inverse.
    // Where that would take more than kDenseIndexBytes (a board of some thousands of classes),
    // each row is instead the ascending list of its classes: rowClasses_[rowStart_[r]] up to
    // rowClasses_[rowStart_[r + 1]], twelve numbers a class, so that 100,000 tilings of a board
    // of one symmetry keep their table under 8 MiB.
    static constexpr std::size_t kDenseIndexBytes = std::size_t{512} << 10;
    int classWords_ = 0;
    std::vector<std::uint64_t> index_;
    std::vector<std::uint32_t> rowStart_;
    std::vector<std::uint32_t> rowClasses_;
    // Entry symmetryCount() * id + k: the row of placement id's image under k's inverse, or
    // kNoRow; a query reads its rows from here in one step.
    std::vector<std::uint16_t> rowUnder_;
};

}  // namespace vuxa
