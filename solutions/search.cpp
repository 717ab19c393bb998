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

// The bits of a set, without the library call that std::popcount is where the target does not
// promise a popcount instruction.
[[gnu::always_inline]] inline int cellCount(std::uint64_t cells) {
    cells -= (cells >> 1) & 0x5555555555555555ULL;
    cells = (cells & 0x3333333333333333ULL) + ((cells >> 2) & 0x3333333333333333ULL);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((cells * 0x0101010101010101ULL) >> 56);
}

// The hole test of a board laid out as a grid of lines `Across` bits long.
template <int Across>
struct GridHoles {
    [[gnu::always_inline]] bool operator()(std::uint64_t filled, std::uint64_t /*placed*/) const {
        return hasSmallHole<Across>(filled);
    }
    // The cells with their empty neighbours, of those empty.
    std::uint64_t spread(std::uint64_t cells, std::uint64_t empty) const {
        constexpr std::uint64_t kNotFirst = ~lineCells<Across>(0);
        constexpr std::uint64_t kNotLast = ~lineCells<Across>(Across - 1);
        return (cells | ((cells << 1) & kNotFirst) | ((cells >> 1) & kNotLast) |
                (cells << Across) | (cells >> Across)) &
               empty;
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
    [[gnu::always_inline]] bool operator()(std::uint64_t filled, std::uint64_t /*placed*/) const {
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
        return pair;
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
        return false;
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

// Calls `with` with the hole test compiled for the board: a grid's line length (a grid of at
// most 64 cells has lines of at most 8), the offsets between a board's lines, or, with too many
// of those, each cell's neighbours.
template <typename With>
auto withHoles(const SearchOrder& order, With with) {
    switch (order.across) {
        case 1:
            return with(GridHoles<1>{});
        case 2:
            return with(GridHoles<2>{});
        case 3:
            return with(GridHoles<3>{});
        case 4:
            return with(GridHoles<4>{});
        case 5:
            return with(GridHoles<5>{});
        case 6:
            return with(GridHoles<6>{});
        case 7:
            return with(GridHoles<7>{});
        case 8:
            return with(GridHoles<8>{});
        default:
            break;
    }
    switch (order.offsetCount) {
        case 1:
            return with(LineHoles<1>(order));
        case 2:
            return with(LineHoles<2>(order));
        case 3:
            return with(LineHoles<3>(order));
        case 4:
            return with(LineHoles<4>(order));
        case 5:
            return with(LineHoles<5>(order));
        case 6:
            return with(LineHoles<6>(order));
        default:
            return with(NeighbourHoles{&order.neighbours});
    }
}

}  // namespace

std::vector<bool> leaveFives(const SearchOrder& order, std::span<const std::uint64_t> placements) {
    return withHoles(order, [&](auto holes) {
        std::vector<bool> out(placements.size());
        for (std::size_t k = 0; k < placements.size(); ++k) {
            const std::uint64_t empty = ~(order.outside | placements[k]);
            bool fives = true;
            // Only the parts beside the placement can have been cut off. Their sizes add up to
            // a multiple of five (the board's part it lies in, less five), so the last needs no
            // count: a part that reaches every cell beside the placement not yet counted is the
            // last, and most placements cut nothing, their first part soon reaching them all.
            std::uint64_t around = holes.spread(placements[k], empty);
            while (around != 0 && fives) {
                std::uint64_t part = around & (~around + 1);
                for (;;) {
                    if ((around & ~part) == 0) {
                        around = 0;
                        break;
                    }
                    const std::uint64_t grown = holes.spread(part, empty);
                    if (grown == part) {
                        fives = cellCount(part) % 5 == 0;
                        around &= ~part;
                        break;
                    }
                    part = grown;
                }
            }
            out[k] = fives;
        }
        return out;
    });
}

double estimateNodes(const SearchOrder& order, const MoveTable& table,
                     std::span<const SearchNode> roots, int probes) {
    return withHoles(order, [&](auto holes) {
        return Search<decltype(holes)>(table, holes).estimate(roots, probes);
    });
}

std::vector<PieceIds> searchTilings(const SearchOrder& order, const MoveTable& table,
                                    std::span<const SearchNode> roots, unsigned threads,
                                    const std::function<void()>& alongside,
                                    SearchControl* control) {
    return withHoles(order, [&](auto holes) {
        return searchAll(holes, table, roots, threads, alongside, control);
    });
}

}  // namespace vuxa
