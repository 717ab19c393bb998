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

constexpr int kXPiece = 4;

using PieceIds = std::array<std::uint16_t, kPieceCount>;

// The search fills the board along its short side, line by line: the open front stays small and
// dead ends show early. Bit b of a search set is cell b % across of line b / across (on the
// five boards, row b % rows of column b / rows).
struct SearchOrder {
    int across = 0;
    std::array<std::uint8_t, Board::kMaxCells> bitOf{};
    // Blocked cells and the bits past the board, set in every search set from the start.
    std::uint64_t outside = 0;

    explicit SearchOrder(const Board& board) {
        const bool byColumns = board.rows() <= board.columns();
        across = byColumns ? board.rows() : board.columns();
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            const int row = board.rowOf(cell);
            const int column = board.columnOf(cell);
            bitOf[cell] = static_cast<std::uint8_t>(byColumns ? column * across + row
                                                              : row * across + column);
        }
        outside = ~bits(board.freeCells());
    }

    std::uint64_t bits(CellSet cells) const {
        std::uint64_t out = 0;
        for (; cells != 0; cells &= cells - 1) {
            out |= std::uint64_t{1} << bitOf[std::countr_zero(cells)];
        }
        return out;
    }
};

// Bits of one cell of each line: the first (0) or the last (across - 1).
template <int Across>
constexpr std::uint64_t lineCells(int at) {
    std::uint64_t m = 0;
    for (int b = at; b < 64; b += Across) {
        m |= std::uint64_t{1} << b;
    }
    return m;
}

// True when an empty region of one or two cells is walled in: no piece can fill it, and the
// test costs a few shifts where a flood fill would cost more than it saves. The line length is
// a constant, and the test is inlined into the search's inner loop.
template <int Across>
[[gnu::always_inline]] inline bool hasSmallHole(std::uint64_t filled) {
    constexpr std::uint64_t kNotFirst = ~lineCells<Across>(0);
    constexpr std::uint64_t kNotLast = ~lineCells<Across>(Across - 1);
    const std::uint64_t empty = ~filled;
    const std::uint64_t up = (empty << 1) & kNotFirst;
    const std::uint64_t down = (empty >> 1) & kNotLast;
    const std::uint64_t left = empty << Across;
    const std::uint64_t right = empty >> Across;
    const std::uint64_t any = up | down | left | right;
    if ((empty & ~any) != 0) {
        return true;
    }
    const std::uint64_t several = (up & down) | ((up | down) & (left | right)) | (left & right);
    const std::uint64_t single = empty & ~several;
    // Two cells that each have only the other as an empty neighbour.
    return (single & (single << 1) & up) != 0 || (single & (single << Across) & left) != 0;
}

struct Move {
    std::uint64_t cells;  // in search order
    std::uint16_t id;
    std::uint16_t piece;
};

// The search's placements by the first cell they cover in search order and by which of the
// kWindow cells after it are filled: a list holds only those that fit its window, so that a
// node makes few overlap tests, and it makes them without a branch each (a branch that goes
// either way costs more than the test).
struct MoveTable {
    static constexpr int kWindow = 6;
    static constexpr int kPatterns = 1 << kWindow;
    std::vector<Move> moves;
    // Slot kPatterns * cell + pattern lists moves[start[slot]] up to moves[start[slot + 1]].
    std::vector<std::uint32_t> start;

    static int slot(std::uint64_t filled, int cell) {
        // Two shifts: cell + 1 may be 64.
        return cell << kWindow | static_cast<int>((filled >> cell >> 1) & (kPatterns - 1));
    }
};

// Positions already searched to the end without a tiling, by their filled cells and free pieces.
// Different pieces can fill the same cells in several ways (an L and a Y, say, lie two ways in
// the same 2 x 5), and the search then meets one position again a few steps later, nearly always
// dead. Remembering it as dead spares its whole search. A slot is overwritten by the next dead
// position that hashes there, so the table keeps a fixed size (2 MB, near the distinct dead
// positions of the 10 x 6); the threads share it, one word a slot.
class DeadEnds {
public:
    // The slots are the calling thread's, kept from one table to the next: fresh pages would
    // cost the threads a fault each on first touch, and the system its mapping torn down again
    // on every core once the table was built. They hold the last table's positions until
    // cleared, part by part, by clear().
    DeadEnds() {
        thread_local std::vector<std::uint64_t> kept;
        kept.resize(kSlots);
        slots_ = kept.data();
    }
    DeadEnds(const DeadEnds&) = delete;
    DeadEnds& operator=(const DeadEnds&) = delete;

    static constexpr int kParts = 16;
    void clear(int part) { std::fill_n(slots_ + part * (kSlots / kParts), kSlots / kParts, 0); }

    bool contains(std::uint64_t filled, unsigned freePieces) const {
        const std::uint64_t m = filled * kMix;
        return std::atomic_ref(slots_[index(m, freePieces)]).load(std::memory_order_relaxed) ==
               tag(m, freePieces);
    }
    void prefetch(std::uint64_t filled, unsigned freePieces) const {
        __builtin_prefetch(&slots_[index(filled * kMix, freePieces)]);
    }
    void add(std::uint64_t filled, unsigned freePieces) {
        const std::uint64_t m = filled * kMix;
        std::atomic_ref(slots_[index(m, freePieces)])
            .store(tag(m, freePieces), std::memory_order_relaxed);
    }

private:
    static constexpr int kBits = 18;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;  // odd: the product is one-to-one
    // The slot takes the product's top bits (mixed with the pieces), the tag keeps the others and
    // the pieces, so that slot and tag together name one position and a tag of 0 none.
    static std::size_t index(std::uint64_t m, unsigned freePieces) {
        return static_cast<std::size_t>((m >> (64 - kBits)) ^ (freePieces * 0x9E3779B1u)) &
               (kSlots - 1);
    }
    static std::uint64_t tag(std::uint64_t m, unsigned freePieces) {
        return m << kBits | freePieces;
    }
    std::uint64_t* slots_;
};

template <int Across>
class Search {
public:
    explicit Search(const MoveTable& table) : table_(table) {}

    // Every tiling that extends the position, appended to `out`; true when there is one.
    bool solve(std::uint64_t filled, unsigned freePieces, PieceIds& ids, std::vector<PieceIds>& out,
               DeadEnds& dead) const {
        if (freePieces == 0) {
            out.push_back(ids);
            return true;
        }
        return !dead.contains(filled, freePieces) && extend(filled, freePieces, ids, out, dead);
    }

private:
    // The moves that fill the first empty cell and fit, gathered without a branch: a list holds
    // at most one move for each of the 63 orientations.
    int fitting(std::uint64_t filled, unsigned freePieces,
                std::array<std::uint32_t, 64>& fits) const {
        const int slot = MoveTable::slot(filled, std::countr_zero(~filled));
        const Move* const moves = table_.moves.data();
        const std::uint32_t end = table_.start[slot + 1];
        int count = 0;
        for (std::uint32_t i = table_.start[slot]; i < end; ++i) {
            fits[count] = i;
            count += static_cast<int>(((moves[i].cells & filled) == 0) &
                                      (freePieces >> moves[i].piece & 1u));
        }
        return count;
    }

    // solve for a position with pieces left that is not known to be dead.
    bool extend(std::uint64_t filled, unsigned freePieces, PieceIds& ids,
                std::vector<PieceIds>& out, DeadEnds& dead) const {
        const Move* const moves = table_.moves.data();
        std::array<std::uint32_t, 64> fits;
        const int count = fitting(filled, freePieces, fits);
        // Those that leave no small hole, each child's slot of the dead ends fetched ahead of
        // its turn.
        std::array<std::uint32_t, 64> kids;
        int kidCount = 0;
        for (int k = 0; k < count; ++k) {
            const Move& m = moves[fits[k]];
            const std::uint64_t next = filled | m.cells;
            dead.prefetch(next, freePieces & ~(1u << m.piece));
            kids[kidCount] = fits[k];
            kidCount += static_cast<int>(!hasSmallHole<Across>(next));
        }
        bool any = false;
        for (int k = 0; k < kidCount; ++k) {
            const Move& m = moves[kids[k]];
            ids[m.piece] = m.id;
            any |= solve(filled | m.cells, freePieces & ~(1u << m.piece), ids, out, dead);
        }
        if (!any) {
            dead.add(filled, freePieces);
        }
        return any;
    }

public:
    // Fills the first empty cell with every fitting placement of every free piece, `depth`
    // pieces deep or until the board is full, and hands each position reached to `reached`.
    template <typename Reached>
    void walk(std::uint64_t filled, unsigned freePieces, PieceIds& ids, int depth,
              Reached& reached) const {
        if (depth == 0 || freePieces == 0) {
            reached(filled, freePieces, ids);
            return;
        }
        const Move* const moves = table_.moves.data();
        std::array<std::uint32_t, 64> fits;
        const int count = fitting(filled, freePieces, fits);
        for (int k = 0; k < count; ++k) {
            const Move& m = moves[fits[k]];
            const std::uint64_t next = filled | m.cells;
            if (hasSmallHole<Across>(next)) {
                continue;
            }
            ids[m.piece] = m.id;
            walk(next, freePieces & ~(1u << m.piece), ids, depth - 1, reached);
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
template <int Across>
std::vector<PieceIds> searchAll(const MoveTable& table, std::span<const Position> roots,
                                unsigned threads, const std::function<void()>& alongside) {
    const Search<Across> search(table);
    std::vector<std::vector<Position>> tasks(roots.size());
    std::atomic<std::size_t> nextRoot{0};
    std::atomic<std::size_t> nextTask{0};
    DeadEnds dead;
    std::atomic<int> nextPart{0};
    std::latch split(static_cast<std::ptrdiff_t>(roots.size()) + DeadEnds::kParts);
    const auto work = [&](std::vector<PieceIds>& out) {
        for (int part = nextPart++; part < DeadEnds::kParts; part = nextPart++) {
            dead.clear(part);
            split.count_down();
        }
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
            search.solve(task.filled, task.freePieces, task.ids, out, dead);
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

using SearchAll = std::vector<PieceIds> (*)(const MoveTable&, std::span<const Position>, unsigned,
                                            const std::function<void()>&);

// The search compiled for the board's line length (a board of at most 64 cells has a side of
// at most 8).
SearchAll searchFor(int across) {
    switch (across) {
        case 1:
            return searchAll<1>;
        case 2:
            return searchAll<2>;
        case 3:
            return searchAll<3>;
        case 4:
            return searchAll<4>;
        case 5:
            return searchAll<5>;
        case 6:
            return searchAll<6>;
        case 7:
            return searchAll<7>;
        default:
            return searchAll<8>;
    }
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

constexpr std::size_t kSharedBoards = std::size(kBoardChoices);

// The slot of a board of kBoardChoices (the 6 x 10's for any other).
SharedSlot& sharedSlot(const Board& board) {
    // The piece tables first, so that they outlive the slots whose destructors wait for builds
    // that may still be reading them.
    sharedTables();
    static SharedSlot slots[kSharedBoards];
    for (std::size_t i = 0; i < kSharedBoards; ++i) {
        if (*kBoardChoices[i].board == board) {
            return slots[i];
        }
    }
    return slots[0];
}

const Board& sharedBoard(const Board& board) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == board) {
            return *choice.board;
        }
    }
    return kStandardBoard;
}

}  // namespace

std::optional<CellSet> placementCells(int piece, int orientation, int code) {
    return kStandardBoard.pieceCells(sharedTables(), piece, orientation, code);
}

Solutions::Solutions(const Board& board, unsigned threads)
    : board_(board),
      symmetryCount_(board.symmetryCount()),
      symmetryShift_(std::countr_zero(static_cast<unsigned>(board.symmetryCount()))) {
    for (int s = 0; s < symmetryCount_; ++s) {
        for (int t = 0; t < symmetryCount_; ++t) {
            compose_[s][t] = static_cast<std::uint8_t>(Board::compose(s, t));
            if (compose_[s][t] == kIdentity) {
                inverse_[s] = static_cast<std::uint8_t>(t);
            }
        }
        for (int cell = 0; cell < board_.cellCount(); ++cell) {
            cellImages_[s][cell] = static_cast<std::uint8_t>(board_.mapCell(cell, s));
        }
    }
    listPlacements();

    const SearchOrder order(board_);
    MoveTable table;
    {
        std::vector<Move> byFirst[Board::kMaxCells];
        for (std::size_t id = 0; id < placements_.size(); ++id) {
            const std::uint64_t cells = order.bits(placements_[id].cells);
            byFirst[std::countr_zero(cells)].push_back(
                {cells, static_cast<std::uint16_t>(id),
                 static_cast<std::uint16_t>(placements_[id].piece)});
        }
        // Sized first, so that the lists are written once in place. No search reaches a cell
        // past the board's: the pieces run out when the cells do.
        const int cells = board_.cellCount();
        std::size_t size = 0;
        for (int cell = 0; cell < cells; ++cell) {
            for (const Move& m : byFirst[cell]) {
                const std::uint64_t footprint = m.cells >> cell >> 1 & (MoveTable::kPatterns - 1);
                size += MoveTable::kPatterns >> std::popcount(footprint);
            }
        }
        table.moves.resize(size);
        table.start.resize(static_cast<std::size_t>(cells) * MoveTable::kPatterns + 1);
        std::uint32_t next = 0;
        for (int cell = 0; cell < cells; ++cell) {
            for (std::uint64_t pattern = 0; pattern < MoveTable::kPatterns; ++pattern) {
                table.start[static_cast<std::size_t>(cell) * MoveTable::kPatterns + pattern] = next;
                for (const Move& m : byFirst[cell]) {
                    if ((m.cells & pattern << cell << 1) == 0) {
                        table.moves[next++] = m;
                    }
                }
            }
        }
        table.start.back() = next;
    }

    // One place of the X from each orbit of the board's symmetries (the least id): every class
    // has a member with the X there. Where the X's centre lies on a mirror line (odd sides, a
    // square's diagonals) a class may have several; numberClasses keeps one. On the 10 x 6 these
    // are the eight centres of the top-left quarter, and each class is found once.
    std::vector<Position> roots;
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        const CellSet x = placements_[id].cells;
        if (placements_[id].piece != kXPiece) {
            continue;
        }
        bool least = true;
        for (int s = 1; s < symmetryCount_ && least; ++s) {
            least = placementId(kXPiece, cellsUnder(x, s)) >= static_cast<int>(id);
        }
        if (least) {
            Position root{
                order.bits(x) | order.outside, ((1u << kPieceCount) - 1) & ~(1u << kXPiece), {}};
            root.ids[kXPiece] = static_cast<std::uint16_t>(id);
            roots.push_back(root);
        }
    }

    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::vector<std::uint16_t> fieldRank;
    const std::vector<PieceIds> found = searchFor(order.across)(
        table, roots, threads, [&] { fieldRank = linkImagesAndRankFields(); });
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
            // How far the box may move each way with the piece on the board, within the box
            // columns a code names.
            const BoxExtent extent = boxExtent(tables, p, d);
            const int lastColumn =
                std::min(board_.columns() - 1 - extent.right, board_.columns() - 3);
            for (int row = -extent.top; row + extent.bottom < board_.rows(); ++row) {
                for (int column = std::max(-extent.left, -2); column <= lastColumn; ++column) {
                    const int code = board_.code(row, column);
                    const std::optional<CellSet> cells = board_.pieceCells(tables, p, d, code);
                    // Blocked cells are never covered.
                    if (!cells || (*cells & board_.blocked()) != 0) {
                        continue;
                    }
                    Placement pl;
                    pl.cells = *cells;
                    pl.piece = static_cast<std::int16_t>(p);
                    pl.orientation = static_cast<std::int16_t>(d);
                    pl.code = static_cast<std::int16_t>(code);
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
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        Placement& pl = placements_[id];
        pl.image[kIdentity] = static_cast<std::uint16_t>(id);
        for (int s = 1; s < symmetryCount_; ++s) {
            pl.image[s] =
                static_cast<std::uint16_t>(placementId(pl.piece, cellsUnder(pl.cells, s)));
        }
    }
    // Comparing these ranks piece by piece orders tilings as comparing their records does, all
    // fields being four characters long (and telling codes -99..999 apart).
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
    index_.assign(static_cast<std::size_t>(rows) * classWords_, 0);
    for (std::size_t c = 0; c < representatives_.size(); ++c) {
        for (const std::uint16_t id : representatives_[c]) {
            const std::size_t word = static_cast<std::size_t>(row[id]) * classWords_ + c / 64;
            index_[word] |= std::uint64_t{1} << (c % 64);
        }
    }
    // Tiling k of a class holds the representative's placements under k, so it holds a
    // placement when the representative holds that one's image under k's inverse (a quarter
    // turn's inverse is the other quarter turn).
    rowUnder_.resize(placements_.size() << symmetryShift_);
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        for (int k = 0; k < symmetryCount_; ++k) {
            rowUnder_[(id << symmetryShift_) + k] = row[placements_[id].image[inverse_[k]]];
        }
    }
}

const Solutions& Solutions::shared(const Board& board) {
    SharedSlot& slot = sharedSlot(board);
    std::call_once(slot.once, [&slot, &board] {
        slot.value = std::make_unique<Solutions>(sharedBoard(board));
        slot.ready.store(slot.value.get(), std::memory_order_release);
    });
    return *slot.value;
}

void Solutions::startSharedBuild(const Board& board) {
    SharedSlot& slot = sharedSlot(board);
    const std::lock_guard lock(slot.workerMutex);
    if (slot.worker.joinable() || slot.ready.load(std::memory_order_acquire) != nullptr) {
        return;
    }
    try {
        const Board* listed = &sharedBoard(board);
        slot.worker = std::thread([listed] { shared(*listed); });
    } catch (const std::system_error&) {
        // Then the first call of shared() builds it.
    }
}

const Solutions* Solutions::sharedIfReady(const Board& board) {
    return sharedSlot(board).ready.load(std::memory_order_acquire);
}

int Solutions::placementId(int piece, CellSet cells) const {
    if (piece < 0 || piece >= kPieceCount) {
        return -1;
    }
    const auto& list = byCells_[piece];
    const auto it = std::lower_bound(list.begin(), list.end(), std::pair{cells, std::uint16_t{0}});
    return it != list.end() && it->first == cells ? it->second : -1;
}

CellSet Solutions::cellsUnder(CellSet cells, int symmetry) const {
    CellSet out = 0;
    for (; cells != 0; cells &= cells - 1) {
        out |= CellSet{1} << cellImages_[symmetry][std::countr_zero(cells)];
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
        out[p] = pl.code;
        out[p + kPieceCount] = pl.orientation;
    }
    return out;
}

CellSet Solutions::cellsOf(int tiling, int piece) const {
    return placements_[placementOf(tiling, piece)].cells;
}

int Solutions::pieceAt(int tiling, int cell) const {
    // Tiling k of a class is its representative under k: the cell is where k's inverse takes it.
    const int k = tiling & (symmetryCount_ - 1);
    const CellSet there = CellSet{1} << cellImages_[inverse_[k]][cell];
    const PieceIds& representative = representatives_[tiling >> symmetryShift_];
    for (int p = 0; p < kPieceCount; ++p) {
        if ((placements_[representative[p]].cells & there) != 0) {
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
    CellSet covered = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<CellSet> cells =
            board_.pieceCells(tables, p, (*fields)[p + kPieceCount], (*fields)[p]);
        if (!cells || (*cells & covered) != 0) {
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
                query.rows[k][query.count[k]++] =
                    index_.data() + static_cast<std::size_t>(rows[k]) * classWords_;
            }
        }
    }
    return std::any_of(query.possible.begin(), query.possible.begin() + symmetryCount_,
                       [](bool possible) { return possible; });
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
        const auto& rows = query.rows[k];
        for (int w = 0; w < classWords_; ++w) {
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
    for (int k = 0; k < symmetryCount_; ++k) {
        if (!query.possible[k]) {
            continue;
        }
        if (query.count[k] == 0) {
            return representatives_.empty() ? std::nullopt : std::optional<int>(0);
        }
        const auto& rows = query.rows[k];
        for (int w = 0; w < classWords_; ++w) {
            std::uint64_t word = rows[0][w];
            for (int r = 1; r < query.count[k]; ++r) {
                word &= rows[r][w];
            }
            if (word != 0) {
                const int tiling = (64 * w + std::countr_zero(word)) << symmetryShift_ | k;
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
    bytes += rowUnder_.capacity() * sizeof(rowUnder_[0]);
    return bytes;
}

}  // namespace vuxa
