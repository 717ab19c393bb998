#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solutions/record_text.h"

namespace vuxa {

// Board cells as bits: bit k is board cell k (row * 10 + column, row 0 at the top).
using CellSet = std::uint64_t;

// One piece lying on the board.
struct PlacedPiece {
    int piece = 0;  // 0..11
    CellSet cells = 0;
};

// The board's four symmetries, numbered so that applying a and then b is a ^ b.
inline constexpr int kIdentity = 0;
inline constexpr int kMirrorLeftRight = 1;
inline constexpr int kMirrorUpDown = 2;
inline constexpr int kHalfTurn = 3;

// Where a tiling stands in the numbering.
struct TilingName {
    int classNumber = 0;  // 1..2339
    int image = 0;        // the symmetry that takes the class's representative to this tiling
    friend bool operator==(const TilingName&, const TilingName&) = default;
};

// The cells of a piece in an orientation (any of 0..7) with its box at a position code, or no
// value when a cell would leave the board or the rows of the box.
std::optional<CellSet> placementCells(int piece, int orientation, int code);

// One piece of a solution, to be shown where it lies in that solution.
struct Hint {
    int tiling = 0;
    int piece = 0;
    std::int16_t position = 0;     // position code of its box
    std::int16_t orientation = 0;  // canonical
};

// Every tiling of the 10 x 6 board by the twelve pieces, with an index from placed pieces to the
// tilings that contain them.
//
// Numbering, the same on every machine. A tiling's key is its register record with canonical
// orientations (recordText), compared as bytes (blank < minus < digits). A class is a tiling
// with its three images under the board's symmetries; no tiling is its own image, so each class
// has four members. Its representative is the member with the least key, and the classes are
// numbered 1..2339 by their representatives' keys in ascending order. Image k of a class is the
// representative under symmetry k (kIdentity, kMirrorLeftRight, kMirrorUpDown, kHalfTurn).
// Tilings are numbered 0..9355 as 4 * (class number - 1) + image.
//
// A built table is never changed: its members may be called from any thread. Tiling numbers,
// pieces and cells passed in must be in range (0..9355, 0..11, 0..59), except where a member
// says how it treats others.
class Solutions {
public:
    static constexpr int kTilingCount = 9356;
    static constexpr int kClassCount = 2339;

    // Enumerates every tiling; threads 0 means one per hardware thread. About 50 ms of work in
    // an optimised build, shared out over the threads.
    explicit Solutions(unsigned threads = 0);

    // One table for the program, built by the first caller; concurrent callers wait for it.
    static const Solutions& shared();
    // Starts building the shared table on a worker thread unless that has been started;
    // returns at once. The worker is joined when the program ends.
    static void startSharedBuild();
    // The shared table once it is built, else nullptr; never waits.
    static const Solutions* sharedIfReady();

    // kTilingCount; anything else would be a fault of the enumeration.
    int tilingCount() const { return 4 * static_cast<int>(representatives_.size()); }

    static TilingName nameOf(int tiling) { return {tiling / 4 + 1, tiling % 4}; }
    static int tilingOf(TilingName name) { return 4 * (name.classNumber - 1) + name.image; }

    // Position codes and canonical orientations of a tiling, as the register holds them.
    TilingPlacements placements(int tiling) const;
    std::string record(int tiling) const { return recordText(placements(tiling)); }
    CellSet cellsOf(int tiling, int piece) const;
    // The piece covering a board cell (0..59).
    int pieceAt(int tiling, int cell) const;
    // The tiling number of an image of a tiling.
    static int imageOf(int tiling, int symmetry) {
        return (tiling & ~3) | ((tiling ^ symmetry) & 3);
    }

    // The tiling a register line stands for, or no value when the line is not a record of a
    // tiling (bad format, a piece off the board, pieces overlapping). A piece may carry any
    // orientation number with the right cells, not only the canonical one.
    std::optional<int> find(std::string_view recordLine) const;

    // How many tilings contain every one of the pieces at its cells. A piece given twice with
    // different cells, or at cells where it lies in no tiling, gives 0.
    int count(std::span<const PlacedPiece> fixed) const;
    // The lowest-numbered tiling that contains every one of the pieces, if any.
    std::optional<int> anyAgreeing(std::span<const PlacedPiece> fixed) const;
    // The piece of anyAgreeing's tiling that covers the first cell, in reading order, that no
    // fixed piece covers; no value when no tiling agrees or no cell is free.
    std::optional<Hint> hint(std::span<const PlacedPiece> fixed) const;

    // Bytes held by the tilings, the placements and the index.
    std::size_t memoryBytes() const;

private:
    using PieceIds = std::array<std::uint16_t, 12>;
    static constexpr int kClassWords = (kClassCount + 63) / 64;

    struct Placement {
        CellSet cells = 0;
        std::int16_t piece = 0;
        std::int16_t orientation = 0;
        std::int16_t code = 0;
        std::array<std::uint16_t, 4> image{};  // the placement's id under each symmetry
        std::int32_t indexRow = -1;            // -1 when no representative holds it
    };

    // Rows of the index that a query ANDs: for each image k, the rows of the fixed pieces'
    // images under k (count 0 when some image lies in no representative).
    struct QueryRows {
        std::array<std::array<const std::uint64_t*, 12>, 4> rows{};
        std::array<int, 4> count{};
        std::array<bool, 4> possible{};
    };

    // Steps of the constructor.
    void listPlacements();
    std::vector<std::uint16_t> linkImagesAndRankFields();
    void numberClasses(const std::vector<PieceIds>& found,
                       const std::vector<std::uint16_t>& fieldRank);
    void buildIndex();

    int placementId(int piece, CellSet cells) const;
    std::uint16_t placementOf(int tiling, int piece) const;
    // False when the fixed pieces agree with no tiling at all (an unknown piece or placement,
    // or one piece at two places).
    bool queryRows(std::span<const PlacedPiece> fixed, QueryRows& query) const;

    std::vector<Placement> placements_;
    // Per piece, (cells, placement id) sorted by cells.
    std::array<std::vector<std::pair<CellSet, std::uint16_t>>, 12> byCells_;
    // The twelve placement ids of each class's representative, in piece order. Image k of a
    // class holds the images under k of these placements.
    std::vector<std::array<std::uint16_t, 12>> representatives_;
    // One row of kClassWords words per placement that some representative holds: bit c is set
    // when the representative of class c + 1 holds it. Tiling 4c + k holds a placement exactly
    // when representative c holds the placement's image under k.
    std::vector<std::uint64_t> index_;
};

}  // namespace vuxa
