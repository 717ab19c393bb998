#include "solutions/solutions.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "core/pieces.h"
#include "core/region.h"
#include "solutions/search.h"

namespace vuxa {

std::optional<CellSet> placementCells(int piece, int orientation, int code) {
    return kStandardBoard.pieceCells(sharedTables(), piece, orientation, code);
}

Solutions::Solutions(const Board& board, unsigned threads) : Solutions(board, threads, nullptr) {}

Solutions::Solutions(const Board& board, unsigned threads, SearchControl* control)
    : board_(board),
      symmetryCount_(board.symmetryCount()),
      symmetryShift_(std::countr_zero(static_cast<unsigned>(board.symmetryCount()))) {
    // Image k is the board's k-th symmetry; the symmetries that keep a board form a group, so
    // each composition is one of them.
    for (int s = 0; s < symmetryCount_; ++s) {
        symmetries_[s] = static_cast<std::uint8_t>(board.symmetry(s));
    }
    for (int s = 0; s < symmetryCount_; ++s) {
        for (int t = 0; t < symmetryCount_; ++t) {
            const int both = Board::compose(symmetries_[s], symmetries_[t]);
            for (int u = 0; u < symmetryCount_; ++u) {
                if (symmetries_[u] == both) {
                    compose_[s][t] = static_cast<std::uint8_t>(u);
                }
            }
            if (compose_[s][t] == kIdentity) {
                inverse_[s] = static_cast<std::uint8_t>(t);
            }
        }
        for (int cell = 0; cell < board_.cellCount(); ++cell) {
            cellImages_[s][cell] = static_cast<std::uint16_t>(board_.mapCell(cell, symmetries_[s]));
        }
    }
    const auto stopWhenCancelled = [control] {
        if (control != nullptr && control->cancelled) {
            throw SearchCancelled{};
        }
    };
    stopWhenCancelled();
    listPlacements();
    stopWhenCancelled();
    std::vector<std::uint16_t> fieldRank;
    std::vector<PieceIds> found;
    // Twelve pieces cover 60 cells: no other board has a tiling (nor a search order in 64 bits).
    if (board_.freeCellCount() == kBoardCells && partNotOfFives(board_) == 0) {
        found = search(threads, fieldRank, control);
    }
    // A search cut short found only some tilings.
    stopWhenCancelled();
    // Without a tiling the placements' images are never asked for.
    if (!found.empty() && fieldRank.empty()) {
        fieldRank = linkImagesAndRankFields(&found);
    }
    numberClasses(found, fieldRank);
    stopWhenCancelled();
    buildIndex();
    stopWhenCancelled();
}

void Solutions::listPlacements() {
    const Tables& tables = sharedTables();
    // Near the most a board of 60 cells has (the 8 x 8's 2,000 and some), so that the list is
    // not copied as it grows.
    placements_.reserve(static_cast<std::size_t>(40 * board_.freeCellCount()));
    for (int p = 0; p < kPieceCount; ++p) {
        for (int d = 0; d < kOrientationCount; ++d) {
            if (canonicalOrientation(static_cast<std::int16_t>(p), static_cast<std::int16_t>(d)) !=
                d) {
                continue;
            }
            // How far the box may move each way with the piece on the board, within the box
            // columns a code names.
            const BoxExtent extent = boxExtent(tables, p, d);
            std::array<std::pair<int, int>, 5> squares{};
            std::size_t count = 0;
            for (int i = 0; i < kBoxCells && count < squares.size(); ++i) {
                if (tables.covers(p, d, i)) {
                    squares[count++] = {i / kBoxSide, i % kBoxSide};
                }
            }
            const int lastColumn =
                std::min(board_.columns() - 1 - extent.right, board_.columns() - 3);
            // Every cell lies on the board over these rows and columns: the cells are the box's
            // own, as Board::pieceCells gives them, without its checks.
            for (int row = -extent.top; row + extent.bottom < board_.rows(); ++row) {
                for (int column = std::max(-extent.left, -2); column <= lastColumn; ++column) {
                    const int code = board_.code(row, column);
                    CellSet cells;
                    bool free = true;
                    for (const auto& [r, c] : squares) {
                        const int cell = board_.cellAt(row + r, column + c);
                        free = free && !board_.isBlocked(cell);
                        cells.set(cell);
                    }
                    // Blocked cells are never covered.
                    if (!free) {
                        continue;
                    }
                    Placement pl;
                    pl.cells = cells;
                    pl.piece = static_cast<std::int16_t>(p);
                    pl.orientation = static_cast<std::int16_t>(d);
                    pl.code = static_cast<std::int16_t>(code);
                    placements_.push_back(pl);
                }
            }
        }
    }
    // Counted, then filled.
    byFirstStart_.assign(static_cast<std::size_t>(board_.cellCount()) * kPieceCount + 1, 0);
    for (const Placement& pl : placements_) {
        ++byFirstStart_[pl.cells.first() * kPieceCount + pl.piece + 1];
    }
    for (std::size_t k = 1; k < byFirstStart_.size(); ++k) {
        byFirstStart_[k] += byFirstStart_[k - 1];
    }
    byFirst_.resize(placements_.size());
    std::vector<std::uint32_t> next(byFirstStart_.begin(), byFirstStart_.end() - 1);
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        const Placement& pl = placements_[id];
        byFirst_[next[pl.cells.first() * kPieceCount + pl.piece]++] =
            static_cast<std::uint16_t>(id);
    }
}

std::vector<std::uint16_t> Solutions::linkImagesAndRankFields(const std::vector<PieceIds>* found) {
    // Only the placements of the tilings found (and so their images) are ever asked for their
    // images or ranks; without a list, all of them.
    std::vector<bool> wanted(placements_.size(), found == nullptr);
    for (const PieceIds& ids : found != nullptr ? *found : std::vector<PieceIds>{}) {
        for (const std::uint16_t id : ids) {
            wanted[id] = true;
        }
    }
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        if (!wanted[id]) {
            continue;
        }
        Placement& pl = placements_[id];
        pl.image[kIdentity] = static_cast<std::uint16_t>(id);
        for (int s = 1; s < symmetryCount_; ++s) {
            pl.image[s] =
                static_cast<std::uint16_t>(placementId(pl.piece, cellsUnder(pl.cells, s)));
        }
    }
    // The images of the wanted are wanted too: an orbit's members are each other's images.
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        if (wanted[id] && placements_[id].image[kIdentity] == id) {
            for (int s = 1; s < symmetryCount_; ++s) {
                Placement& image = placements_[placements_[id].image[s]];
                for (int t = 0; t < symmetryCount_; ++t) {
                    image.image[t] = placements_[id].image[compose_[s][t]];
                }
                wanted[placements_[id].image[s]] = true;
            }
        }
    }
    // Comparing these ranks piece by piece orders tilings as comparing their records does, all
    // fields being four characters long (and telling codes -99..999 apart).
    // A field's four characters, first the highest, compare as the text does.
    std::vector<std::uint16_t> rank(placements_.size());
    struct Field {
        std::uint64_t key;  // piece, then the field's characters
        std::uint16_t id;
        bool operator<(const Field& other) const { return key < other.key; }
    };
    std::vector<Field> fields;
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        if (wanted[id]) {
            std::uint64_t key = static_cast<std::uint64_t>(placements_[id].piece);
            for (const char c : pieceFieldText(placements_[id].code, placements_[id].orientation)) {
                key = key << 8 | static_cast<unsigned char>(c);
            }
            fields.push_back({key, static_cast<std::uint16_t>(id)});
        }
    }
    std::sort(fields.begin(), fields.end());
    for (std::size_t f = 0, first = 0; f < fields.size(); ++f) {
        if (fields[f].key >> 32 != fields[first].key >> 32) {
            first = f;
        }
        rank[fields[f].id] = static_cast<std::uint16_t>(f - first);
    }
    return rank;
}

void Solutions::numberClasses(const std::vector<PieceIds>& found,
                              const std::vector<std::uint16_t>& fieldRank) {
    // A tiling's key packed four ranks to a word, so that keys compare as three numbers. Ranks
    // differ for different placements, so equal keys are one tiling.
    using Key = std::array<std::uint64_t, 3>;
    struct Class {
        Key key;
        std::uint32_t tiling;
        std::uint8_t symmetry;
        bool symmetric;  // some other image is the tiling itself
    };
    std::vector<Class> classes;
    classes.reserve(found.size());
    for (std::size_t t = 0; t < found.size(); ++t) {
        Class least{};
        bool symmetric = false;
        for (int s = 0; s < symmetryCount_; ++s) {
            Class c{{}, static_cast<std::uint32_t>(t), static_cast<std::uint8_t>(s), false};
            for (int p = 0; p < kPieceCount; ++p) {
                c.key[p / 4] = c.key[p / 4] << 16 | fieldRank[placements_[found[t][p]].image[s]];
            }
            // A tiling that is its own image shows its least key twice.
            if (s == 0 || c.key < least.key) {
                least = c;
            } else {
                symmetric = symmetric || c.key == least.key;
            }
        }
        least.symmetric = symmetric;
        classes.push_back(least);
    }
    std::sort(classes.begin(), classes.end(),
              [](const Class& a, const Class& b) { return a.key < b.key; });
    // A class with members at several roots was found once for each.
    classes.erase(std::unique(classes.begin(), classes.end(),
                              [](const Class& a, const Class& b) { return a.key == b.key; }),
                  classes.end());
    representatives_.resize(classes.size());
    for (std::size_t c = 0; c < classes.size(); ++c) {
        for (int p = 0; p < kPieceCount; ++p) {
            representatives_[c][p] =
                placements_[found[classes[c].tiling][p]].image[classes[c].symmetry];
        }
        symmetricClasses_ += classes[c].symmetric ? 1 : 0;
    }
}

void Solutions::buildIndex() {
    classWords_ = (classCount() + 63) / 64;
    std::vector<std::uint16_t> row(placements_.size(), kNoRow);
    std::uint16_t rows = 0;
    for (const PieceIds& representative : representatives_) {
        for (const std::uint16_t id : representative) {
            if (row[id] == kNoRow) {
                row[id] = rows++;
            }
        }
    }
    if (static_cast<std::size_t>(rows) * classWords_ * sizeof(std::uint64_t) <= kDenseIndexBytes) {
        index_.assign(static_cast<std::size_t>(rows) * classWords_, 0);
        for (std::size_t c = 0; c < representatives_.size(); ++c) {
            for (const std::uint16_t id : representatives_[c]) {
                const std::size_t word = static_cast<std::size_t>(row[id]) * classWords_ + c / 64;
                index_[word] |= std::uint64_t{1} << (c % 64);
            }
        }
    } else {
        // Counted, then filled class by class: each list comes out ascending.
        rowStart_.assign(static_cast<std::size_t>(rows) + 1, 0);
        for (const PieceIds& representative : representatives_) {
            for (const std::uint16_t id : representative) {
                ++rowStart_[row[id] + 1];
            }
        }
        for (std::size_t r = 0; r < rows; ++r) {
            rowStart_[r + 1] += rowStart_[r];
        }
        rowClasses_.resize(rowStart_.back());
        std::vector<std::uint32_t> next(rowStart_.begin(), rowStart_.end() - 1);
        for (std::size_t c = 0; c < representatives_.size(); ++c) {
            for (const std::uint16_t id : representatives_[c]) {
                rowClasses_[next[row[id]]++] = static_cast<std::uint32_t>(c);
            }
        }
    }
    // Tiling k of a class holds the representative's placements under k, so it holds a
    // placement when the representative holds that one's image under k's inverse (a quarter
    // turn's inverse is the other quarter turn).
    // Written from the placements the representatives hold, whose images are linked: placement
    // j's image under k is the placement whose image under k's inverse is j.
    rowUnder_.assign(placements_.size() << symmetryShift_, kNoRow);
    for (std::size_t j = 0; j < placements_.size(); ++j) {
        if (row[j] == kNoRow) {
            continue;
        }
        for (int k = 0; k < symmetryCount_; ++k) {
            rowUnder_[(static_cast<std::size_t>(placements_[j].image[k]) << symmetryShift_) + k] =
                row[j];
        }
    }
}

int Solutions::placementId(int piece, CellSet cells) const {
    if (piece < 0 || piece >= kPieceCount) {
        return -1;
    }
    const int first = cells.first();
    if (first >= board_.cellCount()) {
        return -1;
    }
    const std::size_t key = static_cast<std::size_t>(first) * kPieceCount + piece;
    for (std::uint32_t k = byFirstStart_[key]; k < byFirstStart_[key + 1]; ++k) {
        if (placements_[byFirst_[k]].cells == cells) {
            return byFirst_[k];
        }
    }
    return -1;
}

CellSet Solutions::cellsUnder(CellSet cells, int symmetry) const {
    CellSet out;
    for (const int cell : cells) {
        out.set(cellImages_[symmetry][cell]);
    }
    return out;
}

std::uint16_t Solutions::placementOf(int tiling, int piece) const {
    return placements_[representatives_[tiling >> symmetryShift_][piece]]
        .image[tiling & (symmetryCount_ - 1)];
}

Placements Solutions::placements(int tiling) const {
    Placements out{};
    for (int p = 0; p < kPieceCount; ++p) {
        const Placement& pl = placements_[placementOf(tiling, p)];
        out.set(p, pl.code, pl.orientation);
    }
    return out;
}

CellSet Solutions::cellsOf(int tiling, int piece) const {
    return placements_[placementOf(tiling, piece)].cells;
}

int Solutions::pieceAt(int tiling, int cell) const {
    // Tiling k of a class is its representative under k: the cell is where k's inverse takes it.
    const int k = tiling & (symmetryCount_ - 1);
    const int there = cellImages_[inverse_[k]][cell];
    const PieceIds& representative = representatives_[tiling >> symmetryShift_];
    for (int p = 0; p < kPieceCount; ++p) {
        if (placements_[representative[p]].cells.contains(there)) {
            return p;
        }
    }
    return -1;
}

std::optional<int> Solutions::find(std::string_view recordLine) const {
    const std::optional<Placements> fields = readRecordText(recordLine);
    if (!fields) {
        return std::nullopt;
    }
    const Tables& tables = sharedTables();
    std::array<PlacedPiece, kPieceCount> pieces;
    CellSet covered;
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<CellSet> cells =
            board_.pieceCells(tables, p, fields->orientation(p), fields->code(p));
        if (!cells || (*cells & covered).any()) {
            return std::nullopt;
        }
        covered |= *cells;
        pieces[p] = {p, *cells};
    }
    if (covered != board_.freeCells()) {
        return std::nullopt;
    }
    return anyAgreeing(pieces);
}

bool Solutions::queryRows(std::span<const PlacedPiece> fixed, QueryRows& query) const {
    std::array<int, kPieceCount> chosen;
    chosen.fill(-1);
    for (const PlacedPiece& piece : fixed) {
        const int id = placementId(piece.piece, piece.cells);
        if (id < 0 || (chosen[piece.piece] >= 0 && chosen[piece.piece] != id)) {
            return false;
        }
        chosen[piece.piece] = id;
    }
    for (int k = 0; k < symmetryCount_; ++k) {
        query.possible[k] = true;
        query.count[k] = 0;
    }
    for (const int id : chosen) {
        if (id < 0) {
            continue;
        }
        const std::uint16_t* rows =
            rowUnder_.data() + (static_cast<std::size_t>(id) << symmetryShift_);
        for (int k = 0; k < symmetryCount_; ++k) {
            if (rows[k] == kNoRow) {
                query.possible[k] = false;
            } else {
                query.rows[k][query.count[k]++] = rows[k];
            }
        }
    }
    return std::any_of(query.possible.begin(), query.possible.begin() + symmetryCount_,
                       [](bool possible) { return possible; });
}

template <typename F>
void Solutions::forClassesHolding(const std::array<std::uint16_t, 12>& rows, int count, F f) const {
    if (rowStart_.empty()) {
        for (int w = 0; w < classWords_; ++w) {
            std::uint64_t word = index_[static_cast<std::size_t>(rows[0]) * classWords_ + w];
            for (int r = 1; r < count; ++r) {
                word &= index_[static_cast<std::size_t>(rows[r]) * classWords_ + w];
            }
            for (; word != 0; word &= word - 1) {
                if (!f(64 * w + std::countr_zero(word))) {
                    return;
                }
            }
        }
        return;
    }
    // The shortest list's classes, each looked for in the others, which are walked once.
    std::array<std::span<const std::uint32_t>, kPieceCount> lists;
    for (int r = 0; r < count; ++r) {
        lists[r] = {rowClasses_.data() + rowStart_[rows[r]],
                    rowClasses_.data() + rowStart_[rows[r] + 1]};
    }
    std::sort(lists.begin(), lists.begin() + count,
              [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (const std::uint32_t c : lists[0]) {
        bool all = true;
        for (int r = 1; r < count && all; ++r) {
            const auto at = std::lower_bound(lists[r].begin(), lists[r].end(), c);
            lists[r] = lists[r].subspan(static_cast<std::size_t>(at - lists[r].begin()));
            all = !lists[r].empty() && lists[r].front() == c;
        }
        if (all && !f(static_cast<int>(c))) {
            return;
        }
    }
}

int Solutions::count(std::span<const PlacedPiece> fixed) const {
    QueryRows query;
    if (!queryRows(fixed, query)) {
        return 0;
    }
    int n = 0;
    for (int k = 0; k < symmetryCount_; ++k) {
        if (!query.possible[k]) {
            continue;
        }
        if (query.count[k] == 0) {
            n += static_cast<int>(representatives_.size());
            continue;
        }
        if (rowStart_.empty()) {
            // Bit set rows: counted a word at a time.
            const auto& rows = query.rows[k];
            for (int w = 0; w < classWords_; ++w) {
                std::uint64_t word = index_[static_cast<std::size_t>(rows[0]) * classWords_ + w];
                for (int r = 1; r < query.count[k]; ++r) {
                    word &= index_[static_cast<std::size_t>(rows[r]) * classWords_ + w];
                }
                n += std::popcount(word);
            }
            continue;
        }
        forClassesHolding(query.rows[k], query.count[k], [&n](int) {
            ++n;
            return true;
        });
    }
    return n;
}

std::optional<int> Solutions::anyAgreeing(std::span<const PlacedPiece> fixed) const {
    QueryRows query;
    if (!queryRows(fixed, query)) {
        return std::nullopt;
    }
    std::optional<int> best;
    for (int k = 0; k < symmetryCount_; ++k) {
        if (!query.possible[k]) {
            continue;
        }
        if (query.count[k] == 0) {
            return representatives_.empty() ? std::nullopt : std::optional<int>(0);
        }
        forClassesHolding(query.rows[k], query.count[k], [&](int c) {
            const int tiling = c << symmetryShift_ | k;
            if (!best || tiling < *best) {
                best = tiling;
            }
            return false;
        });
    }
    return best;
}

std::optional<Hint> Solutions::hint(std::span<const PlacedPiece> fixed) const {
    // Blocked cells count as covered: the hint never points at one.
    const CellSet rectangle = board_.freeCells() | board_.blocked();
    CellSet covered = board_.blocked();
    for (const PlacedPiece& piece : fixed) {
        covered |= piece.cells;
    }
    const std::optional<int> tiling = anyAgreeing(fixed);
    if (!tiling || (covered & rectangle) == rectangle) {
        return std::nullopt;
    }
    const int piece = pieceAt(*tiling, covered.firstMissing());
    const Placement& pl = placements_[placementOf(*tiling, piece)];
    return Hint{*tiling, piece, pl.code, pl.orientation};
}

std::size_t Solutions::memoryBytes() const {
    std::size_t bytes = sizeof(*this);
    bytes += placements_.capacity() * sizeof(Placement);
    bytes += byFirstStart_.capacity() * sizeof(byFirstStart_[0]);
    bytes += byFirst_.capacity() * sizeof(byFirst_[0]);
    bytes += representatives_.capacity() * sizeof(representatives_[0]);
    bytes += index_.capacity() * sizeof(index_[0]);
    bytes += rowStart_.capacity() * sizeof(rowStart_[0]);
    bytes += rowClasses_.capacity() * sizeof(rowClasses_[0]);
    bytes += rowUnder_.capacity() * sizeof(rowUnder_[0]);
    return bytes;
}

}  // namespace vuxa
