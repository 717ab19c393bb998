#include "solutions/solutions.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/pieces.h"

namespace vuxa {
namespace {

constexpr int kRows = 6;
constexpr int kColumns = 10;
constexpr int kCells = kRows * kColumns;
constexpr int kXPiece = 4;
constexpr CellSet kAllCells = (CellSet{1} << kCells) - 1;

using PieceIds = std::array<std::uint16_t, kPieceCount>;

int mirroredCell(int cell, int symmetry) {
    int row = cell / kColumns;
    int column = cell % kColumns;
    if ((symmetry & kMirrorLeftRight) != 0) {
        column = kColumns - 1 - column;
    }
    if ((symmetry & kMirrorUpDown) != 0) {
        row = kRows - 1 - row;
    }
    return row * kColumns + column;
}

CellSet mirroredCells(CellSet cells, int symmetry) {
    CellSet out = 0;
    for (; cells != 0; cells &= cells - 1) {
        out |= CellSet{1} << mirroredCell(std::countr_zero(cells), symmetry);
    }
    return out;
}

// The search fills the board column by column: along the short side the open front stays
// small and dead ends show early. Bit b is row b % 6 of column b / 6.
std::uint64_t columnMajor(CellSet cells) {
    std::uint64_t out = 0;
    for (; cells != 0; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        out |= std::uint64_t{1} << (cell % kColumns * kRows + cell / kColumns);
    }
    return out;
}

constexpr std::uint64_t rowMask(int row) {
    std::uint64_t m = 0;
    for (int c = 0; c < kColumns; ++c) {
        m |= std::uint64_t{1} << (c * kRows + row);
    }
    return m;
}
constexpr std::uint64_t kNotTop = ~rowMask(0);
constexpr std::uint64_t kNotBottom = ~rowMask(kRows - 1);

// True when an empty region of one or two cells is walled in: no piece can fill it, and the
// test costs a few shifts where a flood fill would cost more than it saves.
inline bool hasSmallHole(std::uint64_t filled) {
    const std::uint64_t empty = kAllCells & ~filled;
    const std::uint64_t up = (empty << 1) & kNotTop;
    const std::uint64_t down = (empty >> 1) & kNotBottom;
    const std::uint64_t left = empty << kRows;
    const std::uint64_t right = empty >> kRows;
    const std::uint64_t any = up | down | left | right;
    if ((empty & ~any) != 0) {
        return true;
    }
    const std::uint64_t several = (up & down) | ((up | down) & (left | right)) | (left & right);
    const std::uint64_t single = empty & ~several;
    // Two cells that each have only the other as an empty neighbour.
    return (single & (single << 1) & up) != 0 || (single & (single << kRows) & left) != 0;
}

struct Move {
    std::uint64_t cells;  // column-major
    std::uint16_t id;
};

// Placements by the first cell they cover in column-major order, then by piece.
struct MoveTable {
    std::vector<Move> moves;
    std::array<std::array<std::uint32_t, kPieceCount + 1>, kCells> start{};

    const Move* begin(int cell, int piece) const { return moves.data() + start[cell][piece]; }
    const Move* end(int cell, int piece) const { return moves.data() + start[cell][piece + 1]; }
};

class Search {
public:
    explicit Search(const MoveTable& table) : table_(table) {}

    // Fills the first empty cell with every fitting placement of every free piece, `depth`
    // pieces deep or until the board is full, and hands each position reached to `reached`.
    template <typename Reached>
    void walk(std::uint64_t filled, unsigned freePieces, PieceIds& ids, int depth,
              Reached& reached) const {
        if (depth == 0 || freePieces == 0) {
            reached(filled, freePieces, ids);
            return;
        }
        const int cell = std::countr_zero(~filled);
        for (unsigned f = freePieces; f != 0; f &= f - 1) {
            const int piece = std::countr_zero(f);
            const Move* const end = table_.end(cell, piece);
            for (const Move* m = table_.begin(cell, piece); m != end; ++m) {
                if ((m->cells & filled) != 0) {
                    continue;
                }
                const std::uint64_t next = filled | m->cells;
                if (hasSmallHole(next)) {
                    continue;
                }
                ids[piece] = m->id;
                walk(next, freePieces & ~(1u << piece), ids, depth - 1, reached);
            }
        }
    }

private:
    const MoveTable& table_;
};

struct Position {
    std::uint64_t filled;
    unsigned freePieces;
    PieceIds ids;
};

// Three pieces below the X give some thousands of tasks, none more than a few per cent of the
// work, so that the threads finish together.
constexpr int kSplitDepth = 3;

// Every tiling that extends one of the roots. The roots are split into tasks by the threads
// themselves, then the tasks are shared out one at a time; `alongside` runs on the calling
// thread while the others start.
std::vector<PieceIds> searchAll(const MoveTable& table, std::span<const Position> roots,
                                unsigned threads, const std::function<void()>& alongside) {
    const Search search(table);
    std::vector<std::vector<Position>> tasks(roots.size());
    std::atomic<std::size_t> nextRoot{0};
    std::atomic<std::size_t> nextTask{0};
    std::latch split(static_cast<std::ptrdiff_t>(roots.size()));
    const auto work = [&](std::vector<PieceIds>& out) {
        for (std::size_t r = nextRoot++; r < roots.size(); r = nextRoot++) {
            PieceIds ids = roots[r].ids;
            auto keep = [&tasks, r](std::uint64_t filled, unsigned freePieces,
                                    const PieceIds& ids) {
                tasks[r].push_back({filled, freePieces, ids});
            };
            search.walk(roots[r].filled, roots[r].freePieces, ids, kSplitDepth, keep);
            split.count_down();
        }
        split.wait();
        auto found = [&out](std::uint64_t, unsigned, const PieceIds& ids) { out.push_back(ids); };
        std::size_t root = 0;
        std::size_t rootStart = 0;
        for (std::size_t t = nextTask++;; t = nextTask++) {
            while (root < tasks.size() && t >= rootStart + tasks[root].size()) {
                rootStart += tasks[root].size();
                ++root;
            }
            if (root == tasks.size()) {
                break;
            }
            Position& task = tasks[root][t - rootStart];
            search.walk(task.filled, task.freePieces, task.ids, kPieceCount, found);
        }
    };

    std::vector<std::vector<PieceIds>> found(std::max(1u, threads));
    {
        std::vector<std::thread> pool;
        try {
            for (unsigned i = 1; i < threads; ++i) {
                pool.emplace_back(work, std::ref(found[i]));
            }
        } catch (const std::system_error&) {
            // Fewer threads only take longer.
        }
        alongside();
        work(found[0]);
        for (std::thread& th : pool) {
            th.join();
        }
    }
    std::vector<PieceIds> all;
    for (const std::vector<PieceIds>& list : found) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

struct SharedSlot {
    std::once_flag once;
    std::unique_ptr<Solutions> value;
    std::atomic<const Solutions*> ready{nullptr};
    std::mutex workerMutex;
    std::thread worker;

    ~SharedSlot() {
        if (worker.joinable()) {
            worker.join();
        }
    }
};

SharedSlot& sharedSlot() {
    // The piece tables first, so that they outlive the slot whose destructor waits for a build
    // that may still be reading them.
    sharedTables();
    static SharedSlot slot;
    return slot;
}

}  // namespace

std::optional<CellSet> placementCells(int piece, int orientation, int code) {
    if (piece < 0 || piece >= kPieceCount || orientation < 0 || orientation >= kOrientationCount) {
        return std::nullopt;
    }
    // The origin column is the one in -2..7 that the code names (see ShowPiece).
    int originColumn = code % 10;
    if (originColumn < -2) {
        originColumn += 10;
    } else if (originColumn > 7) {
        originColumn -= 10;
    }
    const int originRow = (code - originColumn) / 10;
    const Tables& tables = sharedTables();
    CellSet cells = 0;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!tables.covers(piece, orientation, i)) {
            continue;
        }
        const int row = originRow + i / 5;
        const int column = originColumn + i % 5;
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
            return std::nullopt;
        }
        cells |= CellSet{1} << (row * kColumns + column);
    }
    return cells;
}

Solutions::Solutions(unsigned threads) {
    listPlacements();

    MoveTable table;
    {
        std::vector<Move> buckets[kCells][kPieceCount];
        for (std::size_t id = 0; id < placements_.size(); ++id) {
            const std::uint64_t cells = columnMajor(placements_[id].cells);
            buckets[std::countr_zero(cells)][placements_[id].piece].push_back(
                {cells, static_cast<std::uint16_t>(id)});
        }
        for (int cell = 0; cell < kCells; ++cell) {
            for (int p = 0; p < kPieceCount; ++p) {
                table.start[cell][p] = static_cast<std::uint32_t>(table.moves.size());
                table.moves.insert(table.moves.end(), buckets[cell][p].begin(),
                                   buckets[cell][p].end());
            }
            table.start[cell][kPieceCount] = static_cast<std::uint32_t>(table.moves.size());
        }
    }

    // The X centred in the top-left quarter (rows 1..2, columns 1..4). The board's sides are
    // even, so no centre lies on a mirror line: each class has exactly one tiling with the X
    // there, and its three other members are that tiling's images.
    std::vector<Position> roots;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 4; ++column) {
            const CellSet x = *placementCells(kXPiece, 0, (row - 2) * 10 + column - 2);
            Position root{columnMajor(x), ((1u << kPieceCount) - 1) & ~(1u << kXPiece), {}};
            root.ids[kXPiece] = static_cast<std::uint16_t>(placementId(kXPiece, x));
            roots.push_back(root);
        }
    }

    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::vector<std::uint16_t> fieldRank;
    const std::vector<PieceIds> found =
        searchAll(table, roots, threads, [&] { fieldRank = linkImagesAndRankFields(); });
    numberClasses(found, fieldRank);
    buildIndex();
}

void Solutions::listPlacements() {
    const Tables& tables = sharedTables();
    for (int p = 0; p < kPieceCount; ++p) {
        for (int d = 0; d < kOrientationCount; ++d) {
            if (canonicalOrientation(static_cast<std::int16_t>(p), static_cast<std::int16_t>(d)) !=
                d) {
                continue;
            }
            // The shape with its box at code 0, and how far the box may move each way.
            CellSet shape = 0;
            int top = 4, bottom = 0, left = 4, right = 0;
            for (int i = 0; i < kBoxCells; ++i) {
                if (tables.covers(p, d, i)) {
                    shape |= CellSet{1} << (i / 5 * kColumns + i % 5);
                    top = std::min(top, i / 5);
                    bottom = std::max(bottom, i / 5);
                    left = std::min(left, i % 5);
                    right = std::max(right, i % 5);
                }
            }
            const CellSet atCorner = shape >> (top * kColumns + left);
            for (int row = -top; row + bottom < kRows; ++row) {
                for (int column = -left; column + right < kColumns; ++column) {
                    Placement pl;
                    pl.cells = atCorner << ((row + top) * kColumns + column + left);
                    pl.piece = static_cast<std::int16_t>(p);
                    pl.orientation = static_cast<std::int16_t>(d);
                    pl.code = static_cast<std::int16_t>(row * 10 + column);
                    placements_.push_back(pl);
                }
            }
        }
    }
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        const Placement& pl = placements_[id];
        byCells_[pl.piece].emplace_back(pl.cells, static_cast<std::uint16_t>(id));
    }
    for (auto& list : byCells_) {
        std::sort(list.begin(), list.end());
    }
}

std::vector<std::uint16_t> Solutions::linkImagesAndRankFields() {
    for (Placement& pl : placements_) {
        for (int s = 0; s < 4; ++s) {
            pl.image[s] =
                static_cast<std::uint16_t>(placementId(pl.piece, mirroredCells(pl.cells, s)));
        }
    }
    // Comparing these ranks piece by piece orders tilings as comparing their records does, all
    // fields being four characters long.
    std::vector<std::uint16_t> rank(placements_.size());
    std::vector<std::pair<std::string, std::uint16_t>> fields;
    for (int p = 0; p < kPieceCount; ++p) {
        fields.clear();
        for (const auto& [cells, id] : byCells_[p]) {
            fields.emplace_back(pieceFieldText(placements_[id].code, placements_[id].orientation),
                                id);
        }
        std::sort(fields.begin(), fields.end());
        for (std::size_t r = 0; r < fields.size(); ++r) {
            rank[fields[r].second] = static_cast<std::uint16_t>(r);
        }
    }
    return rank;
}

void Solutions::numberClasses(const std::vector<PieceIds>& found,
                              const std::vector<std::uint16_t>& fieldRank) {
    // A tiling's key packed four ranks to a word, so that keys compare as three numbers.
    using Key = std::array<std::uint64_t, 3>;
    struct Class {
        Key key;
        std::uint32_t tiling;
        std::uint8_t symmetry;
    };
    std::vector<Class> classes;
    classes.reserve(found.size());
    for (std::size_t t = 0; t < found.size(); ++t) {
        Class least{};
        for (int s = 0; s < 4; ++s) {
            Class c{{}, static_cast<std::uint32_t>(t), static_cast<std::uint8_t>(s)};
            for (int p = 0; p < kPieceCount; ++p) {
                c.key[p / 4] = c.key[p / 4] << 16 | fieldRank[placements_[found[t][p]].image[s]];
            }
            if (s == 0 || c.key < least.key) {
                least = c;
            }
        }
        classes.push_back(least);
    }
    std::sort(classes.begin(), classes.end(),
              [](const Class& a, const Class& b) { return a.key < b.key; });
    representatives_.resize(classes.size());
    for (std::size_t c = 0; c < classes.size(); ++c) {
        for (int p = 0; p < kPieceCount; ++p) {
            representatives_[c][p] =
                placements_[found[classes[c].tiling][p]].image[classes[c].symmetry];
        }
    }
}

void Solutions::buildIndex() {
    int rows = 0;
    for (const PieceIds& representative : representatives_) {
        for (const std::uint16_t id : representative) {
            if (placements_[id].indexRow < 0) {
                placements_[id].indexRow = rows++;
            }
        }
    }
    index_.assign(static_cast<std::size_t>(rows) * kClassWords, 0);
    for (std::size_t c = 0; c < representatives_.size(); ++c) {
        for (const std::uint16_t id : representatives_[c]) {
            index_[static_cast<std::size_t>(placements_[id].indexRow) * kClassWords + c / 64] |=
                std::uint64_t{1} << (c % 64);
        }
    }
}

const Solutions& Solutions::shared() {
    SharedSlot& slot = sharedSlot();
    std::call_once(slot.once, [&slot] {
        slot.value = std::make_unique<Solutions>();
        slot.ready.store(slot.value.get(), std::memory_order_release);
    });
    return *slot.value;
}

void Solutions::startSharedBuild() {
    SharedSlot& slot = sharedSlot();
    const std::lock_guard lock(slot.workerMutex);
    if (slot.worker.joinable() || slot.ready.load(std::memory_order_acquire) != nullptr) {
        return;
    }
    try {
        slot.worker = std::thread([] { shared(); });
    } catch (const std::system_error&) {
        // Then the first call of shared() builds it.
    }
}

const Solutions* Solutions::sharedIfReady() {
    return sharedSlot().ready.load(std::memory_order_acquire);
}

int Solutions::placementId(int piece, CellSet cells) const {
    if (piece < 0 || piece >= kPieceCount) {
        return -1;
    }
    const auto& list = byCells_[piece];
    const auto it = std::lower_bound(list.begin(), list.end(), std::pair{cells, std::uint16_t{0}});
    return it != list.end() && it->first == cells ? it->second : -1;
}

std::uint16_t Solutions::placementOf(int tiling, int piece) const {
    return placements_[representatives_[tiling / 4][piece]].image[tiling % 4];
}

TilingPlacements Solutions::placements(int tiling) const {
    TilingPlacements out{};
    for (int p = 0; p < kPieceCount; ++p) {
        const Placement& pl = placements_[placementOf(tiling, p)];
        out[p] = pl.code;
        out[p + kPieceCount] = pl.orientation;
    }
    return out;
}

CellSet Solutions::cellsOf(int tiling, int piece) const {
    return placements_[placementOf(tiling, piece)].cells;
}

int Solutions::pieceAt(int tiling, int cell) const {
    for (int p = 0; p < kPieceCount; ++p) {
        if ((cellsOf(tiling, p) >> cell & 1) != 0) {
            return p;
        }
    }
    return -1;
}

std::optional<int> Solutions::find(std::string_view recordLine) const {
    const std::optional<TilingPlacements> fields = readRecordText(recordLine);
    if (!fields) {
        return std::nullopt;
    }
    std::array<PlacedPiece, kPieceCount> pieces;
    CellSet covered = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<CellSet> cells =
            placementCells(p, (*fields)[p + kPieceCount], (*fields)[p]);
        if (!cells || (*cells & covered) != 0) {
            return std::nullopt;
        }
        covered |= *cells;
        pieces[p] = {p, *cells};
    }
    if (covered != kAllCells) {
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
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        query.possible[k] = true;
        query.count[k] = 0;
        for (const int id : chosen) {
            if (id < 0) {
                continue;
            }
            const std::int32_t row = placements_[placements_[id].image[k]].indexRow;
            if (row < 0) {
                query.possible[k] = false;
                break;
            }
            query.rows[k][query.count[k]++] =
                index_.data() + static_cast<std::size_t>(row) * kClassWords;
        }
        any = any || query.possible[k];
    }
    return any;
}

int Solutions::count(std::span<const PlacedPiece> fixed) const {
    QueryRows query;
    if (!queryRows(fixed, query)) {
        return 0;
    }
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (!query.possible[k]) {
            continue;
        }
        if (query.count[k] == 0) {
            n += static_cast<int>(representatives_.size());
            continue;
        }
        const auto& rows = query.rows[k];
        for (int w = 0; w < kClassWords; ++w) {
            std::uint64_t word = rows[0][w];
            for (int r = 1; r < query.count[k]; ++r) {
                word &= rows[r][w];
            }
            n += std::popcount(word);
        }
    }
    return n;
}

std::optional<int> Solutions::anyAgreeing(std::span<const PlacedPiece> fixed) const {
    QueryRows query;
    if (!queryRows(fixed, query)) {
        return std::nullopt;
    }
    std::optional<int> best;
    for (int k = 0; k < 4; ++k) {
        if (!query.possible[k]) {
            continue;
        }
        if (query.count[k] == 0) {
            return representatives_.empty() ? std::nullopt : std::optional<int>(0);
        }
        const auto& rows = query.rows[k];
        for (int w = 0; w < kClassWords; ++w) {
            std::uint64_t word = rows[0][w];
            for (int r = 1; r < query.count[k]; ++r) {
                word &= rows[r][w];
            }
            if (word != 0) {
                const int tiling = 4 * (64 * w + std::countr_zero(word)) + k;
                if (!best || tiling < *best) {
                    best = tiling;
                }
                break;
            }
        }
    }
    return best;
}

std::optional<Hint> Solutions::hint(std::span<const PlacedPiece> fixed) const {
    CellSet covered = 0;
    for (const PlacedPiece& piece : fixed) {
        covered |= piece.cells;
    }
    const std::optional<int> tiling = anyAgreeing(fixed);
    if (!tiling || (covered & kAllCells) == kAllCells) {
        return std::nullopt;
    }
    const int piece = pieceAt(*tiling, std::countr_one(covered));
    const Placement& pl = placements_[placementOf(*tiling, piece)];
    return Hint{*tiling, piece, pl.code, pl.orientation};
}

std::size_t Solutions::memoryBytes() const {
    std::size_t bytes = sizeof(*this);
    bytes += placements_.capacity() * sizeof(Placement);
    for (const auto& list : byCells_) {
        bytes += list.capacity() * sizeof(list[0]);
    }
    bytes += representatives_.capacity() * sizeof(representatives_[0]);
    bytes += index_.capacity() * sizeof(index_[0]);
    return bytes;
}

}  // namespace vuxa
