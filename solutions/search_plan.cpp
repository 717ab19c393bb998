// How the search for every tiling is set up: the X's places, the placements left out, and the
// way the board is filled, chosen by estimate.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

#include "core/pieces.h"
#include "solutions/search.h"
#include "solutions/solutions.h"

namespace vuxa {

std::vector<PieceIds> Solutions::search(unsigned threads, std::vector<std::uint16_t>& fieldRank,
                                        SearchControl* control) {
    // Every class has a member with the X at any one place of each orbit of the board's
    // symmetries; the search takes the place it reaches first (then the least id), where the X
    // meets the front soonest. With xFirst it starts from each such place of the X; else from
    // the empty board, laying the X only at those places. Where the X's centre lies on a mirror
    // line (odd sides, a square's diagonals) a class may have several members so found;
    // numberClasses keeps one.
    std::vector<std::pair<int, std::array<int, Board::kMaxSymmetries>>> xOrbits;
    for (std::size_t id = 0; id < placements_.size(); ++id) {
        if (placements_[id].piece == kXPiece) {
            std::array<int, Board::kMaxSymmetries> images{};
            for (int s = 0; s < symmetryCount_; ++s) {
                images[s] = placementId(kXPiece, cellsUnder(placements_[id].cells, s));
            }
            xOrbits.emplace_back(static_cast<int>(id), images);
        }
    }
    // Placements that cut off a part of the board no pieces can fill are left out of every
    // way: they are a good part of those along the board's edges, and of a narrow board's most.
    // Found once, in the first way's order: whether a placement cuts off a part is the
    // placement's own.
    std::vector<bool> viable;
    struct Plan {
        SearchOrder order;
        MoveTable table;
        std::vector<SearchNode> roots;
        int way;
        bool xFirst;
    };
    // A plan only estimated has a table of short windows: its few paths find the same moves
    // in longer lists, and the table is built many times faster.
    const auto plan = [&](int way, bool xFirst, bool estimating = false) {
        Plan out{SearchOrder(board_, way), {}, {}, way, xFirst};
        const SearchOrder& order = out.order;
        std::vector<std::uint64_t> cells(placements_.size());
        for (std::size_t id = 0; id < placements_.size(); ++id) {
            cells[id] = order.bits(placements_[id].cells);
        }
        if (viable.empty()) {
            viable = leaveFives(order, cells);
        }
        const auto rank = [&](int id) { return std::pair{std::countr_zero(cells[id]), id}; };
        std::vector<bool> xKept(placements_.size(), false);
        for (const auto& orbit : xOrbits) {
            const int id = orbit.first;  // a structured binding cannot be captured in C++20
            xKept[id] = std::all_of(orbit.second.begin(), orbit.second.begin() + symmetryCount_,
                                    [&](int other) { return rank(id) <= rank(other); });
        }
        std::vector<Move> moves;
        moves.reserve(placements_.size());
        for (std::size_t id = 0; id < placements_.size(); ++id) {
            if (!viable[id] || (placements_[id].piece == kXPiece && (xFirst || !xKept[id]))) {
                continue;
            }
            moves.push_back({cells[id], static_cast<std::uint16_t>(id),
                             static_cast<std::uint16_t>(placements_[id].piece)});
        }
        out.table =
            MoveTable::of(moves, order.bitCount, estimating ? 2 : order.across > 3 ? 6 : 4);
        if (!xFirst) {
            out.roots.push_back({order.outside, (1u << kPieceCount) - 1, {}});
        }
        for (std::size_t id = 0; id < placements_.size() && xFirst; ++id) {
            if (placements_[id].piece == kXPiece && xKept[id] && viable[id]) {
                SearchNode root{cells[id] | order.outside,
                                ((1u << kPieceCount) - 1) & ~(1u << kXPiece),
                                {}};
                root.ids[kXPiece] = static_cast<std::uint16_t>(id);
                out.roots.push_back(root);
            }
        }
        return out;
    };

    // With four or eight symmetries the X's roots spare three fourths or seven eighths of the
    // work, and the short side's lines from the first on serve every such board of the library
    // well (on the 10 x 6 the roots are the eight centres of the top-left quarter, and each class
    // is found once). With fewer, the way the board is filled and whether the X goes first can
    // make the search ten times longer or shorter, and no rule of the board's form tells which:
    // each way is estimated by random paths through its search, and the least estimate taken.
    // The choice changes the time alone: every way finds the same classes.
    constexpr int kProbes = 100;
    // Below this many estimated nodes (some milliseconds) the choice would cost more than it
    // could save.
    constexpr double kWorthChoosing = 200000;
    constexpr int kWays = 8;
    // The way whose order is a way's mirrored by one of the board's symmetries fills the board
    // as that one does, mirrored, at the same cost: of each such pair only the lesser is tried.
    const auto wayUnder = [&](int way, int symmetry) {
        bool byColumns =
            (board_.rows() <= board_.columns()) != ((way & SearchOrder::kAlongLongSide) != 0);
        if ((symmetry & Board::kTranspose) != 0) {
            way ^= SearchOrder::kAlongLongSide;
            byColumns = !byColumns;
        }
        if ((symmetry & kMirrorLeftRight) != 0) {
            way ^= byColumns ? SearchOrder::kLastLineFirst : SearchOrder::kLinesBackwards;
        }
        if ((symmetry & kMirrorUpDown) != 0) {
            way ^= byColumns ? SearchOrder::kLinesBackwards : SearchOrder::kLastLineFirst;
        }
        return way;
    };
    const auto mirrorsALesserWay = [&](int way) {
        for (int k = 1; k < symmetryCount_; ++k) {
            if (wayUnder(way, symmetries_[k]) < way) {
                return true;
            }
        }
        return false;
    };
    Plan best = plan(0, symmetryCount_ >= 4, symmetryCount_ <= 2);
    if (symmetryCount_ <= 2) {
        std::vector<std::pair<double, Plan>> tried;
        tried.emplace_back(estimateNodes(best.order, best.table, best.roots, kProbes),
                           std::move(best));
        const auto tryWay = [&](int way, bool xFirst) {
            Plan other = plan(way, xFirst, true);
            const double estimate = estimateNodes(other.order, other.table, other.roots, kProbes);
            tried.emplace_back(estimate, std::move(other));
        };
        const auto least = [&] {
            return std::min_element(tried.begin(), tried.end(), [](const auto& a, const auto& b) {
                return a.first < b.first;
            });
        };
        // On a board too large for a grid, once worth choosing, every way is tried (an
        // estimate under the bar met early may still be several times another's), the last
        // the order of the tightest cells first, which fills a cross's arms before its middle.
        // On a grid, and on boards of more symmetries, the estimate favours more trials and
        // that order where they make the count slower.
        const bool tryEvery =
            tried[0].first >= kWorthChoosing && tried[0].second.order.across == 0;
        for (int option = 1; option < 2 * kWays && (tryEvery || least()->first >= kWorthChoosing);
             ++option) {
            if (mirrorsALesserWay(option % kWays)) {
                continue;
            }
            if (control != nullptr && control->cancelled) {
                return {};  // the caller throws
            }
            tryWay(option % kWays, option >= kWays);
        }
        if (tryEvery) {
            tryWay(SearchOrder::kTightestFirst, false);
            tryWay(SearchOrder::kTightestFirst, true);
        }
        // The estimates of the few least are taken again from more paths: among ways within
        // a small factor of each other, one hundred paths often rank them wrongly.
        constexpr int kTop = 3;
        constexpr int kMoreProbes = 400;
        if (tried.size() > 1) {
            std::sort(tried.begin(), tried.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            tried.erase(tried.begin() + std::min<std::ptrdiff_t>(std::ssize(tried), kTop),
                        tried.end());
            for (auto& [estimate, other] : tried) {
                if (control != nullptr && control->cancelled) {
                    return {};
                }
                estimate = estimateNodes(other.order, other.table, other.roots, kMoreProbes);
            }
        }
        const Plan& chosen = least()->second;
        best = plan(chosen.way, chosen.xFirst);
    }

    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // On one thread the images wait for the search, which may find no tiling.
    return searchTilings(
        best.order, best.table, best.roots, threads,
        [&] {
            if (threads > 1) {
                fieldRank = linkImagesAndRankFields();
            }
        },
        control);
}

}  // namespace vuxa
