#include "solutions/search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <latch>
#include <system_error>
#include <thread>
#include <utility>

namespace vuxa {
namespace {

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

// How many steps a part of the empty cells is grown from beside the piece just placed to see
// whether it is walled in: a pocket of a few cells whose size is no multiple of five is a dead
// end that the small-hole test does not see, and a part still growing after these steps is
// taken for a large one (a larger dead part shows a few pieces later).
constexpr int kPocketSteps = 3;

// The bits of a set, without the library call that std::popcount is where the target does not
// promise a popcount instruction.
[[gnu::always_inline]] inline int cellCount(std::uint64_t cells) {
    cells -= (cells >> 1) & 0x5555555555555555ULL;
    cells = (cells & 0x3333333333333333ULL) + ((cells >> 2) & 0x3333333333333333ULL);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((cells * 0x0101010101010101ULL) >> 56);
}

// True when a part of the empty cells next to the cells just placed is closed within
// kPocketSteps steps of `spread` (a set with its empty neighbours) and its size is no multiple
// of five.
template <typename Spread>
[[gnu::always_inline]] inline bool hasBadPocket(std::uint64_t filled, std::uint64_t placed,
                                                const Spread& spread) {
    const std::uint64_t empty = ~filled;
    for (std::uint64_t around = spread(placed, empty); around != 0;) {
        std::uint64_t part = around & (~around + 1);
        for (int step = 0; step < kPocketSteps; ++step) {
            const std::uint64_t grown = spread(part, empty);
            if (grown == part) {
                if (cellCount(part) % 5 != 0) {
                    return true;
                }
                break;
            }
            part = grown;
        }
        around &= ~part;
    }
    return false;
}

// The hole test of a board laid out as a grid of lines `Across` bits long. The pocket test is
// left out here: on the five boards it costs more than the nodes it cuts.
template <int Across>
struct GridHoles {
    [[gnu::always_inline]] bool operator()(std::uint64_t filled, std::uint64_t /*placed*/) const {
        return hasSmallHole<Across>(filled);
    }
};

// The hole test of any board, its bits the free cells line by line: a cell's neighbour in its
// line is the next bit, where `along` has the cell, and its neighbour in the next line lies a
// few bits on, the same few for many cells: so the neighbours are shifts, one for each of the
// offsets the board has, each of its cells.
template <int OffsetCount>
struct LineHoles {
    static constexpr int offsetCount = OffsetCount;
    std::uint64_t along;
    std::array<int, SearchOrder::kMaxOffsets> offsets;
    std::array<std::uint64_t, SearchOrder::kMaxOffsets> across;

    explicit LineHoles(const SearchOrder& order)
        : along(order.along), offsets(order.offsets), across(order.acrossLines) {}

    [[gnu::always_inline]] std::uint64_t spread(std::uint64_t cells, std::uint64_t empty) const {
        std::uint64_t out = cells | ((cells & along) << 1) | ((cells >> 1) & along);
        for (int k = 0; k < offsetCount; ++k) {
            out |= ((cells & across[k]) << offsets[k]) | ((cells >> offsets[k]) & across[k]);
        }
        return out & empty;
    }
    [[gnu::always_inline]] bool operator()(std::uint64_t filled, std::uint64_t placed) const {
        const std::uint64_t empty = ~filled;
        // Bit b of each: b's neighbour that way is empty.
        const std::uint64_t up = (empty << 1) & (along << 1);
        const std::uint64_t down = (empty >> 1) & along;
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        for (int k = 0; k < offsetCount; ++k) {
            left |= (empty & across[k]) << offsets[k];
            right |= (empty >> offsets[k]) & across[k];
        }
        const std::uint64_t any = up | down | left | right;
        if ((empty & ~any) != 0) {
            return true;
        }
        const std::uint64_t several = (up & down) | ((up | down) & (left | right)) | (left & right);
        const std::uint64_t single = empty & ~several;
        // Two cells that each have only the other as an empty neighbour.
        bool pair = (single & (single >> 1) & along) != 0;
        for (int k = 0; k < offsetCount; ++k) {
            pair = pair || (single & across[k] & (single >> offsets[k])) != 0;
        }
        return pair || hasBadPocket(filled, placed, [this](std::uint64_t c, std::uint64_t e) {
                   return spread(c, e);
               });
    }
};

// The hole test of any board from each cell's neighbours, for a board with too many offsets
// between its lines for LineHoles.
struct NeighbourHoles {
    const std::array<std::uint64_t, 64>* neighbours;

    [[gnu::always_inline]] std::uint64_t spread(std::uint64_t cells, std::uint64_t empty) const {
        std::uint64_t out = cells;
        for (std::uint64_t m = cells; m != 0; m &= m - 1) {
            out |= (*neighbours)[std::countr_zero(m)];
        }
        return out & empty;
    }
    [[gnu::always_inline]] bool operator()(std::uint64_t filled, std::uint64_t placed) const {
        // Only the empty neighbours of the cells just filled can have been walled in, the node
        // before having had no hole.
        const std::array<std::uint64_t, 64>& next = *neighbours;
        std::uint64_t around = 0;
        for (std::uint64_t m = placed; m != 0; m &= m - 1) {
            around |= next[std::countr_zero(m)];
        }
        for (around &= ~filled; around != 0; around &= around - 1) {
            const int cell = std::countr_zero(around);
            const std::uint64_t open = next[cell] & ~filled;
            if (open == 0) {
                return true;
            }
            // One open neighbour whose only open neighbour is this cell: a hole of two.
            if ((open & (open - 1)) == 0 &&
                (next[std::countr_zero(open)] & ~filled) == std::uint64_t{1} << cell) {
                return true;
            }
        }
        return hasBadPocket(filled, placed,
                            [this](std::uint64_t c, std::uint64_t e) { return spread(c, e); });
    }
};

// Nodes already searched to the end without a tiling, by their filled cells and free pieces.
// Different pieces can fill the same cells in several ways (an L and a Y, say, lie two ways in
// the same 2 x 5), and the search then meets one node again a few steps later, nearly always
// dead. Remembering it as dead spares its whole search. A slot is overwritten by the next dead
// node that hashes there, so the table keeps a fixed size (2 MB, near the distinct dead
// nodes of the 10 x 6); the threads share it, one word a slot.
class DeadEnds {
public:
    // The slots are the calling thread's, kept from one table to the next: fresh pages would
    // cost the threads a fault each on first touch, and the system its mapping torn down again
    // on every core once the table was built. Each table marks its nodes with its own epoch,
    // so that the last tables' nodes never match and the slots need no clearing, but once in
    // kEpochs tables, part by part, by clear().
    DeadEnds() {
        thread_local std::vector<std::uint64_t> kept;
        thread_local std::uint64_t lastEpoch = 0;
        kept.resize(kSlots);
        slots_ = kept.data();
        lastEpoch = lastEpoch % (kEpochs - 1) + 1;
        epoch_ = lastEpoch << kPieceBits;
        needsClear_ = lastEpoch == 1;
    }
    DeadEnds(const DeadEnds&) = delete;
    DeadEnds& operator=(const DeadEnds&) = delete;

    static constexpr int kParts = 16;
    void clear(int part) {
        if (needsClear_) {
            std::fill_n(slots_ + part * (kSlots / kParts), kSlots / kParts, 0);
        }
    }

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
    static constexpr int kPieceBits = 12;
    // The bits of a tag between the pieces and the product's: 1..kEpochs - 1, never 0, so that
    // a cleared slot names no node.
    static constexpr std::uint64_t kEpochs = std::uint64_t{1} << (kBits - kPieceBits);
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;  // odd: the product is one-to-one
    // The slot takes the product's top bits (mixed with the pieces), the tag keeps the others,
    // the epoch and the pieces, so that slot and tag together name one node of this table.
    static std::size_t index(std::uint64_t m, unsigned freePieces) {
        return static_cast<std::size_t>((m >> (64 - kBits)) ^ (freePieces * 0x9E3779B1u)) &
               (kSlots - 1);
    }
    std::uint64_t tag(std::uint64_t m, unsigned freePieces) const {
        return m << kBits | epoch_ | freePieces;
    }
    std::uint64_t* slots_;
    std::uint64_t epoch_;
    bool needsClear_;
};

// The moves of one list of a table: in an order by lines a cell is the first of at most one
// placement of each of the 63 orientations, in another order of one for each of its squares.
using Fits = std::array<std::uint32_t, 5 * 63>;

template <typename Holes>
class Search {
public:
    Search(const MoveTable& table, Holes holes) : table_(table), holes_(holes) {}

    // Every tiling that extends the node, appended to `out`; true when there is one.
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
    int fitting(std::uint64_t filled, unsigned freePieces, Fits& fits) const {
        const int cell = std::countr_zero(~filled);
        if ((freePieces & ~table_.reach[cell]) != 0) {
            return 0;
        }
        const int slot = table_.slot(filled, cell);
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

    // solve for a node with pieces left that is not known to be dead.
    bool extend(std::uint64_t filled, unsigned freePieces, PieceIds& ids,
                std::vector<PieceIds>& out, DeadEnds& dead) const {
        const Move* const moves = table_.moves.data();
        Fits fits;
        const int count = fitting(filled, freePieces, fits);
        // Those that leave no small hole, each child's slot of the dead ends fetched ahead of
        // its turn.
        Fits kids;
        int kidCount = 0;
        for (int k = 0; k < count; ++k) {
            const Move& m = moves[fits[k]];
            const std::uint64_t next = filled | m.cells;
            dead.prefetch(next, freePieces & ~(1u << m.piece));
            kids[kidCount] = fits[k];
            kidCount += static_cast<int>(!holes_(next, m.cells));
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
    // Knuth's estimate of the number of nodes below the roots: the mean, over random paths from
    // a root down, of the products of the numbers of children met on the way. A fixed seed
    // makes it the same on every machine.
    double estimate(std::span<const SearchNode> roots, int probes) const {
        const Move* const moves = table_.moves.data();
        std::uint64_t state = 0x2545F4914F6CDD1DULL;
        const auto random = [&state](std::uint64_t below) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return (state >> 33) % below;
        };
        double total = 0;
        for (int probe = 0; probe < probes; ++probe) {
            const SearchNode& root = roots[random(roots.size())];
            std::uint64_t filled = root.filled;
            unsigned freePieces = root.freePieces;
            double weight = static_cast<double>(roots.size());
            total += weight;
            while (freePieces != 0) {
                Fits fits;
                const int count = fitting(filled, freePieces, fits);
                int kidCount = 0;
                for (int k = 0; k < count; ++k) {
                    const Move& m = moves[fits[k]];
                    fits[kidCount] = fits[k];
                    kidCount += static_cast<int>(!holes_(filled | m.cells, m.cells));
                }
                if (kidCount == 0) {
                    break;
                }
                weight *= kidCount;
                total += weight;
                const Move& m = moves[fits[random(static_cast<std::uint64_t>(kidCount))]];
                filled |= m.cells;
                freePieces &= ~(1u << m.piece);
            }
        }
        return total / probes;
    }

    // Fills the first empty cell with every fitting placement of every free piece, `depth`
    // pieces deep or until the board is full, and hands each node reached to `reached`.
    template <typename Reached>
    void walk(std::uint64_t filled, unsigned freePieces, PieceIds& ids, int depth,
              Reached& reached) const {
        if (depth == 0 || freePieces == 0) {
            reached(filled, freePieces, ids);
            return;
        }
        const Move* const moves = table_.moves.data();
        Fits fits;
        const int count = fitting(filled, freePieces, fits);
        for (int k = 0; k < count; ++k) {
            const Move& m = moves[fits[k]];
            const std::uint64_t next = filled | m.cells;
            if (holes_(next, m.cells)) {
                continue;
            }
            ids[m.piece] = m.id;
            walk(next, freePieces & ~(1u << m.piece), ids, depth - 1, reached);
        }
    }

private:
    const MoveTable& table_;
    Holes holes_;
};

// Three pieces below the X give some thousands of tasks, none more than a few per cent of the
// work, so that the threads finish together.
constexpr int kSplitDepth = 3;

// Every tiling that extends one of the roots. The roots are split into tasks by the threads
// themselves, then the tasks are shared out one at a time; `alongside` runs on the calling
// thread while the others start.
template <typename Holes>
std::vector<PieceIds> searchAll(Holes holes, const MoveTable& table,
                                std::span<const SearchNode> roots, unsigned threads,
                                const std::function<void()>& alongside, SearchControl* control) {
    const Search<Holes> search(table, holes);
    std::vector<std::vector<SearchNode>> tasks(roots.size());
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
            if (control == nullptr || !control->cancelled) {
                search.walk(roots[r].filled, roots[r].freePieces, ids, kSplitDepth, keep);
            }
            split.count_down();
        }
        split.wait();
        if (control != nullptr) {
            std::size_t total = 0;
            for (const std::vector<SearchNode>& list : tasks) {
                total += list.size();
            }
            control->total = static_cast<int>(total);
        }
        std::size_t root = 0;
        std::size_t rootStart = 0;
        for (std::size_t t = nextTask++;; t = nextTask++) {
            while (root < tasks.size() && t >= rootStart + tasks[root].size()) {
                rootStart += tasks[root].size();
                ++root;
            }
            if (root == tasks.size() || (control != nullptr && control->cancelled)) {
                break;
            }
            SearchNode& task = tasks[root][t - rootStart];
            search.solve(task.filled, task.freePieces, task.ids, out, dead);
            if (control != nullptr) {
                ++control->done;
            }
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

// The search compiled for the board's line length (a grid of at most 64 cells has lines of at
// most 8), or for any board by its cells' neighbours.
std::vector<PieceIds> searchFor(const SearchOrder& order, const MoveTable& table,
                                std::span<const SearchNode> roots, unsigned threads,
                                const std::function<void()>& alongside, SearchControl* control) {
    switch (order.across) {
        case 1:
            return searchAll(GridHoles<1>{}, table, roots, threads, alongside, control);
        case 2:
            return searchAll(GridHoles<2>{}, table, roots, threads, alongside, control);
        case 3:
            return searchAll(GridHoles<3>{}, table, roots, threads, alongside, control);
        case 4:
            return searchAll(GridHoles<4>{}, table, roots, threads, alongside, control);
        case 5:
            return searchAll(GridHoles<5>{}, table, roots, threads, alongside, control);
        case 6:
            return searchAll(GridHoles<6>{}, table, roots, threads, alongside, control);
        case 7:
            return searchAll(GridHoles<7>{}, table, roots, threads, alongside, control);
        case 8:
            return searchAll(GridHoles<8>{}, table, roots, threads, alongside, control);
        default:
            switch (order.offsetCount) {
                case 1:
                    return searchAll(LineHoles<1>(order), table, roots, threads, alongside,
                                     control);
                case 2:
                    return searchAll(LineHoles<2>(order), table, roots, threads, alongside,
                                     control);
                case 3:
                    return searchAll(LineHoles<3>(order), table, roots, threads, alongside,
                                     control);
                case 4:
                    return searchAll(LineHoles<4>(order), table, roots, threads, alongside,
                                     control);
                case 5:
                    return searchAll(LineHoles<5>(order), table, roots, threads, alongside,
                                     control);
                case 6:
                    return searchAll(LineHoles<6>(order), table, roots, threads, alongside,
                                     control);
                default:
                    break;
            }
            return searchAll(NeighbourHoles{&order.neighbours}, table, roots, threads, alongside,
                             control);
    }
}

template <typename Holes>
double estimateWith(Holes holes, const MoveTable& table, std::span<const SearchNode> roots,
                    int probes) {
    return Search<Holes>(table, holes).estimate(roots, probes);
}

}  // namespace

double estimateNodes(const SearchOrder& order, const MoveTable& table,
                     std::span<const SearchNode> roots, int probes) {
    switch (order.across) {
        case 1:
            return estimateWith(GridHoles<1>{}, table, roots, probes);
        case 2:
            return estimateWith(GridHoles<2>{}, table, roots, probes);
        case 3:
            return estimateWith(GridHoles<3>{}, table, roots, probes);
        case 4:
            return estimateWith(GridHoles<4>{}, table, roots, probes);
        case 5:
            return estimateWith(GridHoles<5>{}, table, roots, probes);
        case 6:
            return estimateWith(GridHoles<6>{}, table, roots, probes);
        case 7:
            return estimateWith(GridHoles<7>{}, table, roots, probes);
        case 8:
            return estimateWith(GridHoles<8>{}, table, roots, probes);
        default:
            switch (order.offsetCount) {
                case 1:
                    return estimateWith(LineHoles<1>(order), table, roots, probes);
                case 2:
                    return estimateWith(LineHoles<2>(order), table, roots, probes);
                case 3:
                    return estimateWith(LineHoles<3>(order), table, roots, probes);
                case 4:
                    return estimateWith(LineHoles<4>(order), table, roots, probes);
                case 5:
                    return estimateWith(LineHoles<5>(order), table, roots, probes);
                case 6:
                    return estimateWith(LineHoles<6>(order), table, roots, probes);
                default:
                    break;
            }
            return estimateWith(NeighbourHoles{&order.neighbours}, table, roots, probes);
    }
}

SearchOrder::SearchOrder(const Board& board, int way) {
    bitOf.fill(kNoBit);
    const bool byColumns = (board.rows() <= board.columns()) != ((way & kAlongLongSide) != 0);
    const int lineLength = byColumns ? board.rows() : board.columns();
    const int lineCount = byColumns ? board.columns() : board.rows();
    const auto cellOf = [&](int line, int at) {
        line = (way & kLastLineFirst) != 0 ? lineCount - 1 - line : line;
        at = (way & kLinesBackwards) != 0 ? lineLength - 1 - at : at;
        return byColumns ? board.cellAt(at, line) : board.cellAt(line, at);
    };
    // Lines without a free cell are left out of a grid: their neighbours across them then look
    // like neighbours to the hole test, which only makes it find fewer holes, never a false one.
    std::vector<int> lines;
    for (int line = 0; line < lineCount; ++line) {
        bool any = false;
        for (int at = 0; at < lineLength; ++at) {
            any = any || !board.isBlocked(cellOf(line, at));
        }
        if (any) {
            lines.push_back(line);
        }
    }
    if ((way & kTightestFirst) != 0) {
        // The default order's cells, then each taken in turn.
        std::vector<int> cells;
        for (const int line : lines) {
            for (int at = 0; at < lineLength; ++at) {
                if (!board.isBlocked(cellOf(line, at))) {
                    cells.push_back(cellOf(line, at));
                }
            }
        }
        const auto freeNeighbours = [&](int cell) {
            int count = 0;
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int row = board.rowOf(cell) + dr;
                const int column = board.columnOf(cell) + dc;
                count += static_cast<int>(board.onBoard(row, column) &&
                                          !board.isBlocked(board.cellAt(row, column)) &&
                                          bitOf[board.cellAt(row, column)] == kNoBit);
            }
            return count;
        };
        const auto besideTaken = [&](int cell) {
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int row = board.rowOf(cell) + dr;
                const int column = board.columnOf(cell) + dc;
                if (board.onBoard(row, column) && bitOf[board.cellAt(row, column)] != kNoBit) {
                    return true;
                }
            }
            return false;
        };
        while (bitCount < static_cast<int>(cells.size()) && bitCount < 64) {
            int best = -1;
            int bestCount = 5;
            for (const int cell : cells) {
                if (bitOf[cell] != kNoBit || (bitCount > 0 && !besideTaken(cell))) {
                    continue;
                }
                const int count = freeNeighbours(cell);
                if (count < bestCount) {
                    best = cell;
                    bestCount = count;
                }
            }
            if (best < 0) {
                // A new part of the board.
                for (const int cell : cells) {
                    if (bitOf[cell] == kNoBit) {
                        best = cell;
                        break;
                    }
                }
            }
            bitOf[best] = static_cast<std::uint8_t>(bitCount++);
        }
        lines.clear();
    }
    if ((way & kTightestFirst) != 0) {
        across = 0;
    } else if (lineLength <= 8 && lineLength * static_cast<int>(lines.size()) <= 64) {
        across = lineLength;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (int at = 0; at < lineLength; ++at) {
                bitOf[cellOf(lines[l], at)] = static_cast<std::uint8_t>(l * lineLength + at);
            }
        }
        bitCount = lineLength * static_cast<int>(lines.size());
    }
    if (across == 0) {
        // Too large for a grid: the free cells alone, in the same order.
        bool tooManyOffsets = false;
        for (const int line : lines) {
            for (int at = 0; at < lineLength; ++at) {
                const int cell = cellOf(line, at);
                if (!board.isBlocked(cell) && bitCount < 64) {
                    bitOf[cell] = static_cast<std::uint8_t>(bitCount++);
                }
            }
        }
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            if (bitOf[cell] == kNoBit) {
                continue;
            }
            const int row = board.rowOf(cell);
            const int column = board.columnOf(cell);
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (board.onBoard(row + dr, column + dc)) {
                    const std::uint8_t bit = bitOf[board.cellAt(row + dr, column + dc)];
                    if (bit != kNoBit) {
                        neighbours[bitOf[cell]] |= std::uint64_t{1} << bit;
                    }
                    const int from = bitOf[cell];
                    if (bit == kNoBit || bit <= from) {
                        continue;
                    }
                    if (bit == from + 1) {
                        along |= std::uint64_t{1} << from;
                        continue;
                    }
                    int k = 0;
                    while (k < offsetCount && offsets[k] != bit - from) {
                        ++k;
                    }
                    if (k == kMaxOffsets) {
                        tooManyOffsets = true;
                        continue;
                    }
                    offsets[k] = bit - from;
                    offsetCount = std::max(offsetCount, k + 1);
                    acrossLines[k] |= std::uint64_t{1} << from;
                }
            }
        }
        // LineHoles counts a cell's neighbours as one each way along and across, which only an
        // order by lines keeps: a cell taken among the tightest may have two of them in the
        // next lines.
        if (tooManyOffsets || (way & kTightestFirst) != 0) {
            offsetCount = 0;
        }
    }
    outside = ~bits(board.freeCells());
}

std::uint64_t SearchOrder::bits(CellSet cells) const {
    std::uint64_t out = 0;
    for (const int cell : cells) {
        out |= std::uint64_t{1} << bitOf[cell];
    }
    return out;
}

MoveTable MoveTable::of(std::span<const Move> placements, int cellCount, int window) {
    const int patterns = 1 << window;
    std::vector<Move> byFirst[64];
    for (const Move& m : placements) {
        byFirst[std::countr_zero(m.cells)].push_back(m);
    }
    // Sized first, so that the lists are written once in place. No search reaches a cell past
    // the board's: the pieces run out when the cells do.
    std::size_t size = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        for (const Move& m : byFirst[cell]) {
            const std::uint64_t footprint = m.cells >> cell >> 1 & (patterns - 1);
            size += patterns >> std::popcount(footprint);
        }
    }
    MoveTable table;
    table.moves.resize(size);
    table.window = window;
    table.start.resize(static_cast<std::size_t>(cellCount) * patterns + 1);
    std::uint32_t next = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        for (std::uint64_t pattern = 0; pattern < static_cast<std::uint64_t>(patterns); ++pattern) {
            table.start[static_cast<std::size_t>(cell) * patterns + pattern] = next;
            for (const Move& m : byFirst[cell]) {
                if ((m.cells & pattern << cell << 1) == 0) {
                    table.moves[next++] = m;
                }
            }
        }
    }
    table.start.back() = next;
    table.reach.assign(static_cast<std::size_t>(cellCount) + 1, 0);
    for (int cell = cellCount - 1; cell >= 0; --cell) {
        table.reach[cell] = table.reach[cell + 1];
        for (const Move& m : byFirst[cell]) {
            table.reach[cell] |= static_cast<std::uint16_t>(1u << m.piece);
        }
    }
    return table;
}

std::vector<PieceIds> searchTilings(const SearchOrder& order, const MoveTable& table,
                                    std::span<const SearchNode> roots, unsigned threads,
                                    const std::function<void()>& alongside,
                                    SearchControl* control) {
    return searchFor(order, table, roots, threads, alongside, control);
}

}  // namespace vuxa
